#pragma once
// The object a level's interface widgets call: it forwards the action
// buttons to the player controller and the board buttons to the level hub,
// and holds the widget references the hub copies when it is enabled.
#include <functional>

#include "platform/app.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class MainEventsLog;
class NinjaMovementScript;

class UIGamePlay : public Component {
public:
    // Widgets, named as the hub names them.
    ObjectRef PlayCanvas, PlaySkillsCanvas, PauseCanvas, SettingCanvas, HoiSinhCanvas,
        NoMoneyCanvas, NoVideosCanvas, GameOverCamvas, FinishCavas, BlackScene, LoadingPanel,
        checkButton;
    Ref<Text> mangchet, MusicText, Life_bar, CoinText, DMText, ScrollText;
    Ref<Slider> AudioSlider;
    Ref<Image> Trans2CoolDown, DashCoolDown, FiCoolDown, TransCoolDown, CheckCoolDown, fiGSlide1,
        fiGSlide2, fiGSlideBorder;

    // Press/release sources of the action buttons.
    Ref<Button> btnLeft, btnRight, btnUp, btnFi, btnDash, btnCheck, btnTrans;

    Ref<MainEventsLog> mainEventLog;
    Ref<NinjaMovementScript> ninjaMovement;

    // Action buttons, forwarded to the player controller.
    void Button_Left_press();
    void Button_Left_release();
    void Button_Right_press();
    void Button_Right_release();
    void Button_Jump_press();
    void Button_Jump_release();
    void Button_Fi_press();
    void Button_Dash_press();
    void Button_Trans_press();
    void Button_Check_press();
    void Button_Check_release();

    // Board buttons, forwarded to the hub.
    void AudioChange();
    void MusicOnOff();
    void Resume();
    void Live3000();
    void LiveVideo();
    void Nothanks();
    void BackToRebornBoard();
    void Restart();
    void RestartNoAd2();
    void BackToMain();
    void BackToMainNoAds2();
    void NextLevel();
    void Pause();
    void Setting();

    /// Appends to a button's press or release event an action run with the
    /// event; for wiring buttons from code rather than scene data.
    static void AddEventTriggerListener(Button* trigger, ButtonEvent eventType,
                                        std::function<void()> callback);

    /// While live, this is the game's pause handler: the pause control opens
    /// the pause board or closes it; losing focus only opens it.
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder& b);

private:
    void ToNinja(const char* handler);
    void OnPauseRequest(Application::PauseRequest why);
};

}  // namespace kv
