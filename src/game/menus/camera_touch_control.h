#pragma once
// The touch dispatcher: fingers (or the mouse as finger 0) pressed and
// released on world objects send them "OnPress_IE", "OnClick_IE" and
// "OnRelease_IE" with the finger's number.
#include <array>

#include "platform/reflect.h"

namespace kv {

class CameraTouchControl : public Component {
public:
    static constexpr int kMaxTouches = 20;
    /// Layers of the touchable objects.
    int IncludeThisLayer = -1;
    ObjectRef lastGo;
    static inline std::array<Vec2, kMaxTouches> inputHitPos{};
    static inline std::array<Vec2, kMaxTouches> DragPos{};

    void Update() override;
    static void Reflect(ClassBuilder& b);

private:
    GameObject* HitTest(int i, Vec2 screenPoint);
    void Press(int i, Vec2 screenPoint);
    void Release(int i, Vec2 screenPoint);
    void Drag(int i, Vec2 screenPoint);
};

}  // namespace kv
