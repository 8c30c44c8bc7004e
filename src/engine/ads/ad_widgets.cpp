/*
 * Builds UI objects in code: a root with a canvas, children placed by anchors, and an image or
 * text added to them. Components are created by name and then cast without a check, so the name
 * and the cast type must change together.
 */
#include "engine/ads/ad_widgets.h"

namespace kv::adui {

GameObject* NewOverlay(const std::string& name, int sortingOrder) {
    GameObject* root = Scene::CreateObject(name);
    auto* canvas = static_cast<Canvas*>(root->AddComponentByName("Canvas"));
    if (canvas) canvas->sortingOrder = sortingOrder;
    return root;
}

// `parent` must not be null. The object is returned even if its RectTransform could not be added,
// and is then left unplaced.
GameObject* NewWidget(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 size, Vec2 pos) {
    GameObject* obj = Scene::CreateObject(name);
    obj->transform().SetParent(&parent->transform(), false);
    if (auto* rt = static_cast<RectTransform*>(obj->AddComponentByName("RectTransform"))) {
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
    }
    return obj;
}

Image* AddImage(GameObject* obj, Color color) {
    auto* image = static_cast<Image*>(obj->AddComponentByName("Image"));
    if (image) image->color = color;
    return image;
}

// Returns null when the component could not be added, as AddImage does.
Text* AddText(GameObject* obj, const std::string& text, int fontSize, Color color,
              const std::string& font) {
    auto* t = static_cast<Text*>(obj->AddComponentByName("Text"));
    if (!t) return nullptr;
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->font = font;
    return t;
}

}  // namespace kv::adui
