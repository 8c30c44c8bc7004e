#pragma once
// A control that shows one group of objects and hides another (the menu's
// panel and page switches).
#include <vector>

#include "platform/reflect.h"

namespace kv {

class MainBtn : public Component {
public:
    std::vector<ObjectRef> ShowItem, HireItems;

    void HireAndShow();
    static void Reflect(ClassBuilder& b);
};

/// Sets the audio defaults when the game opens and plays its theme.
class FirstScene : public Component {
public:
    Ref<class AudioSource> themeMusic;
    float t = 0;

    void Start() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
