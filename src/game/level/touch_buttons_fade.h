#pragma once
// The on-screen movement buttons fade out while the player plays with the
// keyboard or a gamepad, and come back with the first touch or click. They
// stay where they are and can be pressed while faded, so that first touch
// already runs the ninja. The skill buttons stay, since they show the
// cooldowns, but shrink toward the corner so they hide less of the level.
// Real time, so a paused board fades them too.
#include <vector>

#include "platform/reflect.h"
#include "platform/ui.h"

namespace kv {

class TouchButtonsFade : public Component {
public:
    /// The buttons to fade (their Image).
    std::vector<ObjectRef> buttons;
    /// Buttons shrunk toward the screen corner they are pinned to while keys play.
    std::vector<ObjectRef> compact;
    /// Their size then, as a fraction of the touch size.
    float compactScale = 0.6f;
    /// Seconds from shown to gone and back.
    float fadeSeconds = 0.15f;

    void Start() override;
    void Update() override;
    static void Reflect(ClassBuilder& b);

    /// 0 (gone) .. 1 (shown).
    float shown() const { return shown_; }

private:
    void Apply();
    struct Placement {
        Vec2 position;
        Vec3 scale;
    };
    std::vector<float> baseAlpha_;
    std::vector<Placement> basePlacement_;
    float shown_ = 1;
};

}  // namespace kv
