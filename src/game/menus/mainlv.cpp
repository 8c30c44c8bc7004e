/*
 * Prepares the save store and the sound when the menu starts, then serves the menu's buttons
 * through handlers registered in Reflect. Start fills in missing keys before it reads them, so the
 * later steps find a usable volume and disguise. The balances, the volume and the rating countdown
 * live in Prefs, and the methods that change them save at once. The video reward arrives later
 * through a callback, which ends in ShowComplete.
 */
#include "game/menus/mainlv.h"

#include "game/menus/menu_prefs.h"
#include "game/services/ads_manager.h"
#include "game/state/saved_keys.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv {
namespace {

// The scene may leave a sound, object or text unset; this helper and the two below then do
// nothing, so callers need no checks of their own.
void Play(const Ref<AudioSource>& s) {
    if (AudioSource* a = s.get()) a->Play();
}

void Show(const ObjectRef& o, bool on = true) {
    if (GameObject* g = o.get()) g->SetActive(on);
}

void Say(const Ref<Text>& t, const std::string& s) {
    if (Text* x = t.get()) x->text = s;
}

// Only an exact 0 reads as off; a volume of 0.01 still shows as on.
const char* MusicLabel(float volume) {
    return volume == 0.0f ? "Music : Off" : "Music : On";
}

}  // namespace

void mainlv::Start() {
    // A missing volume key marks a first run. The defaults written here include the disguise, so
    // the next block is then skipped.
    if (!Prefs::HasKey(keys::AudioValue)) {
        Prefs::SetFloat(keys::AudioValue, 1.0f);
        Prefs::SetInt(keys::MusicOn, 1);
        Prefs::SetString(keys::TransInUse, keys::DefaultDisguise);
        Prefs::SetInt(keys::DefaultDisguise, 1);
        Prefs::Save();
    }
    // Reached by a save that has a volume but no disguise in use.
    if (!Prefs::HasKey(keys::TransInUse)) {
        Prefs::SetString(keys::TransInUse, keys::DefaultDisguise);
        Prefs::SetInt(keys::DefaultDisguise, 1);
        Prefs::Save();
    }
    // Whether the theme starts depends on the MusicOn key, not on the volume. MusicOnOff changes
    // only the volume, so a muted menu still starts its theme, silently.
    if (Prefs::GetInt(keys::MusicOn) == 1) Play(themeMusic);
    // The key's presence records that the guide was shown, so it opens once per save.
    if (!Prefs::HasKey(keys::G11)) {
        Prefs::SetInt(keys::G11, 1);
        Show(hd);
        Prefs::Save();
    }
    // A volume saved out of range plays as the nearest valid one.
    const float volume = std::clamp(Prefs::GetFloat(keys::AudioValue, 1.0f), 0.0f, 1.0f);
    Audio::SetMasterVolume(volume);
    Say(musiconoff, MusicLabel(volume));
    // Replaces the saved balances at each start in test mode, whatever was earned or spent before.
    if (gm) {
        Prefs::SetInt(keys::Coin, 100000);
        Prefs::SetInt(keys::DM, 10000);
        Prefs::Save();
    }
    // Assets nothing references any more are the art and sound caches'
    // concern; they drop unused entries themselves.
}

void mainlv::ClickLevelSellect() {
    Play(clickLevel);
}
void mainlv::ClickLevelSellectFalse() {
    Play(clickLevelFalse);
}
void mainlv::ClickPlayButton() {
    Play(clickPlay);
}
void mainlv::ClickNomal() {
    Play(clickNomal);
}
void mainlv::ClickBuy() {
    Play(clickBuy);
}
void mainlv::ClickWin() {
    Play(clickWin);
}

void mainlv::lvLoad(std::string lv) {
    // Raised before the load is requested, so that the loading screen is already active when the
    // scene changes.
    Show(loading);
    SceneManager::LoadScene(lv);
}

void mainlv::ShowRewardAd() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        LogWarning("mainlv: no AdsManager in the scene; no video");
        return;
    }
    // The video may finish after the menu is gone. The callback therefore holds a Ref and checks
    // it instead of keeping a bare this pointer.
    Ref<mainlv> self(this);
    ads->ShowRewardedAd([self] {
        if (mainlv* m = self.get()) m->ShowComplete();
    });
}

void mainlv::ShowComplete() {
    // The reward is added to the balance as ReadCoins and ReadDiamonds give it: 500 coins become
    // 2500 and 10 diamonds become 60, while a stored -300 coins counts as 0 and becomes 2000.
    const int coins = menu::ReadCoins() + 2000;
    const int dms = menu::ReadDiamonds() + 50;
    Say(coinText, std::to_string(coins));
    Say(dmText, std::to_string(dms));
    Prefs::SetInt(keys::Coin, coins);
    Prefs::SetInt(keys::DM, dms);
    Prefs::Save();
    Show(addcoin);
}

// Switches between silence and full volume. A volume of 0.4 goes to 0, and the next press gives
// 1.0, not 0.4. The absent key counts as 1.0, so a first press then mutes.
void mainlv::MusicOnOff() {
    float stored = 0.0f;
    if (Prefs::GetFloat(keys::AudioValue, 1.0f) == 0.0f) {
        Say(musiconoff, "Music : On");
        stored = 1.0f;
    } else {
        Say(musiconoff, "Music : Off");
    }
    Prefs::SetFloat(keys::AudioValue, stored);
    Prefs::Save();
    Audio::SetMasterVolume(stored);
}

// Differs from RateLater only in the countdown it stores: 30 here, 10 there.
void mainlv::RateNo() {
    Prefs::SetInt(keys::RateCountDown, 30);
    Prefs::Save();
}

void mainlv::RateLater() {
    Prefs::SetInt(keys::RateCountDown, 10);
    Prefs::Save();
}

void mainlv::Policy() {
    Application::OpenURL(policyUrl);
}

void mainlv::QuitGame() {
    Application::Quit();
}

void mainlv::Reflect(ClassBuilder& b) {
    b.field("loading", &mainlv::loading)
        .field("clickLevel", &mainlv::clickLevel)
        .field("clickLevelFalse", &mainlv::clickLevelFalse)
        .field("clickPlay", &mainlv::clickPlay)
        .field("clickNomal", &mainlv::clickNomal)
        .field("clickBuy", &mainlv::clickBuy)
        .field("clickWin", &mainlv::clickWin)
        .field("themeMusic", &mainlv::themeMusic)
        .field("hd", &mainlv::hd)
        .field("addcoin", &mainlv::addcoin)
        .field("coinText", &mainlv::coinText)
        .field("dmText", &mainlv::dmText)
        .field("musiconoff", &mainlv::musiconoff)
        .field("gm", &mainlv::gm)
        .field("policyUrl", &mainlv::policyUrl)
        .handler("ClickLevelSellect", &mainlv::ClickLevelSellect)
        .handler("ClickLevelSellectFalse", &mainlv::ClickLevelSellectFalse)
        .handler("ClickPlayButton", &mainlv::ClickPlayButton)
        .handler("ClickNomal", &mainlv::ClickNomal)
        .handler("ClickBuy", &mainlv::ClickBuy)
        .handler("ClickWin", &mainlv::ClickWin)
        .handler("lvLoad", &mainlv::lvLoad)
        .handler("ShowRewardAd", &mainlv::ShowRewardAd)
        .handler("ShowComplete", &mainlv::ShowComplete)
        .handler("MusicOnOff", &mainlv::MusicOnOff)
        .handler("RateNo", &mainlv::RateNo)
        .handler("RateLater", &mainlv::RateLater)
        .handler("RateOK", &mainlv::RateOK)
        .handler("Policy", &mainlv::Policy)
        .handler("QuitGame", &mainlv::QuitGame);
}

KV_COMPONENT(mainlv);

}  // namespace kv
