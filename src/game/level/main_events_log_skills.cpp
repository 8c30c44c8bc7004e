// The skill bars over the ability buttons, the check-charge bar and the swap
// between the skill panel and the disguise-time bar.
#include <cmath>
#include <string>

#include "game/level/main_events_log.h"
#include "platform/time.h"

namespace kv {

namespace {
void SetFill(const Ref<Image>& img, float v) {
    if (img) img->SetFillAmount(v);
}

// Covers that carry a "Seconds" text show the whole seconds left; an idle
// cover shows none.
void ShowSecondsLeft(const Ref<Image>& img, float seconds) {
    if (!img) return;
    Transform* t = img->transform().Find("Seconds");
    Text* text = t ? t->gameObject()->GetComponent<Text>() : nullptr;
    if (!text) return;
    // Rounds up, so 2.1 seconds shows 3 and 0.4 shows 1; a running cover never reads 0.
    text->text = seconds > 0 ? std::to_string(static_cast<int>(std::ceil(seconds))) : "";
}
}  // namespace

// Stores an end time instead of counting down, and RunBars derives the fraction from it. With t =
// 16 started at time 100 the end is 116, so at 104 the bar stands at 12 / 16 = 0.75. Calling again
// while it runs starts the bar over.
void MainEventsLog::DashCoolDownFill(float t) {
    isDashFill = true;
    dtime = t;
    timeDashFill = Time::time() + t;
}

void MainEventsLog::FiCoolDownFill(float t) {
    isFiFill = true;
    ftime = t;
    timeFiFill = Time::time() + t;
}

void MainEventsLog::TransCoolDownFill(float t) {
    isTransFill = true;
    ttime = t;
    timeTransFill = Time::time() + t;
}

void MainEventsLog::Trans2CoolDownFill(float t) {
    isTrans2Fill = true;
    t2time = t;
    timeTrans2Fill = Time::time() + t;
}

void MainEventsLog::UpdateValue1(float cool) {
    SetFill(DashCoolDown, cool);
}
void MainEventsLog::UpdateValue2(float cool) {
    SetFill(FiCoolDown, cool);
}
void MainEventsLog::UpdateValue3(float cool) {
    SetFill(TransCoolDown, cool);
}
void MainEventsLog::UpdateValue4(float cool) {
    SetFill(Trans2CoolDown, cool);
}

// Advances the check charge, which fills upward, and then the four cooldown bars, which drain
// toward 0. It has to run every frame, since the charge adds up frame times.
void MainEventsLog::RunBars() {
    if (fiGing) {
        FiGAdd += Time::deltaTime();
        // A zero charge time would divide by zero; such a charge is full at once.
        const float f = fiGTime > 0 ? FiGAdd / fiGTime : 1.0f;
        SetFill(fiGSlide1, f);
        SetFill(fiGSlide2, f);
    }
    // The flag and the fraction are references, so the loop below writes straight into the hub's
    // fields; the duration and end time are copies taken afresh on each call.
    struct Bar {
        bool& running;
        float duration, end;
        float& fraction;
        void (MainEventsLog::*refresh)(float);
        const Ref<Image>& image;
    };
    Bar bars[] = {
        {isDashFill, dtime, timeDashFill, colD, &MainEventsLog::UpdateValue1, DashCoolDown},
        {isFiFill, ftime, timeFiFill, colF, &MainEventsLog::UpdateValue2, FiCoolDown},
        {isTransFill, ttime, timeTransFill, colT, &MainEventsLog::UpdateValue3, TransCoolDown},
        {isTrans2Fill, t2time, timeTrans2Fill, colT2, &MainEventsLog::UpdateValue4,
         Trans2CoolDown}};
    const float now = Time::time();
    for (Bar& b : bars) {
        if (!b.running) continue;
        // A bar of no duration has nothing to show: it is over at once.
        b.fraction = b.duration > 0 ? (b.end - now) / b.duration : 0.0f;
        // The last pass writes an exact 0, blanks the seconds and clears the flag, so a finished
        // bar is skipped from then on and no sliver of cover remains.
        if (b.fraction > 0) {
            (this->*b.refresh)(b.fraction);
            ShowSecondsLeft(b.image, b.end - now);
        } else {
            (this->*b.refresh)(0);
            ShowSecondsLeft(b.image, 0);
            b.running = false;
        }
    }
}

void MainEventsLog::ResetSkillBars() {
    // The flags go first: a bar still marked as running would be filled again by the next RunBars.
    isDashFill = isFiFill = isTransFill = isTrans2Fill = false;
    SetFill(DashCoolDown, 0);
    SetFill(FiCoolDown, 0);
    SetFill(TransCoolDown, 0);
    SetFill(Trans2CoolDown, 0);
    for (auto* img : {&DashCoolDown, &FiCoolDown, &TransCoolDown, &Trans2CoolDown})
        ShowSecondsLeft(*img, 0);
    ShowObject(PlaySkillsCanvas, true);
    ShowImage(Trans2CoolDown, false);
    FiGRelease();
}

// True swaps the skill panel for the disguise-time bar, false swaps them back. It starts no timer;
// Trans2CoolDownFill does that.
void MainEventsLog::BienHinh(bool xuoi) {
    ShowObject(PlaySkillsCanvas, !xuoi);
    ShowImage(Trans2CoolDown, xuoi);
}

// A press is ignored while the check price is not covered. Otherwise the charge starts from empty:
// with t = 3, holding for 1.5 seconds fills the slides halfway.
void MainEventsLog::FiGPress(float t) {
    if (!enoughToCheck) return;
    ShowImage(fiGSlideBorder, true);
    ShowImage(fiGSlide1, true);
    ShowImage(fiGSlide2, true);
    fiGTime = t;
    FiGAdd = 0;
    fiGing = true;
}

// Hides and empties the charge without taking the price, which is TruPhiCheck's job. It is
// harmless when no charge is running, and ResetSkillBars relies on that.
void MainEventsLog::FiGRelease() {
    ShowImage(fiGSlideBorder, false);
    ShowImage(fiGSlide1, false);
    ShowImage(fiGSlide2, false);
    FiGAdd = 0;
    fiGing = false;
}

}  // namespace kv
