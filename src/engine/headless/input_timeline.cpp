/*
 * Turns the text of an input timeline into actions grouped by step, and carries them out on the
 * current world. Parse checks the form of each line and throws at the first bad one. Whether an
 * object, component or field exists shows only when ApplyAction runs, and it returns an error text
 * instead. Keys and pad inputs go to the active input mapper, pointer actions to both the shared
 * pointer state and a router that hit-tests the layout, and calls and field writes to a component
 * found by path.
 */
#include "engine/headless/input_timeline.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/app/ui_pointer_surface.h"
#include "engine/core/input_state.h"
#include "engine/headless/watch.h"
#include "engine/input/input_mapper.h"
#include "engine/input/pointer_state.h"
#include "engine/render/camera.h"
#include "engine/scene/data_error.h"
#include "engine/scene/data_limits.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_scan.h"

namespace kv {
namespace {
std::string Trim(const std::string& s) {
    // The '\r' is trimmed too, so a file with Windows line endings parses the same.
    const size_t a = s.find_first_not_of(" \t\r");
    // Blank text has to leave here, because substr throws when its start is npos.
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// '#' inside an action names a tag ("#Player"); a comment starts with a '#'
// at the start of the line, or after whitespace and followed by whitespace,
// another '#' or the end of the line.
std::string StripComment(const std::string& raw) {
    // In "tap #Player # go" the first '#' is followed by 'P' and stays; the second has a space on
    // both sides, so the result is "tap #Player ".
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '#') continue;
        if (i == 0) return {};
        const bool afterSpace = raw[i - 1] == ' ' || raw[i - 1] == '\t';
        const bool beforeSpace = i + 1 >= raw.size() || raw[i + 1] == ' ' || raw[i + 1] == '#';
        if (afterSpace && beforeSpace) return raw.substr(0, i);
    }
    return raw;
}

// The runner draws nothing, so its pointers hit-test the layout.
input::PointerRouter& LayoutPointers() {
    // The world is looked up and its areas scanned again at each hit test, so the surface stays
    // usable after a scene change and sees widgets where they are now.
    static UiPointerSurface surface([](float x, float y) {
        World* w = World::Current();
        if (!w) return HandleId{};
        const auto areas = ui::ScanHitAreas(*w);
        const ui::HitArea* hit = ui::TopHitArea(areas, x, y);
        return hit ? hit->target : HandleId{};
    });
    // One router serves the whole process, so a press in one step and its release in a later one
    // meet the same state. It is built on `surface`, which is therefore declared first.
    static input::PointerRouter router(surface);
    return router;
}

void PointerEvent(TimelineAction::Kind kind, int finger, float x, float y) {
    // The mouse is id -1 and finger N is id N + 1: finger 0 becomes 1 and finger 19 becomes 20.
    const input::PointerRouter::PointerId id = finger < 0 ? -1 : finger + 1;
    switch (kind) {
        case TimelineAction::Kind::PointerDown:
            if (finger < 0)
                input::Pointers::MouseDown(x, y);
            else
                input::Pointers::FingerDown(id, x, y);
            // The shared pointer state is updated first, so whatever the router sets off already
            // finds this press there.
            LayoutPointers().Down(id, x, y);
            break;
        case TimelineAction::Kind::PointerMove:
            if (finger < 0)
                input::Pointers::MouseMove(x, y);
            else
                input::Pointers::FingerMove(id, x, y);
            LayoutPointers().Move(id, x, y);
            break;
        // This is PointerUp; the callers pass no kind besides the three pointer ones.
        default:
            if (finger < 0)
                input::Pointers::MouseUp(x, y);
            else
                input::Pointers::FingerUp(id, x, y);
            LayoutPointers().Up(id, x, y);
            break;
    }
}

// The screen point (top-left origin) at the centre of what the object shows.
bool CentreOnScreen(GameObject& obj, float& x, float& y) {
    // Canvas units grow upwards from the bottom, so the centre is scaled to pixels and then
    // flipped. With a scale of 2, a centre of (100, 50) gives x = 200 and y = kScreenHeight - 100.
    if (auto* rt = obj.GetComponent<RectTransform>()) {
        const Canvas* canvas = rt->canvas();
        // A widget without a canvas has no place on the screen; Tap reports this as an error.
        if (!canvas) return false;
        const Rect r = rt->CanvasRect();
        const float s = canvas->scaleFactor();
        x = r.center().x * s;
        y = render::kScreenHeight - r.center().y * s;
        return true;
    }
    World* w = World::Current();
    // For a world object the point is its transform position, projected by the camera. This needs
    // a current world.
    const Vec2 p = render::CameraOf(*w).WorldToScreen(obj.transform().position().xy());
    x = p.x;
    y = p.y;
    return true;
}

bool FiniteFloat(const nlohmann::json& v) {
    // A number such as 1e39 is finite as a double but becomes infinite as a float, so the test is
    // made after the conversion.
    return v.is_number() && std::isfinite(v.get<float>());
}

// Every number of a position or vector as a finite float within `limit`.
bool Numbers(const nlohmann::json& v, size_t minN, size_t maxN, double limit) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) return false;
    // FiniteFloat has to come first, because get<double>() throws on an element that is not a
    // number.
    for (auto& e : v)
        if (!FiniteFloat(e) || std::fabs(e.get<double>()) > limit) return false;
    return true;
}

// Text that is no number, vector, flag or string goes to the handler as it
// stands; the dispatcher refuses it when the handler takes something else.
MessageArg ArgFromText(const std::string& text) {
    // The order of the tests below decides the type the handler receives, from the narrowest to
    // plain text. A call without an argument gets an empty MessageArg.
    if (text.empty()) return {};
    nlohmann::json v = ParseLooseValue(text);
    // The range is tested as a double, before the value is narrowed. 3000000000 does not fit an
    // int, so it falls through and is passed as a float.
    if (v.is_number_integer() && v.get<double>() >= -2147483648.0 &&
        v.get<double>() <= 2147483647.0)
        return static_cast<int>(v.get<double>());
    if (FiniteFloat(v)) return v.get<float>();
    // A flag is passed on as the int 1 or 0.
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (Numbers(v, 2, 2, 3.4e38)) return Vec2{v[0].get<float>(), v[1].get<float>()};
    if (Numbers(v, 3, 3, 3.4e38))
        return Vec3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    if (v.is_string()) return v.get<std::string>();
    return text;
}
}  // namespace

InputTimeline InputTimeline::Parse(std::istream& in, const std::string& fileName) {
    InputTimeline t;
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = Trim(StripComment(raw));
        if (line.empty()) continue;
        std::istringstream ls(line);
        // Throws with the file, the line number, the reason and the line as written. It does not
        // return, so the code after each call can rely on the condition that was tested.
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(fileName + ":" + std::to_string(lineNo) + ": " + why + ": " +
                                     Trim(raw));
        };
        long long step = -1;
        std::string verb;
        // The upper bound also keeps the cast to int at the end of the loop lossless.
        if (!(ls >> step) || step < 0 || step > 100000000) fail("expected a step number");
        if (!(ls >> verb)) fail("expected an action");
        TimelineAction a{};
        a.line = lineNo;
        std::string rest;
        // The rest is taken whole, because an object name or a value may contain spaces. The verbs
        // that expect single words split it again.
        std::getline(ls, rest);
        rest = Trim(rest);
        if (verb == "key") {
            std::istringstream rs(rest);
            std::string dir, key;
            rs >> dir >> key;
            if (key.empty() || (dir != "down" && dir != "up"))
                fail("expected 'key down KEY' or 'key up KEY'");
            a.kind = dir == "down" ? TimelineAction::Kind::KeyDown : TimelineAction::Kind::KeyUp;
            a.target = key;
        } else if (verb == "pad") {
            std::istringstream rs(rest);
            std::string dir, input;
            rs >> dir >> input;
            if (input.empty() || (dir != "down" && dir != "up"))
                fail("expected 'pad down INPUT' or 'pad up INPUT'");
            a.kind = dir == "down" ? TimelineAction::Kind::PadDown : TimelineAction::Kind::PadUp;
            a.target = input;
        } else if (verb == "call" || verb == "set") {
            // Only the first space splits: "Door.Lock.Open 1, 2" gives the target "Door.Lock.Open"
            // and the value "1, 2". A path used with call or set therefore cannot contain a space.
            // Without one, `sp` is npos and substr returns the whole text as the target.
            const size_t sp = rest.find(' ');
            a.kind = verb == "call" ? TimelineAction::Kind::Call : TimelineAction::Kind::Set;
            a.target = rest.substr(0, sp);
            a.value = sp == std::string::npos ? "" : Trim(rest.substr(sp + 1));
            if (a.target.empty()) fail("expected a path");
            // A call may go without an argument, but a set needs a value.
            if (a.kind == TimelineAction::Kind::Set && a.value.empty()) fail("expected a value");
        } else if (verb == "pointer") {
            std::istringstream rs(rest);
            std::string dir, word;
            float x = 0, y = 0;
            if (!(rs >> dir >> x >> y) || (dir != "down" && dir != "move" && dir != "up"))
                fail("expected 'pointer down|move|up X Y [finger N]'");
            if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 100000 ||
                std::fabs(y) > 100000)
                fail("pointer coordinates must be finite screen pixels");
            a.kind = dir == "down"   ? TimelineAction::Kind::PointerDown
                     : dir == "move" ? TimelineAction::Kind::PointerMove
                                     : TimelineAction::Kind::PointerUp;
            a.x = x;
            a.y = y;
            // Without a further word the finger keeps its default of -1, which stands for the
            // mouse.
            if (rs >> word) {
                if (word != "finger" || !(rs >> a.finger) || a.finger < 0 || a.finger > 19)
                    fail("expected 'finger N' with N from 0 to 19");
            }
        } else if (verb == "tap") {
            if (rest.empty()) fail("expected an object");
            a.kind = TimelineAction::Kind::Tap;
            a.target = rest;
        } else if (verb == "load") {
            if (rest.empty()) fail("expected a scene name");
            a.kind = TimelineAction::Kind::Load;
            a.target = rest;
        } else {
            fail("unknown action '" + verb + "'");
        }
        // Lines need not be in step order, since the map sorts them. Actions of the same step keep
        // their order in the file.
        t.actions_[static_cast<int>(step)].push_back(std::move(a));
    }
    return t;
}

// Returns null for a step without actions. The pointer leads into this timeline, so it must not
// outlive it.
const std::vector<TimelineAction>* InputTimeline::At(int step) const {
    auto it = actions_.find(step);
    return it == actions_.end() ? nullptr : &it->second;
}

std::string ApplyAction(const TimelineAction& a) {
    // A world has to be current by now: Load and Call go straight through this pointer.
    World* w = World::Current();
    switch (a.kind) {
        case TimelineAction::Kind::KeyDown:
        case TimelineAction::Kind::KeyUp: {
            const bool down = a.kind == TimelineAction::Kind::KeyDown;
            // Only a press changes the device in use. Releasing a key that was held while the
            // player moved to another device must not change it back.
            if (down) input::Pointers::UseDevice(InputDevice::Keyboard);
            // With a mapper the name is a key to be looked up in the bindings; without one it is
            // pressed directly in InputState.
            if (auto* m = input::InputMapper::active())
                m->Key(a.target, down);
            else if (down)
                InputState::Press(a.target);
            else
                InputState::Release(a.target);
            return {};
        }
        case TimelineAction::Kind::PadDown:
        case TimelineAction::Kind::PadUp: {
            const bool down = a.kind == TimelineAction::Kind::PadDown;
            if (down) input::Pointers::UseDevice(InputDevice::Gamepad);
            auto* m = input::InputMapper::active();
            // Pad inputs have no direct route like the keys, so without a mapper they are an
            // error.
            if (!m) return "no gamepad input here";
            m->Pad("pad0:", a.target, down);
            return {};
        }
        case TimelineAction::Kind::Load:
            // The outcome is not known here; the runner hears of a failed load through
            // onSceneLoadFailed.
            w->RequestLoad(a.target);
            return {};
        case TimelineAction::Kind::PointerDown:
        case TimelineAction::Kind::PointerMove:
        case TimelineAction::Kind::PointerUp:
            PointerEvent(a.kind, a.finger, a.x, a.y);
            return {};
        case TimelineAction::Kind::Tap: {
            // A name, a #Tag or a scene path ("Popup/Panel/Ok").
            GameObject* obj = a.target.find('/') == std::string::npos
                                  ? FindWatchedObject(a.target)
                                  : ResolveObjectPath(a.target, nullptr);
            if (!obj) return "no object '" + a.target + "'";
            float x = 0, y = 0;
            if (!CentreOnScreen(*obj, x, y)) return "'" + a.target + "' is not on a canvas";
            // Both halves use the mouse and come in the same step, with no tick between them. The
            // point is worked out once, so a press that moves the object does not shift the
            // release.
            PointerEvent(TimelineAction::Kind::PointerDown, -1, x, y);
            PointerEvent(TimelineAction::Kind::PointerUp, -1, x, y);
            return {};
        }
        case TimelineAction::Kind::Call:
        case TimelineAction::Kind::Set:
            break;
    }
    // OBJECT.rest: the object part may be "#Tag".
    const size_t dot = a.target.find('.');
    if (dot == std::string::npos) return "path '" + a.target + "' has no member";
    GameObject* obj = FindWatchedObject(a.target.substr(0, dot));
    if (!obj) return "no object '" + a.target.substr(0, dot) + "'";
    const std::string rest = a.target.substr(dot + 1);
    // These two belong to the object itself and not to a component, so they are handled before a
    // second dot is required.
    if (a.kind == TimelineAction::Kind::Set && (rest == "position" || rest == "active")) {
        nlohmann::json v = ParseLooseValue(a.value);
        if (rest == "active") {
            if (!v.is_boolean()) return "active needs true or false";
            obj->SetActive(v.get<bool>());
            return {};
        }
        if (!Numbers(v, 2, 3, kMaxCoordinate))
            return "position needs X,Y with each number within " +
                   std::to_string(static_cast<int>(kMaxCoordinate)) + " of 0";
        // With two numbers the object keeps its depth: "3,4" on an object at z = 5 moves it to (3,
        // 4, 5).
        Vec3 p = obj->transform().position();
        obj->transform().SetPosition(
            {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : p.z});
        return {};
    }
    // "#Player.Health.hp" has been cut into "#Player" and "Health.hp"; this dot separates the
    // component "Health" from the member "hp".
    const size_t dot2 = rest.find('.');
    if (dot2 == std::string::npos) return "path '" + a.target + "' needs Component.member";
    Component* c = FindComponentOn(obj, rest.substr(0, dot2));
    if (!c) return "'" + obj->name() + "' has no component " + rest.substr(0, dot2);
    // Any later dot stays part of the member name.
    const std::string member = rest.substr(dot2 + 1);
    if (a.kind == TimelineAction::Kind::Call) {
        if (!w->CallHandler(*c, member, ArgFromText(a.value)))
            return c->classInfo().name + " has no handler '" + member + "'";
        return {};
    }
    // Goes through SetEnabled and not through a field write, so it is tested before the field
    // lookup.
    if (member == "enabled") {
        nlohmann::json v = ParseLooseValue(a.value);
        if (!v.is_boolean()) return "enabled needs true or false";
        c->SetEnabled(v.get<bool>());
        return {};
    }
    const FieldInfo* f = c->classInfo().FindField(member);
    if (!f) return c->classInfo().name + " has no field '" + member + "'";
    try {
        FieldReader reader;
        reader.Read(*f, *c, ParseLooseValue(a.value),
                    {"input", obj->name(), c->classInfo().name, member}, nullptr);
        // A field that refers to an object is not filled by Read, which leaves the path and the
        // address of the handle here. It is resolved at once, against the objects that exist in
        // this step.
        for (auto& r : reader.pending()) {
            GameObject* target = ResolveObjectPath(r.path, nullptr);
            if (!target) return "dangling reference '" + r.path + "'";
            *reinterpret_cast<HandleId*>(r.target) = target->handle();
        }
    } catch (const DataError& e) {
        // A bad value is returned as text like the other failures, so one wrong line does not end
        // the run.
        return e.what();
    }
    return {};
}

}  // namespace kv
