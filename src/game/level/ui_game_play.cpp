// Forwards the level's buttons: actions to the player controller, board
// buttons to the hub.
#include "game/level/ui_game_play.h"

#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "platform/log.h"
#include "platform/time.h"

namespace kv {

// Looks the handler up by its text on each press, so the compiler cannot catch a misspelt or
// renamed one: it shows up only as the error logged below, when the button is used.
void UIGamePlay::ToNinja(const char* handler) {
    // Reached through the controller's own handler table: the handler names
    // are the contract between the controls and the controller.
    NinjaMovementScript* n = ninjaMovement.get();
    // With no controller the press is dropped without a message; only a controller that lacks the
    // handler is reported.
    if (!n) return;
    const HandlerInfo* h = n->classInfo().FindHandler(handler);
    if (!h) {
        LogError(std::string("UIGamePlay: the player controller has no handler ") + handler);
        return;
    }
    // The handler gets an empty message argument, so the forwarded controls carry nothing beyond
    // their name.
    h->call(*n, MessageArg{});
}

// Left, right, jump and check are forwarded as a press and a release, so the controller learns
// when the button is let go. Each pair has to stay wired together: without the release, the
// controller is never told that the hold has ended.
void UIGamePlay::Button_Left_press() {
    ToNinja("Button_Left_press");
}
void UIGamePlay::Button_Left_release() {
    ToNinja("Button_Left_release");
}
void UIGamePlay::Button_Right_press() {
    ToNinja("Button_Right_press");
}
void UIGamePlay::Button_Right_release() {
    ToNinja("Button_Right_release");
}
void UIGamePlay::Button_Jump_press() {
    ToNinja("Button_Jump_press");
}
void UIGamePlay::Button_Jump_release() {
    ToNinja("Button_Jump_release");
}
// Fi, dash and trans send the press alone; no release is forwarded for them.
void UIGamePlay::Button_Fi_press() {
    ToNinja("Button_Fi_press");
}
void UIGamePlay::Button_Dash_press() {
    ToNinja("Button_Dash_press");
}
void UIGamePlay::Button_Trans_press() {
    ToNinja("Button_Trans_press");
}
// Check is a held control again, with a release of its own.
void UIGamePlay::Button_Check_press() {
    ToNinja("Button_Check_press");
}
void UIGamePlay::Button_Check_release() {
    ToNinja("Button_Check_release");
}

// Writes one forwarding method per board button. The first name is the method of this class, the
// second the one called on the hub; they are separate because some differ in their first letter,
// as Live3000 and live3000 do. A press with no hub assigned does nothing.
#define KV_TO_HUB(Mine, Hubs)                            \
    void UIGamePlay::Mine() {                            \
        if (auto* hub = mainEventLog.get()) hub->Hubs(); \
    }
// A new board button needs a line here, a declaration in the class and an entry in Reflect; the
// line here only supplies the body.
KV_TO_HUB(AudioChange, AudioChange)
KV_TO_HUB(MusicOnOff, MusicOnOff)
KV_TO_HUB(Resume, Resume)
KV_TO_HUB(Live3000, live3000)
KV_TO_HUB(LiveVideo, liveVideo)
KV_TO_HUB(Nothanks, nothanks)
KV_TO_HUB(BackToRebornBoard, BackToRebornBoard)
KV_TO_HUB(Restart, Restart)
KV_TO_HUB(RestartNoAd2, RestartNoAd2)
KV_TO_HUB(BackToMain, BackToMain)
KV_TO_HUB(BackToMainNoAds2, BackToMainNoAds2)
KV_TO_HUB(NextLevel, NextLevel)
KV_TO_HUB(Pause, Pause)
KV_TO_HUB(Setting, Setting)
#undef KV_TO_HUB

void UIGamePlay::OnEnable() {
    // The callback captures this component by raw pointer, so it may stay registered only while
    // the component is there to receive it. OnDisable is the other half of the pair.
    Application::SetPauseHandler(this,
                                 [this](Application::PauseRequest why) { OnPauseRequest(why); });
}

// Replaces the callback with an empty one under the same owner, so that no pause request reaches a
// disabled component.
void UIGamePlay::OnDisable() {
    Application::SetPauseHandler(this, nullptr);
}

// Decides between resuming, pausing and ignoring a request. An open board other than the pause
// board blocks everything; after that, the visible pause board can only be closed, and a hidden
// one can only be opened while time is running.
void UIGamePlay::OnPauseRequest(Application::PauseRequest why) {
    const GameObject* board = PauseCanvas.get();
    // Another board or guide on screen keeps the pause board behind it shut.
    if (FocusScope::ModalOpen(board)) return;
    // With the board already up, only Toggle closes it. A request for any other reason leaves the
    // game paused, so repeated requests cannot resume it by accident. An unset PauseCanvas counts
    // as a closed board.
    if (board && board->activeInHierarchy()) {
        if (why == Application::PauseRequest::Toggle) Resume();
    } else if (Time::timeScale() > 0.0f) {
        // Other boards (game over, rebirth) stop time too; those keep their own buttons.
        Pause();
    }
}

// A null button or an empty callback is ignored, so callers need not check either one. The
// callback is taken by value and moved into the listener.
void UIGamePlay::AddEventTriggerListener(Button* trigger, ButtonEvent eventType,
                                         std::function<void()> callback) {
    if (trigger && callback) trigger->AddListener(eventType, std::move(callback));
}

void UIGamePlay::Reflect(ClassBuilder& b) {
    using U = UIGamePlay;
    // Each string is the name under which a reference is exposed, so renaming a member in C++
    // leaves the exposed name alone unless the string is changed too.
    b.field("PlayCanvas", &U::PlayCanvas)
        .field("PlaySkillsCanvas", &U::PlaySkillsCanvas)
        .field("PauseCanvas", &U::PauseCanvas)
        .field("SettingCanvas", &U::SettingCanvas)
        .field("HoiSinhCanvas", &U::HoiSinhCanvas)
        .field("NoMoneyCanvas", &U::NoMoneyCanvas)
        .field("NoVideosCanvas", &U::NoVideosCanvas)
        .field("GameOverCamvas", &U::GameOverCamvas)
        .field("FinishCavas", &U::FinishCavas)
        .field("BlackScene", &U::BlackScene)
        .field("LoadingPanel", &U::LoadingPanel)
        .field("checkButton", &U::checkButton)
        .field("mangchet", &U::mangchet)
        .field("MusicText", &U::MusicText)
        .field("Life_bar", &U::Life_bar)
        .field("CoinText", &U::CoinText)
        .field("DMText", &U::DMText)
        .field("ScrollText", &U::ScrollText)
        .field("AudioSlider", &U::AudioSlider)
        .field("Trans2CoolDown", &U::Trans2CoolDown)
        .field("DashCoolDown", &U::DashCoolDown)
        .field("FiCoolDown", &U::FiCoolDown)
        .field("TransCoolDown", &U::TransCoolDown)
        .field("CheckCoolDown", &U::CheckCoolDown)
        .field("fiGSlide1", &U::fiGSlide1)
        .field("fiGSlide2", &U::fiGSlide2)
        .field("fiGSlideBorder", &U::fiGSlideBorder)
        .field("btnLeft", &U::btnLeft)
        .field("btnRight", &U::btnRight)
        .field("btnUp", &U::btnUp)
        .field("btnFi", &U::btnFi)
        .field("btnDash", &U::btnDash)
        .field("btnCheck", &U::btnCheck)
        .field("btnTrans", &U::btnTrans)
        .field("mainEventLog", &U::mainEventLog)
        .field("ninjaMovement", &U::ninjaMovement);
    // These names match the ones ToNinja passes on, but they belong to a separate table: a button
    // finds its handler here, on this component, and the method then looks for the same name on
    // the controller. Renaming a control therefore touches both tables and the text in its
    // forwarding method.
    b.handler("Button_Left_press", &U::Button_Left_press)
        .handler("Button_Left_release", &U::Button_Left_release)
        .handler("Button_Right_press", &U::Button_Right_press)
        .handler("Button_Right_release", &U::Button_Right_release)
        .handler("Button_Jump_press", &U::Button_Jump_press)
        .handler("Button_Jump_release", &U::Button_Jump_release)
        .handler("Button_Fi_press", &U::Button_Fi_press)
        .handler("Button_Dash_press", &U::Button_Dash_press)
        .handler("Button_Trans_press", &U::Button_Trans_press)
        .handler("Button_Check_press", &U::Button_Check_press)
        .handler("Button_Check_release", &U::Button_Check_release);
    // Board buttons are registered under this class's spelling, not the hub's: Live3000 here,
    // although the hub's method is live3000.
    b.handler("AudioChange", &U::AudioChange)
        .handler("MusicOnOff", &U::MusicOnOff)
        .handler("Resume", &U::Resume)
        .handler("Live3000", &U::Live3000)
        .handler("LiveVideo", &U::LiveVideo)
        .handler("Nothanks", &U::Nothanks)
        .handler("BackToRebornBoard", &U::BackToRebornBoard)
        .handler("Restart", &U::Restart)
        .handler("RestartNoAd2", &U::RestartNoAd2)
        .handler("BackToMain", &U::BackToMain)
        .handler("BackToMainNoAds2", &U::BackToMainNoAds2)
        .handler("NextLevel", &U::NextLevel)
        .handler("Pause", &U::Pause)
        .handler("Setting", &U::Setting);
}

KV_COMPONENT(UIGamePlay);

}  // namespace kv
