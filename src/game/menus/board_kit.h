#pragma once
// Builds interface widgets from code, for boards whose rows follow from data
// the code holds (the settings, the list of actions): a rectangle, a text, a
// labelled button, a slider. Positions are canvas units from the parent's
// centre unless anchors say otherwise.
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/ui.h"

namespace kv::board {

/// An empty widget under `parent`.
GameObject* Node(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                 Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f});
/// A widget stretched over the whole of its parent.
GameObject* Fill(GameObject& parent, const std::string& name);
Text* Label(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, int fontSize, TextAnchor align = TextAnchor::MiddleLeft,
            const std::string& font = "sans");
/// A button drawn with `sprite`, its text in a child "Label".
Button* TextButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                   Vec2 size, int fontSize, std::function<void()> onClick,
                   const std::string& sprite = "button_wide");
/// The text of a TextButton.
Text* ButtonText(Button& b);
/// A 0..1 slider whose changes call `handler` (a float handler) on `target`.
Slider* ValueSlider(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                    GameObject& target, const std::string& handler);

}  // namespace kv::board
