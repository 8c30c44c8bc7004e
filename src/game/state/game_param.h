#pragma once
// The state that outlives scene changes: the world and level being played
// and the rule naming the level after it.
#include <string>

#include "game/state/name_mode.h"
#include "platform/reflect.h"

namespace kv {

class GameParam : public Component {
public:
    /// The live instance; resolves to null once its object is gone.
    static inline Ref<GameParam> instance;
    static inline const std::string KeyStar = "KeyStar";
    static inline const std::string KeyEpRateStar = "KeyEpRateStar";
    static inline const std::string RandomRate = "RandomRate";
    static inline NameMode nameCurentMode = NameMode::truc;
    static inline int curentLevel = 0;

    static void SetCurentMode(NameMode mode) { nameCurentMode = mode; }
    static void SetCurentLevel(int level) { curentLevel = level; }
    /// The level after the one being played.
    static std::string GetNameNextLevel();
    /// Moves the current world and level to the next level (same rule).
    static void AdvanceToNextLevel();
    /// Makes a level scene's own name the level being played, however it was
    /// started (the map, a restart, `--scene truc4`); other scenes change nothing.
    static void FollowScene(const std::string& sceneName);
    /// The level being played, e.g. "truc3".
    static std::string CurrentLevelName() { return LevelName(nameCurentMode, curentLevel); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void Reflect(ClassBuilder& b);
};

/// Sets the target frame rate to 60 in scenes that hold one.
class FPSLimit : public Component {
public:
    void Start() override;
};

}  // namespace kv
