#pragma once
// The desktop toast: a line of text near the bottom of the screen for two
// real seconds, above everything; a newer toast replaces an older one.
#include <string_view>

#include "platform/reflect.h"

namespace kv {

class ToastCard : public Component {
public:
    static constexpr const char* kClassName = "ToastCard";
    static constexpr float kSeconds = 2;
    float elapsed = 0;

    /// Shows `message` (replacing a toast on screen); false without a world.
    static bool Show(std::string_view message);
    void Update() override;
    static void Reflect(ClassBuilder& b);
};

}  // namespace kv
