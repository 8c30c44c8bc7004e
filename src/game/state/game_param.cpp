/*
 * Tracks the world and level being played in static members, which scene names or
 * AdvanceToNextLevel update. One GameParam object survives scene loads; it sets the frame rate,
 * draws the rating group and forwards pause, resume and quit to the service facade once that
 * exists.
 */
#include "game/state/game_param.h"

#include "game/services/sdk_control.h"
#include "game/state/constant_sdk.h"
#include "game/state/saved_keys.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace kv {

// Level 15 rolls over into the next world: truc15 gives rung1. Boss has no successor, so its
// number simply goes up. AdvanceToNextLevel must keep the same rule.
std::string GameParam::GetNameNextLevel() {
    if (curentLevel == kLevelsPerWorld && nameCurentMode != NameMode::Boss)
        return LevelName(NextWorld(nameCurentMode), 1);
    return LevelName(nameCurentMode, curentLevel + 1);
}

void GameParam::AdvanceToNextLevel() {
    if (curentLevel == kLevelsPerWorld && nameCurentMode != NameMode::Boss) {
        nameCurentMode = NextWorld(nameCurentMode);
        curentLevel = 1;
    } else {
        ++curentLevel;
    }
}

void GameParam::FollowScene(const std::string& sceneName) {
    // Parsed into locals because ParseLevelName can set the mode and still fail, as for "truc0".
    NameMode mode;
    int level = 0;
    if (!ParseLevelName(sceneName, mode, level)) return;
    nameCurentMode = mode;
    curentLevel = level;
}

void GameParam::Awake() {
    // A second instance, such as one from a reloaded scene, removes its own object and leaves the
    // first in place.
    if (instance && instance.get() != this) {
        Scene::Destroy(gameObject());
        return;
    }
    instance = Ref<GameParam>(this);
    Scene::DontDestroyOnLoad(gameObject());
}

void GameParam::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the surviving instance.
    if (instance.get() == this) instance.Reset();
}

void GameParam::Start() {
    if (instance.get() != this) return;
    Application::SetTargetFrameRate(50);
    // The rating group is drawn once per install and never again.
    if (Prefs::GetInt(keys::RandomRate, 0) == 0) {
        const int group = Random::Range(1, 3);
        Log("RandomRate " + std::to_string(group));
        Prefs::SetInt(keys::RandomRate, group);
        Prefs::Save();
    }
}

void GameParam::OnApplicationPause(bool paused) {
    if (paused) {
        Log("ONPaused");
        if (ConstantSdk::sdkControl) ConstantSdk::sdkControl->OnPause();
    } else {
        Log("OnResume");
        if (ConstantSdk::sdkControl) ConstantSdk::sdkControl->OnResume();
    }
}

void GameParam::OnApplicationQuit() {
    if (ConstantSdk::sdkControl) ConstantSdk::sdkControl->OnPause();
}

void GameParam::Reflect(ClassBuilder& b) {
    (void)b;  // all of its state is static
}

void FPSLimit::Start() {
    Application::SetTargetFrameRate(60);
}

KV_COMPONENT(GameParam);
KV_COMPONENT(FPSLimit);

}  // namespace kv
