/*
 * Works out which part of the world each on-screen button hides. PlayButtons finds the play canvas
 * in the JSON, Collect walks its tree and has Place turn each object's anchors into a rectangle
 * inside its parent's, and the button rectangles are then scaled from screen to world units.
 * Children depend on the rectangle of their parent, so the walk goes from the top down.
 */
#include "button_clearance.h"

#include <cmath>

namespace kv::lint {
namespace {
using nlohmann::json;

// The screen the interface lays out on.
constexpr float kScreenW = 1280, kScreenH = 720;

// x and y are the lower left corner, with y running upwards.
struct Rect {
    float x, y, w, h;
};

// Reads element i, 0 or 1, of a pair; a key that is absent, not an array or too short gives the
// fallback.
float At(const json& c, const char* key, int i, float fallback) {
    if (!c.contains(key) || !c[key].is_array() || c[key].size() < 2) return fallback;
    return c[key][static_cast<size_t>(i)].get<float>();
}

const json* Component(const json& o, const std::string& type) {
    if (!o.contains("components") || !o["components"].is_array()) return nullptr;
    for (auto& c : o["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The object's rectangle inside its parent's, as the layout places it: anchors
// stretch between two points of the parent, the size adds to that, the position
// moves the pivot from where the anchors put it. An object without a
// RectTransform fills its parent.
Rect Place(const json& o, const Rect& parent) {
    const json* rt = Component(o, "RectTransform");
    if (!rt) return parent;
    Rect r{};
    float pos[2] = {0, 0};
    if (o.contains("position") && o["position"].is_array() && o["position"].size() >= 2)
        pos[0] = o["position"][0].get<float>(), pos[1] = o["position"][1].get<float>();
    const float origin[2] = {parent.x, parent.y}, size[2] = {parent.w, parent.h};
    float out[4];
    for (int i = 0; i < 2; ++i) {
        const float lo = At(*rt, "anchorMin", i, 0.5f), hi = At(*rt, "anchorMax", i, 0.5f);
        const float pivot = At(*rt, "pivot", i, 0.5f);
        // On a 1280 wide parent, both anchors at 1, pivot 0.5, size 100 and position -90 give
        // extent 100 and pivotAt 1190, so the object spans 1140 to 1240. Anchors 0 and 1 with size
        // 0 fill the parent instead.
        const float extent = (hi - lo) * size[i] + At(*rt, "sizeDelta", i, 100);
        const float pivotAt = origin[i] + (lo + (hi - lo) * pivot) * size[i] + pos[i];
        out[i] = pivotAt - pivot * extent;
        out[2 + i] = extent;
    }
    r = {out[0], out[1], out[2], out[3]};
    return r;
}

void Collect(const json& o, const Rect& parent, std::vector<std::pair<std::string, Rect>>& out) {
    // An inactive object hides its whole subtree.
    if (o.value("active", true) == false) return;
    const Rect r = Place(o, parent);
    if (Component(o, "Button")) out.push_back({o.value("name", ""), r});
    if (o.contains("children") && o["children"].is_array())
        for (auto& c : o["children"]) Collect(c, r, out);
}

// Looks at direct children only and returns the first match.
const json* Child(const json& o, const std::string& name) {
    if (!o.contains("children") || !o["children"].is_array()) return nullptr;
    for (auto& c : o["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}
}  // namespace

std::vector<ButtonArea> PlayButtons(const json& gameplayUi, float cameraY, float cameraSize) {
    std::vector<ButtonArea> out;
    const json* play = Child(gameplayUi, "PlayCanvas");
    if (!play) return out;
    std::vector<std::pair<std::string, Rect>> rects;
    Collect(*play, {0, 0, kScreenW, kScreenH}, rects);
    // With cameraSize 5, k is 10 / 720; a button from 1140 to 1240 then covers about 6.9 to 8.3
    // units right of the centre line.
    const float k = 2 * cameraSize / kScreenH;  // world units per screen unit
    const float bottom = cameraY - cameraSize;
    for (auto& [name, r] : rects)
        out.push_back({name, (r.x - kScreenW / 2) * k, (r.x + r.w - kScreenW / 2) * k,
                       bottom + r.y * k, bottom + (r.y + r.h) * k});
    return out;
}

float CameraLead(const json& ninja) {
    const json* t = Child(ninja, "CamTarget");
    if (!t || !t->contains("position") || !(*t)["position"].is_array()) return 0;
    // The distance counts, whichever side the child is placed on.
    return std::fabs((*t)["position"][0].get<float>());
}

}  // namespace kv::lint
