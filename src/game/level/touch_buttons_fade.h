#pragma once
// The on-screen movement buttons fade out while the player plays with the
// keyboard or a gamepad, and come back with the first touch or click. They
// stay where they are and can be pressed while faded, so that first touch
// already runs the ninja. Real time, so a paused board fades them too.
#include <vector>

#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class TouchButtonsFade : public Component {
public:
    /// The buttons to fade (their Image).
    std::vector<ObjectRef> buttons;
    /// Seconds from shown to gone and back.
    float fadeSeconds = 0.15f;

    void Start() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);

    /// 0 (gone) .. 1 (shown).
    float shown() const { return shown_; }

private:
    void Apply();
    std::vector<float> baseAlpha_;
    float shown_ = 1;
};

}  // namespace kv
