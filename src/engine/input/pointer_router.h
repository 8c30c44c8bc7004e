#pragma once
// Mouse and touch pointers on the on-screen buttons. Each pointer presses the
// button under it when it goes down and releases that same button when it
// comes up, wherever it is by then (a thumb that slides off the jump button
// still lets go of it). Several pointers may hold several buttons at once;
// two fingers on one button release it only when the last one lifts.
#include <cstdint>
#include <map>

namespace kv::input {

/// What the pointers act on; coordinates are reference-screen pixels
/// (1280x720, origin top-left, y down).
class PointerSurface {
public:
    using Target = std::uint64_t;  // 0: nothing there
    virtual ~PointerSurface() = default;
    virtual Target HitTest(float x, float y) = 0;
    virtual void Press(Target t, float x, float y) = 0;
    /// A held pointer moved (sliders follow it).
    virtual void Drag(Target t, float x, float y) = 0;
    /// The last pointer on the target lifted at (x, y); `cancelled` when it
    /// did not really lift (focus lost): no click then.
    virtual void Release(Target t, float x, float y, bool cancelled) = 0;
};

class PointerRouter {
public:
    explicit PointerRouter(PointerSurface& surface) : surface_(surface) {}
    using PointerId = std::int64_t;

    void Down(PointerId id, float x, float y);
    void Move(PointerId id, float x, float y);
    void Up(PointerId id, float x, float y);
    /// Lets go of everything (focus lost, scene changed).
    void CancelAll();
    /// Forgets every pointer without calling the surface (its targets are gone).
    void Forget();
    int HeldPointers() const { return static_cast<int>(pointers_.size()); }

private:
    PointerSurface& surface_;
    struct Held {
        PointerSurface::Target target;
        float x, y;
    };
    void Lift(PointerId id, float x, float y, bool cancelled);
    std::map<PointerId, Held> pointers_;
    std::map<PointerSurface::Target, int> holds_;
};

}  // namespace kv::input
