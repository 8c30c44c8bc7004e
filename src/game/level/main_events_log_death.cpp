// Deaths, the return to the checkpoint, and the one revive a level attempt
// offers (for coins or a rewarded video) before the game-over board.
#include "game/level/main_events_log.h"
#include "game/player/ninja_movement_script.h"
#include "game/services/ads_manager.h"
#include "game/state/saved_keys.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace kv {

// Takes one life, silences the running voices, plays a death voice chosen by the cause, then saves
// the counters. A cause other than the three named ones falls back to the general list.
void MainEventsLog::PlayerDied(std::string s) {
    Life -= 1;
    if (Life < 0)
        Life = 0;
    else
        ShowLife();

    // Keeps playerDashOk silent until ComeBackCP clears it.
    dieing = true;
    if (AudioSource_DashOk) AudioSource_DashOk->Stop();
    if (AudioSource_Checkpoint) AudioSource_Checkpoint->Stop();
    if (AudioSource_Jump_ManSound) AudioSource_Jump_ManSound->Stop();
    if (AudioSource_baygau2) AudioSource_baygau2->Stop();

    const std::vector<std::string>& clips = s == "KillZone" ? AudioClip_DeathKillZone
                                            : s == "Doc"    ? AudioClip_DeathDoc
                                            : s == "Chay"   ? AudioClip_DeathChay
                                                            : AudioClip_Death;
    PlayRandom(AudioSource_Death, clips);

    chet += 1;
    // The coins and diamonds picked up so far are written together with the death count, so
    // leaving the level after a death does not lose them.
    Prefs::SetInt(keys::Coin, coin);
    Prefs::SetInt(keys::DM, dM);
    Prefs::SetInt(keys::Chet, chet);
    Prefs::Save();

    // Running cooldowns end with the death, and a disguise bar gives way to the skill panel again.
    ResetSkillBars();
}

void MainEventsLog::ComeBackCP() {
    Prefs::SetInt(keys::Coin, coin);
    Prefs::SetInt(keys::DM, dM);
    Prefs::Save();
    dieing = false;
    // About 30 returns in 100 get a voice line.
    if (Random::Range(0, 100) < 30) CheckpointVoice();
}

// Chooses the board by whether this attempt has used its revive: the first time the revive offer
// opens after 0.7 seconds, later the game-over board after 1 second. The handlers are invoked by
// name, so renaming them means changing these strings too.
void MainEventsLog::HetMang() {
    if (!hoisinhchua) {
        Invoke("chuahoisinh", 0.7f);
        PlayClip(AudioSource_Event, AudioClip_3mang);
    } else {
        Invoke("hoisinhroi", 1.0f);
        PlayClip(AudioSource_Event, AudioClip_gameOver);
    }
}

void MainEventsLog::chuahoisinh() {
    ShowObject(GameOverCamvas, false);
    ShowObject(HoiSinhCanvas, true);
    if (mangchet) mangchet->text = "You have died " + std::to_string(chet) + " times";
}

void MainEventsLog::hoisinhroi() {
    ShowObject(GameOverCamvas, true);
    ShowObject(HoiSinhCanvas, false);
    StartGameOverAd();
}

void MainEventsLog::StartGameOverAd() {
    if (AdsManager* ads = AdsManager::Instance()) ads->StartRoutine(ads->ShowGameOver());
}

void MainEventsLog::live3000() {
    PlayClick();
    // Exactly 3000 coins is enough and leaves 0; with 2999 the no-money board opens and nothing is
    // taken.
    if (coin >= kReviveCost) {
        coin -= kReviveCost;
        Prefs::SetInt(keys::Coin, coin);
        Prefs::Save();
        if (CoinText) CoinText->text = std::to_string(coin);
        // Marks the revive as used, so the next HetMang goes to game over. hoisinh does not set
        // this itself; each way into it has to.
        hoisinhchua = true;
        hoisinh();
    } else {
        ShowObject(NoMoneyCanvas, true);
    }
}

void MainEventsLog::liveVideo() {
    PlayClick();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        LogWarning("MainEventsLog: no advertising facade in this run, no video revive");
        return;
    }
    // The ad reports back later, when the hub may be gone with its scene, so the callback holds a
    // Ref and does nothing if that yields null.
    Ref<MainEventsLog> self(this);
    ads->ShowRewardedAd([self] {
        if (MainEventsLog* hub = self.get()) hub->XemXongVideo();
    });
}

void MainEventsLog::XemXongVideo() {
    hoisinhchua = true;
    hoisinh();
}

void MainEventsLog::nothanks() {
    PlayClick();
    ShowObject(GameOverCamvas, true);
    ShowObject(HoiSinhCanvas, false);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAdsGameOver();
}

void MainEventsLog::BackToRebornBoard() {
    PlayClick();
    ShowObject(NoMoneyCanvas, false);
    ShowObject(NoVideosCanvas, false);
}

// Closes both boards and sets the lives to 2 rather than adding to them, then tells the player
// object to come back. Payment has already been settled by live3000 or XemXongVideo.
void MainEventsLog::hoisinh() {
    ShowObject(GameOverCamvas, false);
    ShowObject(HoiSinhCanvas, false);
    Life = 2;
    ShowLife();
    if (NinjaMovScript)
        NinjaMovScript->gameObject()->SendMessage("iReborn", {}, SendOptions::RequireReceiver);
}

}  // namespace kv
