/*
 * Opens and closes the menu's rating and quit popups and records the rating. Buttons reach the
 * methods through the handlers registered in Reflect, and other code can find the controller
 * through instance. A rating is saved first, then a routine swaps the rating view for the thanks
 * view. PopupAnimation is optional on both popups: without it they are simply shown and hidden.
 */
#include "game/menus/ui_manager.h"

#include "game/menus/popup_animation.h"
#include "game/state/game_param.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/prefs.h"

namespace kv {
namespace {
void Show(const ObjectRef& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

void UIManager::Awake() {
    instance = this;
}

void UIManager::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so a newer UIManager that has
    // taken over stays reachable.
    if (instance.get() == this) instance = nullptr;
}

void UIManager::Start() {
    gameParameter = GameParam::instance;
}

void UIManager::Update() {
    // On phones the back key opens the quit popup; on desktop the focus
    // navigation's back action does (the menu's root scope).
    if (Application::isAndroid() && Input::GetKeyUp("escape")) ShowPopQuit();
}

// Brings the popup back to its starting view, whatever the last visit left: one of the two texts,
// the rating view instead of the thanks, and all stars off.
void UIManager::ShowPopRateUs(bool epRate) {
    Show(textRate, !epRate);
    Show(textEpRate, epRate);
    Show(popRate, true);
    Show(Rate, true);
    Show(Rate_success, false);
    // The animation is reset after the popup has been made active.
    if (GameObject* p = popRate.get())
        if (auto* anim = p->GetComponent<PopupAnimation>()) anim->Reset();
    for (auto& s : _Star)
        if (Image* img = s.get()) img->sprite = starOff;
}

void UIManager::HintPopRate() {
    Show(popRate, false);
}

// Index is the number of stars given, counted from 1, while i counts from 0: an index of 3 lights
// stars 0, 1 and 2.
void UIManager::Rate_Star(int index) {
    Prefs::SetInt(GameParam::KeyStar, index);
    for (size_t i = 0; i < _Star.size(); ++i)
        if (Image* img = _Star[i].get())
            img->sprite = static_cast<int>(i) < index ? starOn : starOff;
    // Only five stars or more open the store page and set KeyEpRateStar; a lower rating is just
    // stored.
    if (index > 4) {
        Application::OpenURL(storeDetailsBase + Application::identifier());
        Prefs::SetInt(GameParam::KeyEpRateStar, 1);
    }
    // One save covers both keys, so it stays after the branch.
    Prefs::Save();
    // A second tap within the delay starts the wait again, so the thanks view follows two seconds
    // after the last tap.
    StopRoutine("thanks");
    StartRoutine("thanks", ThankAfter(2.0f));
}

Routine UIManager::ThankAfter(float seconds) {
    co_await WaitSeconds(seconds);
    Show(Rate, false);
    Show(Rate_success, true);
}

void UIManager::ShowPopQuit() {
    Show(popQuitGame, true);
    if (GameObject* p = popQuitGame.get())
        if (auto* anim = p->GetComponent<PopupAnimation>()) anim->Reset();
}

// With a PopupAnimation the closing is left to HintAnimated, so the popup is not deactivated here,
// which would cut the animation off.
void UIManager::HintPopQuit() {
    if (GameObject* p = popQuitGame.get()) {
        if (auto* anim = p->GetComponent<PopupAnimation>())
            anim->HintAnimated();
        else
            p->SetActive(false);
    }
}

void UIManager::QuitGame() {
    Application::Quit();
}

void UIManager::Reflect(ClassBuilder& b) {
    b.field("popRate", &UIManager::popRate)
        .field("Rate", &UIManager::Rate)
        .field("Rate_success", &UIManager::Rate_success)
        .field("textRate", &UIManager::textRate)
        .field("textEpRate", &UIManager::textEpRate)
        .field("_Star", &UIManager::_Star)
        .field("starOn", &UIManager::starOn)
        .field("starOff", &UIManager::starOff)
        .field("popQuitGame", &UIManager::popQuitGame)
        .field("maxCountAds", &UIManager::maxCountAds)
        .field("maxCountWin", &UIManager::maxCountWin)
        .field("storeDetailsBase", &UIManager::storeDetailsBase)
        .handler("ShowPopRateUs", &UIManager::ShowPopRateUs)
        .handler("HintPopRate", &UIManager::HintPopRate)
        .handler("Rate_Star", &UIManager::Rate_Star)
        .handler("ShowPopQuit", &UIManager::ShowPopQuit)
        .handler("HintPopQuit", &UIManager::HintPopQuit)
        .handler("QuitGame", &UIManager::QuitGame)
        .handler("ShowDailyMission", &UIManager::ShowDailyMission)
        .handler("SetUpButtonDailyMission", &UIManager::SetUpButtonDailyMission)
        .handler("StartCheckMission", &UIManager::StartCheckMission)
        .handler("CheckMission", &UIManager::CheckMission)
        .handler("CheckFillBigBonus", &UIManager::CheckFillBigBonus)
        .handler("BigBonusFull", &UIManager::BigBonusFull)
        .handler("WatchAdsBigBonus", &UIManager::WatchAdsBigBonus)
        .handler("GetBigBonusSuccess", &UIManager::GetBigBonusSuccess)
        .handler("ShowPopGirl", &UIManager::ShowPopGirl);
}

KV_COMPONENT(UIManager);

}  // namespace kv
