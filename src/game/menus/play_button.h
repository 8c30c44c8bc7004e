#pragma once
// Starts the selected level and shows its stars; the required rating of
// one level for some installs stands before it.
#include <string>

#include "platform/reflect.h"

namespace kv {

class PlayButton : public Component {
public:
    ObjectRef ScrollX3, Loadding;
    /// The level button selected last (may be empty).
    ObjectRef preTrans;
    std::string lvname;

    void LevelSellected(GameObject* t);
    void LevelNotUnlock();
    void PlayLevelSellected();
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
