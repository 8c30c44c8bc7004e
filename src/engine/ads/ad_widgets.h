#pragma once
// Small builders for the engine's own overlays (the house ad, toasts): a
// canvas over everything and widgets placed on it in canvas units.
#include <string>

#include "platform/ui.h"

namespace kv::adui {

/// A root object carrying a Canvas drawn above the game's canvases.
GameObject* NewOverlay(const std::string& name, int sortingOrder);
/// A child widget with a RectTransform anchored between `anchorMin` and
/// `anchorMax` of its parent, `size` added, at `pos` from the anchor.
GameObject* NewWidget(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 size, Vec2 pos = {});
Image* AddImage(GameObject* obj, Color color);
Text* AddText(GameObject* obj, const std::string& text, int fontSize, Color color,
              const std::string& font = "sans");

}  // namespace kv::adui
