// The finish sequence and the scene changes out of a level.
#include "game/level/main_events_log.h"
#include "game/state/game_param.h"
#include "game/state/saved_keys.h"
#include "platform/animation.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time.h"

namespace kv {

void MainEventsLog::Finish(int i) {
    kieucong = i;
    BankResults();
    // A portal gate plays its own longer exit before the fade.
    Invoke("FinishBusiness", i == 2 ? 6.0f : 3.0f);
}

void MainEventsLog::BankResults() {
    Prefs::SetInt(nextLevel, 1);
    if (newScroll > oldScroll) {
        Prefs::SetInt(scrollKey, newScroll);
        Prefs::Save();
    }
    Prefs::SetInt(keys::Coin, coin);
    Prefs::SetInt(keys::DM, dM);
    Prefs::Save();
}

void MainEventsLog::FinishBusiness() {
    ShowObject(BlackScene, true);
    if (Animator* a = BlackAnimator()) a->SetTrigger("Hit");
    Invoke("FinishBoard", 1.0f);
}

void MainEventsLog::FinishBoard() {
    ShowObject(FinishCavas, true);
    ShowFinishStars();
    if (FinishCavas)
        if (auto* a = FinishCavas->GetComponent<Animator>())
            a->SetTrigger(kieucong == 0 ? "Hit" : "Hit1");
    StartGameOverAd();
}

void MainEventsLog::ShowFinishStars() {
    // The board's stars ("Star1".."Star3", where the layout has them) light
    // up for the scrolls of this attempt.
    if (!FinishCavas) return;
    for (int i = 1; i <= 3; ++i) {
        Transform* t = FinishCavas->transform().Find("Panel/Star" + std::to_string(i));
        Image* star = t ? t->gameObject()->GetComponent<Image>() : nullptr;
        if (star) star->sprite = i <= newScroll ? "star_on" : "star_off";
    }
}

void MainEventsLog::LoadScene(const std::string& name) {
    Time::SetTimeScale(1);
    PlayClick();
    ShowObject(LoadingPanel, true);
    // A level past the last one (after "Boss1") is not a scene; going to the
    // menu beats stopping the game over it.
    if (!SceneManager::SceneExists(name)) {
        LogWarning("MainEventsLog: no scene named '" + name + "', returning to " + kMenuScene);
        SceneManager::LoadScene(kMenuScene);
        return;
    }
    SceneManager::LoadScene(name);
}

void MainEventsLog::Restart() {
    LoadScene(SceneManager::ActiveSceneName());
}
void MainEventsLog::RestartNoAd2() {
    LoadScene(SceneManager::ActiveSceneName());
}
void MainEventsLog::BackToMain() {
    LoadScene(kMenuScene);
}
void MainEventsLog::BackToMainNoAds() {
    LoadScene(kMenuScene);
}
void MainEventsLog::BackToMainNoAds2() {
    LoadScene(kMenuScene);
}

void MainEventsLog::NextLevel() {
    // The next level's hub then names the level after it.
    if (SceneManager::SceneExists(nextLevel)) GameParam::AdvanceToNextLevel();
    LoadScene(nextLevel);
}

}  // namespace kv
