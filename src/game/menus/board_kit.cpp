/*
 * Builds each widget as a new scene object under the caller's parent, with Node setting up the
 * rectangle for the other builders. Fill and Label are thin layers over it, while TextButton and
 * ValueSlider add child widgets and wire them up. Builders return the component the caller will go
 * on using, or the object itself when there is none.
 */
#include "game/menus/board_kit.h"

#include "platform/scene.h"

namespace kv::board {

GameObject* Node(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Vec2 anchorMin,
                 Vec2 anchorMax) {
    GameObject* obj = Scene::CreateObject(name);
    obj->transform().SetParent(&parent.transform(), false);
    auto* rt = obj->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return obj;
}

GameObject* Fill(GameObject& parent, const std::string& name) {
    // Anchors on opposite corners with a zero sizeDelta leave no margin, so the widget follows the
    // parent's size.
    return Node(parent, name, {0, 0}, {0, 0}, {0, 0}, {1, 1});
}

Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, int fontSize, TextAnchor align, const std::string& font) {
    auto* t = Node(parent, name, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = align;
    t->font = font;
    return t;
}

Button* TextButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                   Vec2 size, int fontSize, std::function<void()> onClick,
                   const std::string& sprite) {
    GameObject* obj = Node(parent, name, pos, size);
    obj->AddComponent<Image>()->sprite = sprite;
    auto* b = obj->AddComponent<Button>();
    // An empty onClick adds no listener, so a button can be built with no action.
    if (onClick) b->AddListener(ButtonEvent::Click, std::move(onClick));
    Text* t =
        Label(*obj, "Label", text, {0, 3}, size, fontSize, TextAnchor::MiddleCenter, "display");
    // Narrows the text box by 8 units a side: a 360 wide button gets a 344 wide label.
    t->gameObject()->GetComponent<RectTransform>()->sizeDelta = {size.x - 16, size.y};
    return b;
}

Text* ButtonText(Button& b) {
    // Finds the text by the child name "Label" that TextButton gives it, so the two must change
    // together. Only direct children are searched, and a button without such a child yields null.
    const Transform& t = b.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* c = t.GetChild(i)->gameObject(); c->name() == "Label")
            return c->GetComponent<Text>();
    return nullptr;
}

Slider* ValueSlider(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                    GameObject& target, const std::string& handler) {
    GameObject* obj = Node(parent, name, pos, size);
    obj->AddComponent<Image>()->color = {0.15f, 0.12f, 0.1f, 1};
    GameObject* fill = Fill(*obj, "Fill");
    auto* fi = fill->AddComponent<Image>();
    fi->color = {0.95f, 0.7f, 0.25f, 1};
    fi->raycastTarget = false;
    // Anchored to the middle of the right edge and 20 units larger than the track's height: a 30
    // high track gets a 50 by 50 knob.
    GameObject* handle =
        Node(*obj, "Handle", {0, 0}, {size.y + 20, size.y + 20}, {1, 0.5f}, {1, 0.5f});
    auto* hi = handle->AddComponent<Image>();
    hi->sprite = "slider_knob";
    hi->raycastTarget = false;
    hi->preserveAspect = true;
    auto* s = obj->AddComponent<Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    s->onValueChanged = {handler};
    s->onValueChangedTargets = {ObjectRef(&target)};
    return s;
}

}  // namespace kv::board
