#include "lint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "button_clearance.h"

namespace kv::lint {
namespace {
using nlohmann::json;

struct Box {
    std::string name;
    float x0, x1, y0, y1;
    bool Spans(float x) const { return x > x0 && x < x1; }
};

// The interface's top band (hearts, coins, scrolls) as a share of the view's height.
constexpr float kHudShare = 0.16f;
// How tall the ninja stands above what it stands on.
constexpr float kNinjaHeight = 2.2f;
// The ninja's position sits this far above its feet.
constexpr float kFeet = 0.75f;
// How tall a soldier stands: anything lower across its ground is a wall it walks into.
constexpr float kSoldierHeight = 1.5f;

std::optional<std::pair<float, float>> Pos(const json& o) {
    if (!o.contains("position") || !o["position"].is_array() || o["position"].size() < 2)
        return std::nullopt;
    return std::make_pair(o["position"][0].get<float>(), o["position"][1].get<float>());
}

// A barrel or jar set to release a scroll when it breaks holds one of the level's scrolls.
bool HoldsScroll(const json& o) {
    if (!o.contains("set") || !o["set"].is_object()) return false;
    for (auto& [cls, fields] : o["set"].items())
        if (fields.is_object() && fields.value("loai", "") == "Special" &&
            fields.value("spec", "") == "pickup_scroll")
            return true;
    return false;
}

// Where a template puts one of its direct children, relative to its origin.
std::optional<std::pair<float, float>> ChildPosition(const json* tdesc, const std::string& child) {
    if (!tdesc || !tdesc->contains("children") || !(*tdesc)["children"].is_array())
        return std::nullopt;
    for (auto& c : (*tdesc)["children"])
        if (c.is_object() && c.value("name", "") == child) {
            if (auto q = Pos(c)) return q;
            return std::make_pair(0.f, 0.f);
        }
    return std::nullopt;
}

// Length of [a, b] left once the given spans are taken out of it.
float Uncovered(float a, float b, std::vector<std::pair<float, float>> cuts) {
    std::sort(cuts.begin(), cuts.end());
    float left = 0, at = a;
    for (auto [c0, c1] : cuts) {
        if (c1 <= at) continue;
        if (c0 >= b) break;
        if (c0 > at) left += c0 - at;
        at = std::max(at, c1);
    }
    if (at < b) left += b - at;
    return left;
}

// The runs of [a, b] that the given spans leave.
std::vector<std::pair<float, float>> Runs(float a, float b,
                                          std::vector<std::pair<float, float>> cuts) {
    std::sort(cuts.begin(), cuts.end());
    std::vector<std::pair<float, float>> out;
    float at = a;
    for (auto [c0, c1] : cuts) {
        if (c1 <= at) continue;
        if (c0 >= b) break;
        if (c0 > at + 0.05f) out.push_back({at, c0});
        at = std::max(at, c1);
    }
    if (at < b - 0.05f) out.push_back({at, b});
    return out;
}

std::string Fmt(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// How far from something the ninja is when he reaches it (touches a pickup,
// steps onto a ledge): the moment the player must see it.
constexpr float kReach = 1.5f;
// Of a step's top, at least this much (or all of a narrower one) must show.
constexpr float kStepShown = 1.0f;
// A thing or a step is under a button when it lies this far below the button's
// top: a pickup whose upper half shows, or a ledge the button only grazes, reads.
constexpr float kUnder = 0.5f;

using Named = std::vector<std::pair<std::string, std::pair<float, float>>>;

// The view centres on a point `lead` ahead of the ninja, either way he faces, so
// with the ninja at n the view's centre is anywhere in n - lead .. n + lead. Near
// the ninja nothing he must see lies under an on-screen button: not a pickup, gate,
// checkpoint or switch within reach of him, and not all of the top of a step he
// stands on or reaches.
void CheckButtonClearance(const std::vector<Box>& solids, const Named& seen, float viewTop,
                          float camY, float camSize, const TemplateLookup& templates,
                          const std::function<void(const std::string&)>& fail) {
    const json* ui = templates("gameplay_ui");
    const json* ninja = templates("ninja");
    if (!ui || !ninja) {
        fail("the on-screen buttons cannot be checked: no gameplay_ui or ninja template");
        return;
    }
    const std::vector<ButtonArea> buttons = PlayButtons(*ui, camY, camSize);
    const float lead = CameraLead(*ninja);
    const float reach = kReach + lead;  // how far off the view's centre a thing near him is

    for (auto& [n, p] : seen)
        for (auto& b : buttons)
            if (b.x1 > -reach && b.x0 < reach && p.second > b.y0 && p.second < b.y1 - kUnder) {
                fail("'" + n + "' at y " + Fmt(p.second) + " hides under the on-screen button '" +
                     b.name + "' (y " + Fmt(b.y0) + ".." + Fmt(b.y1) +
                     ") when the ninja reaches it; keep it at or above " + Fmt(b.y1 - kUnder));
                break;
            }

    // The tops the ninja stands on: solid tops below the view's top, less what
    // other solids cover; each uncovered run is a step of its own.
    for (auto& s : solids) {
        if (s.y1 >= viewTop - 0.01f) continue;
        std::vector<std::pair<float, float>> over;
        for (auto& o : solids)
            if (&o != &s && std::fabs(o.y0 - s.y1) < 0.05f) over.push_back({o.x0, o.x1});
        for (auto [x0, x1] : Runs(s.x0, s.x1, over)) {
            const float shown = std::min(kStepShown, x1 - x0) - 0.01f;
            bool hidden = false;
            for (float x = x0 - kReach; x <= x1 + kReach + 0.001f && !hidden; x += 0.25f)
                for (float c = -lead; c <= lead + 0.001f && !hidden; c += 0.5f) {
                    std::vector<std::pair<float, float>> cuts;
                    for (auto& b : buttons)
                        if (s.y1 > b.y0 && s.y1 < b.y1 - kUnder)
                            cuts.push_back({x + c + b.x0, x + c + b.x1});
                    hidden = Uncovered(x0, x1, cuts) < shown;
                }
            if (hidden)
                fail("the step on '" + s.name + "' (top " + Fmt(s.y1) + ", x " + Fmt(x0) + ".." +
                     Fmt(x1) + ") hides under the on-screen buttons when the ninja reaches it");
        }
    }
}
}  // namespace

std::vector<std::string> LintLevel(const tiled::Map& map, const json& scene,
                                   const std::string& name, const TemplateLookup& templates) {
    std::vector<std::string> out;
    auto fail = [&](const std::string& what) { out.push_back(name + ": " + what); };

    float ox = 0, oy = 0, camY = 0, camSize = 0;
    bool hasCamY = false, hasCamSize = false;
    for (auto& p : map.properties) {
        if (p.name == "originX") ox = p.value.get<float>();
        if (p.name == "originY") oy = p.value.get<float>();
        if (p.name == "cameraY") camY = p.value.get<float>(), hasCamY = true;
        if (p.name == "cameraSize") camSize = p.value.get<float>(), hasCamSize = true;
    }
    if (!hasCamY || !hasCamSize) fail("the map needs cameraY and cameraSize");
    const float mapX0 = ox, mapX1 = ox + static_cast<float>(map.width);
    const float mapY0 = oy, mapY1 = oy + static_cast<float>(map.height);
    const float viewBottom = camY - camSize, viewTop = camY + camSize;
    const float hudLine = viewTop - kHudShare * 2 * camSize;

    std::vector<Box> solids, kills;
    int gates = 0, scrolls = 0, checkpoints = 0, bosses = 0;
    std::vector<std::pair<std::string, std::pair<float, float>>> pickups, standing, seen;
    bool hasStart = false;
    std::pair<float, float> start{0, 0};
    for (auto& o : scene["objects"]) {
        const std::string n = o.value("name", "");
        const std::string t = o.value("template", "");
        auto p = Pos(o);
        if (n == "Ninja" && p) hasStart = true, start = *p;
        if (p && (p->first < mapX0 - 0.01f || p->first > mapX1 + 0.01f ||
                  p->second < mapY0 - 0.01f || p->second > mapY1 + 0.01f))
            fail("'" + n + "' lies outside the map");
        if (o.value("tag", "") == "Wall" && o.contains("components"))
            for (auto& c : o["components"])
                if (c.value("type", "") == "BoxCollider2D" && !c.value("isTrigger", false) && p) {
                    const float w = c["size"][0].get<float>(), h = c["size"][1].get<float>();
                    solids.push_back({n, p->first - w / 2, p->first + w / 2, p->second - h / 2,
                                      p->second + h / 2});
                }
        if (t == "killzone" && p) {
            float w = 10, h = 1;
            if (o.contains("set") && o["set"].contains("BoxCollider2D") &&
                o["set"]["BoxCollider2D"].contains("size")) {
                w = o["set"]["BoxCollider2D"]["size"][0].get<float>();
                h = o["set"]["BoxCollider2D"]["size"][1].get<float>();
            }
            kills.push_back(
                {n, p->first - w / 2, p->first + w / 2, p->second - h / 2, p->second + h / 2});
        }
        if (t == "gate") ++gates;
        if (t == "OrochiBoss") ++bosses;
        if (t == "pickup_scroll" || HoldsScroll(o)) ++scrolls;
        if (t == "checkpoint") ++checkpoints;
        if (t.rfind("pickup_", 0) == 0 && p) pickups.push_back({n, *p});
        if ((t == "gate" || t == "checkpoint") && p) standing.push_back({n, *p});
        // Coins run in rows along the way and show ahead of the ninja; gates and
        // checkpoints stand taller than the buttons. What is found alone must show.
        if (p && ((t.rfind("pickup_", 0) == 0 && t != "pickup_coin") || HoldsScroll(o) ||
                  t == "ShurikenTarget"))
            seen.push_back({n, *p});
    }

    // The boss level ends with the boss's death, not at a gate.
    if (bosses > 0 && gates != 0)
        fail("a boss level has no exit gate, has " + std::to_string(gates));
    if (bosses == 0 && gates != 1)
        fail("needs exactly one exit gate, has " + std::to_string(gates));
    if (scrolls != 3) fail("needs exactly three scrolls, has " + std::to_string(scrolls));
    if (checkpoints < 1) fail("needs at least one checkpoint");

    auto groundUnder = [&](float x, float y) -> const Box* {
        const Box* best = nullptr;
        for (auto& s : solids)
            if (x >= s.x0 && x <= s.x1 && s.y1 <= y + 0.01f && (!best || s.y1 > best->y1))
                best = &s;
        return best;
    };
    if (!hasStart) {
        fail("has no ninja");
    } else if (const Box* g = groundUnder(start.first, start.second - kFeet);
               !g || start.second - kFeet - g->y1 > 0.5f) {
        fail("the ninja does not start on ground");
    }
    for (auto& [n, p] : standing)
        if (const Box* g = groundUnder(p.first, p.second); !g || p.second - g->y1 > 0.3f)
            fail("'" + n + "' does not stand on ground");

    for (size_t i = 0; i < solids.size(); ++i)
        for (size_t j = i + 1; j < solids.size(); ++j) {
            const Box &a = solids[i], &b = solids[j];
            const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const float h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (w > 0.01f && h > 0.01f)
                fail("solids '" + a.name + "' and '" + b.name + "' overlap");
        }

    for (auto& [n, p] : pickups) {
        for (auto& s : solids)
            if (p.first > s.x0 + 0.1f && p.first < s.x1 - 0.1f && p.second > s.y0 + 0.1f &&
                p.second < s.y1 - 0.1f)
                fail("'" + n + "' is inside the solid '" + s.name + "'");
        if (p.second > hudLine - 0.5f)
            fail("'" + n + "' at y " + Fmt(p.second) + " sits under the HUD (keep below " +
                 Fmt(hudLine - 0.5f) + ")");
        if (p.second < viewBottom + 0.5f) fail("'" + n + "' is below the view");
    }
    for (auto& [n, p] : standing)
        if (p.second + kNinjaHeight > hudLine) fail("'" + n + "' stands under the HUD");

    // Standing places: solid tops under the view's top (walls that reach it are bounds).
    for (auto& s : solids) {
        if (s.y1 >= viewTop - 0.01f) continue;
        if (s.y1 + kNinjaHeight > hudLine)
            fail("standing on '" + s.name + "' (top " + Fmt(s.y1) +
                 ") puts the ninja under the HUD; keep tops at or below " +
                 Fmt(hudLine - kNinjaHeight) + " or raise it past the view");
        if (s.y1 < viewBottom + 0.5f && s.y1 > mapY0 + 0.01f)
            fail("the top of '" + s.name + "' is below the view");
    }

    if (templates) CheckButtonClearance(solids, seen, viewTop, camY, camSize, templates, fail);

    // Switches: a shuriken target wakes placed objects, and a bamboo gate opens
    // only when something wakes it, or it walls the level off for good.
    std::set<std::string> names, woken;
    for (auto& o : scene["objects"]) names.insert(o.value("name", ""));
    for (auto& o : scene["objects"]) {
        const std::string t = o.value("template", "");
        if (t != "ShurikenTarget" && t != "TriggerActive") continue;
        const std::string n = o.value("name", "");
        json list = json::array();
        if (o.contains("set") && o["set"].contains(t) && o["set"][t].contains("activeOBJ"))
            list = o["set"][t]["activeOBJ"];
        if (t == "ShurikenTarget" && (!list.is_array() || list.empty()))
            fail("shuriken target '" + n + "' wakes nothing (set its activeOBJ)");
        if (!list.is_array()) continue;
        for (auto& w : list) {
            const std::string name = w.is_string() ? w.get<std::string>() : "";
            if (!names.count(name))
                fail("'" + n + "' wakes '" + name + "', which the level does not place");
            woken.insert(name);
        }
    }
    for (auto& o : scene["objects"])
        if (o.value("template", "") == "BambooGate" && !woken.count(o.value("name", "")))
            fail("bamboo gate '" + o.value("name", "") + "' is never opened (no target wakes it)");

    // Patrols: a soldier walks between BoderInL and BoderInR and chases as far as
    // BoderOutL and BoderOutR. All four lie on the ground it stands on, in order, with
    // no pit or wall between them and it, or it walks off a ledge or into a wall.
    static const char* const kBorders[] = {"BoderOutL", "BoderInL", "BoderInR", "BoderOutR"};
    auto floorAt = [&](float x, float top) {
        for (auto& s : solids)
            if (x >= s.x0 - 0.001f && x <= s.x1 + 0.001f && std::fabs(s.y1 - top) < 0.05f)
                return true;
        return false;
    };
    auto wallAt = [&](float x, float top) {
        for (auto& s : solids)
            if (x > s.x0 && x < s.x1 && s.y0 < top + kSoldierHeight && s.y1 > top + 0.05f)
                return true;
        return false;
    };
    for (auto& o : scene["objects"]) {
        const std::string n = o.value("name", "");
        auto p = Pos(o);
        if (!p) continue;
        const json* tdesc = templates ? templates(o.value("template", "")) : nullptr;
        std::optional<std::pair<float, float>> at[4];
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            if (o.contains("place") && o["place"].contains(kBorders[i]))
                at[i] = {o["place"][kBorders[i]][0].get<float>(),
                         o["place"][kBorders[i]][1].get<float>()};
            else if (auto d = ChildPosition(tdesc, kBorders[i]))
                at[i] = d;
            if (at[i]) {
                at[i]->first += p->first, at[i]->second += p->second;
                any = true;
            }
        }
        if (!any) continue;
        const std::string who = "enemy '" + n + "'";
        bool whole = true;
        for (int i = 0; i < 4; ++i)
            if (!at[i]) fail(who + " has no " + kBorders[i]), whole = false;
        if (!whole) continue;
        const Box* g = groundUnder(p->first, p->second + 0.01f);
        if (!g || p->second - g->y1 > 0.3f) {
            fail(who + " does not stand on ground");
            continue;
        }
        const float top = g->y1, step = 0.05f;
        float lo = p->first, hi = p->first;
        while (lo - step > mapX0 && floorAt(lo - step, top) && !wallAt(lo - step, top)) lo -= step;
        while (hi + step < mapX1 && floorAt(hi + step, top) && !wallAt(hi + step, top)) hi += step;
        const std::string lane = " (its ground runs " + Fmt(lo) + ".." + Fmt(hi) + ")";
        for (int i = 0; i < 4; ++i) {
            const auto [bx, by] = *at[i];
            if (std::fabs(by - top) > 0.3f)
                fail(who + ": " + kBorders[i] + " at y " + Fmt(by) + " is not on its ground (top " +
                     Fmt(top) + ")");
            else if (bx < lo - step || bx > hi + step)
                fail(who + ": " + kBorders[i] + " at x " + Fmt(bx) + " lies past a pit or a wall" +
                     lane);
        }
        if (!(at[0]->first <= at[1]->first && at[1]->first <= p->first &&
              p->first <= at[2]->first && at[2]->first <= at[3]->first))
            fail(who +
                 ": its borders are out of order (BoderOutL <= BoderInL <= it <= BoderInR "
                 "<= BoderOutR)");
    }

    // Every column where a fall does not meet ground inside the view needs a
    // kill zone just below the view's bottom, so a fall kills as it leaves the screen.
    // Beyond the outermost solids (the end walls) lies only scenery.
    float playX0 = mapX1, playX1 = mapX0;
    for (auto& s : solids) playX0 = std::min(playX0, s.x0), playX1 = std::max(playX1, s.x1);
    int reported = 0;
    for (float x = std::max(mapX0, playX0) + 0.25f; x < std::min(mapX1, playX1) && reported < 5;
         x += 0.5f) {
        float lowest = 1e9f;
        for (auto& s : solids)
            if (s.Spans(x)) lowest = std::min(lowest, s.y0);
        if (lowest <= viewBottom + 0.01f) continue;
        bool caught = false;
        for (auto& k : kills)
            if (k.Spans(x) && k.y1 >= viewBottom - 1.5f && k.y1 <= viewBottom + 1.0f &&
                k.y1 <= lowest)
                caught = true;
        if (!caught) {
            fail("a fall at x " + Fmt(x) + " has no kill zone just below the view (top near y " +
                 Fmt(viewBottom) + ")");
            ++reported;
        }
    }
    return out;
}

}  // namespace kv::lint
