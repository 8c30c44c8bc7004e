#pragma once
// A label that names the controls of the device in use: "Tap the jump
// button" after a touch, "Press Space" on the keyboard, "Press A" on a pad.
#include <string>

#include "platform/reflect.h"

namespace kv {

class InputText : public Component {
public:
    std::string touch, mouse, keyboard, gamepad;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    static void Reflect(ClassBuilder& b);

private:
    void Refresh();
};

}  // namespace kv
