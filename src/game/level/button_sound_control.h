#pragma once
// The menu's sound switch button: flips AudioControl's switch and shows it.
#include <string>

#include "platform/handle.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace kv {

class ClassBuilder;

class buttongSoundControl : public Component {
public:
    std::string sprOn;
    std::string sprOff;
    Ref<Image> _img;

    void OnEnable() override;
    void ClickSound();
    static void Reflect(ClassBuilder& b);

private:
    void Show(bool on);
};

}  // namespace kv
