#pragma once
// The menu controller: first-run keys, the theme music and its switch, the
// menu's click sounds, the free-coins video and the scene loads of the menu.
#include <string>

#include "platform/audio.h"
#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class mainlv : public Component {
public:
    ObjectRef loading;
    Ref<AudioSource> clickLevel, clickLevelFalse, clickPlay, clickNomal, clickBuy, clickWin,
        themeMusic;
    /// The first-run guide and the panel shown after the video paid out.
    ObjectRef hd, addcoin;
    Ref<Text> coinText, dmText, musiconoff;
    /// Test mode: every level selectable, balances credited at start.
    bool gm = false;
    /// The publisher's privacy-policy page (a setting).
    std::string policyUrl = "https://kavelor.example/privacy";

    void ClickLevelSellect();
    void ClickLevelSellectFalse();
    void ClickPlayButton();
    void ClickNomal();
    void ClickBuy();
    void ClickWin();
    void lvLoad(std::string lv);
    void ShowRewardAd();
    void ShowComplete();
    void MusicOnOff();
    void RateNo();
    void RateLater();
    void RateOK() {}
    void Policy();
    void QuitGame();

    void Start() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
