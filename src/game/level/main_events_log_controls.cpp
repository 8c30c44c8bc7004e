// Showing and hiding the on-screen controls, the level-start fade and the
// critical-hit text.
#include "game/level/hud_text.h"
#include "game/level/main_events_log.h"
#include "game/player/camera_follow_target.h"
#include "game/player/ninja_movement_script.h"
#include "platform/animation.h"

namespace kv {

void MainEventsLog::RemoveControl() {
    ShowObject(PlayCanvas, false);
}
void MainEventsLog::GetControl() {
    ShowObject(PlayCanvas, true);
}

void MainEventsLog::disableMove() {
    if (auto* n = NinjaMovScript.get()) {
        n->Btn_Left_bool = false;
        n->Btn_Right_bool = false;
    }
}

void MainEventsLog::AdjustFollowSpeed(float delta) {
    if (auto* cam = cameraScript.get()) cam->FollowSpeed += delta;
}

void MainEventsLog::FadeIn() {
    RemoveControl();
    ShowObject(BlackScene, true);
    AdjustFollowSpeed(-2);
    if (Animator* a = BlackAnimator()) {
        a->SetTrigger("FadeIn");
        return;
    }
    // Without a fade animation nothing would ever report its end, and the
    // controls would stay hidden: the fade ends with this frame, after the
    // player controller that asked for it has finished starting.
    Invoke("FadeInDone", 0);
}

void MainEventsLog::FadeInDone() {
    FadeInDonelv1(1);
    AdjustFollowSpeed(2);
}

void MainEventsLog::FadeInDonelv1(int i) {
    if (i == 0) {
        AdjustFollowSpeed(2);
        return;
    }
    ShowObject(BlackScene, false);
    disableMove();
    GetControl();
    if (auto* n = NinjaMovScript.get()) n->ActiveCheckpoint = n->transform().position();
}

void MainEventsLog::CritHUD(Vec3 p) {
    if (HUDCrit) HUDCrit->ShowHudPos(p + Vec3{0, 2, 0});
    if (NinjaMovScript)
        NinjaMovScript->gameObject()->SendMessage("CritEnemy", {}, SendOptions::RequireReceiver);
}

}  // namespace kv
