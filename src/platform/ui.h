#pragma once
// Interface widgets: canvases, laid-out rectangles, images (with fill
// amounts), texts, buttons and sliders. Widgets are ordinary scene objects:
// find them by name (Scene::Find), show and hide them with SetActive.
//
// Layout works in canvas units: a 1280x720 reference screen, origin at the
// bottom-left, y up. On another screen the canvas keeps the reference size
// along the axis chosen by Canvas::matchWidthOrHeight and stretches along
// the other, so anchored edges stay on the screen's edges.
//
// Button and slider events are bound in data by handler name and target
// object (see Button); the window build's pointer input and the headless
// runner's `call` action both reach them through Press/Release/Click.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kv {

class ClassBuilder;

/// An axis-aligned rectangle in canvas units.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    /// The overlap of two rectangles (zero-sized where they do not meet).
    Rect Intersection(const Rect& o) const {
        const float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        const float x1 = max().x < o.max().x ? max().x : o.max().x;
        const float y1 = max().y < o.max().y ? max().y : o.max().y;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
    bool operator==(const Rect&) const = default;
};

/// Root of a tree of widgets. Its rectangle is the whole screen in canvas units.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
    /// Canvases draw in ascending order; ties in creation order.
    int sortingOrder = 0;
    /// 0 keeps the reference width, 1 the reference height, between blends.
    float matchWidthOrHeight = 0.5f;

    /// Canvas units per screen pixel inverse: screen pixels = canvas units * scaleFactor().
    float scaleFactor() const;
    /// The canvas's size in canvas units for the current screen.
    Vec2 size() const;
    static void Reflect(ClassBuilder& b);
};

/// Placement of a widget inside its parent's rectangle. The anchored
/// position IS the object's local position (x, y): tweens and animation
/// clips that move a widget's transform move it in canvas units.
class RectTransform : public Component {
public:
    /// Fractions of the parent rectangle; equal min and max pin a point,
    /// different ones stretch the widget between them.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The widget's own reference point, as a fraction of its size.
    Vec2 pivot{0.5f, 0.5f};
    /// Size added to the span between the anchors (the plain size when pinned).
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    /// The widget's rectangle in its parent's (unscaled) space.
    Rect LocalRect() const;
    /// The widget's rectangle on the canvas, with the scales of it and its
    /// ancestors applied (rotation is ignored).
    Rect CanvasRect() const;
    /// The canvas this widget belongs to (nearest ancestor with one), or null.
    Canvas* canvas() const;
    static void Reflect(ClassBuilder& b);
};

enum class ImageType : int { Simple, Filled };
enum class FillMethod : int { Horizontal, Vertical, Radial360 };

/// A sprite (or a plain colour when the sprite is empty) filling its rect.
/// Panels are Images too.
class Image : public Component {
public:
    std::string sprite;
    Color color;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Whether the image catches pointer presses (and hides widgets below).
    bool raycastTarget = true;
    bool preserveAspect = false;
    MaterialFloats material;

    /// Always within 0..1 (1 = full), whatever was written.
    float fillAmount() const;
    void SetFillAmount(float v);
    /// Clamps a fill amount that came from data.
    void Awake() override { SetFillAmount(fillAmount_); }
    static void Reflect(ClassBuilder& b);

private:
    float fillAmount_ = 1;
};

class Text : public Component {
public:
    std::string text;
    /// In canvas units (pixels of the reference screen).
    int fontSize = 28;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// "display" (titles) or "sans".
    std::string font = "sans";
    static void Reflect(ClassBuilder& b);
};

enum class ButtonEvent : int { Press, Release, Click };

/// A pressable widget. Each event runs a list of bindings given in data as
/// parallel lists: handler names, their target objects (missing or null:
/// the button's own object) and optional argument texts converted to the
/// handler's parameter type:
///   {"type": "Button", "onPress": ["Button_Fi_press"], "onPressTargets": ["UIGamePlay"],
///    "onClick": ["Rate_Star"], "onClickTargets": ["UIManager"], "onClickArgs": ["5"]}
/// Every component of the target with a handler of that name runs it; none
/// at all is reported through LogError.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::string> onPress, onRelease, onClick;
    std::vector<ObjectRef> onPressTargets, onReleaseTargets, onClickTargets;
    std::vector<std::string> onPressArgs, onReleaseArgs, onClickArgs;
    /// Multiplied into the widget's image while held / while not interactable.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.6f};

    /// Pointer went down on the button. Ignored when not interactable or
    /// inactive.
    void Press();
    /// Pointer went up (wherever it is). Runs only after a Press.
    void Release();
    /// A complete tap; the pointer input calls it after Release when the
    /// pointer is still on the button. Ignored when not interactable.
    void Click();
    bool isPressed() const { return pressed_; }

    /// Adds a callback from code, run after the data bindings of the event.
    /// It lives as long as the button; capture Refs, not raw pointers.
    void AddListener(ButtonEvent e, std::function<void()> f);
    void RemoveAllListeners();

    void OnDisable() override { pressed_ = false; }
    static void Reflect(ClassBuilder& b);

private:
    void Run(ButtonEvent e);
    bool pressed_ = false;
    std::vector<std::pair<ButtonEvent, std::function<void()>>> listeners_;
};

/// A value 0..1 set by dragging. `fillRect` (stretched from the left to the
/// value) and `handleRect` (placed at the value) are its child widgets.
class Slider : public Component {
public:
    bool interactable = true;
    ObjectRef fillRect;
    ObjectRef handleRect;
    /// Bindings like Button's; a float handler without an argument text gets
    /// the new value.
    std::vector<std::string> onValueChanged;
    std::vector<ObjectRef> onValueChangedTargets;
    std::vector<std::string> onValueChangedArgs;

    float value() const;
    /// Clamps to 0..1, moves the fill and handle, and runs the bindings when
    /// the value changed.
    void SetValue(float v);
    /// The same without running the bindings (code that mirrors a setting).
    void SetValueWithoutNotify(float v);
    void Awake() override;
    static void Reflect(ClassBuilder& b);

private:
    void SetValueHandler(float v) { SetValue(v); }
    void Place();
    float value_ = 1;
};

/// The window of a scroll view: what its children draw outside its own
/// rectangle is cut off, they catch no pointer there, and a control whose
/// centre lies outside it takes no keyboard focus.
class RectMask2D : public Component {
public:
    static void Reflect(ClassBuilder& b);
};

/// Marks a board, popup or menu that keyboard and gamepad drive: the arrow
/// keys / d-pad move a visible focus between its buttons and sliders,
/// Enter / A presses the focused button, Escape / B presses `backButton`.
/// Only one scope is driven at a time: the newest open modal scope on the
/// highest canvas; a non-modal scope (a menu's own screen) only while no
/// modal one is open.
class FocusScope : public Component {
public:
    bool modal = true;
    /// Pressed by the back action; none: back does nothing here.
    ObjectRef backButton;
    /// Focused first when the scope opens (else the top-left control).
    ObjectRef firstSelected;

    /// When the scope last opened; later ones lie on top.
    std::uint64_t openedAt() const { return openedAt_; }
    /// Whether a modal scope is open in the current scene, other than the
    /// one on `except`.
    static bool ModalOpen(const GameObject* except = nullptr);
    void OnEnable() override;
    static void Reflect(ClassBuilder& b);

private:
    std::uint64_t openedAt_ = 0;
};

}  // namespace kv
