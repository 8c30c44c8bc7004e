#include "engine/headless/input_timeline.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/core/input_state.h"
#include "engine/headless/watch.h"
#include "engine/scene/data_error.h"
#include "engine/scene/data_limits.h"
#include "engine/scene/field_codec.h"
#include "engine/scene/world.h"

namespace kv {
namespace {
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// '#' inside an action names a tag ("#Player"); a comment starts with a '#'
// at the start of the line, or after whitespace and followed by whitespace,
// another '#' or the end of the line.
std::string StripComment(const std::string& raw) {
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '#') continue;
        if (i == 0) return {};
        const bool afterSpace = raw[i - 1] == ' ' || raw[i - 1] == '\t';
        const bool beforeSpace = i + 1 >= raw.size() || raw[i + 1] == ' ' || raw[i + 1] == '#';
        if (afterSpace && beforeSpace) return raw.substr(0, i);
    }
    return raw;
}

bool FiniteFloat(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<float>());
}

// Every number of a position or vector as a finite float within `limit`.
bool Numbers(const nlohmann::json& v, size_t minN, size_t maxN, double limit) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) return false;
    for (auto& e : v)
        if (!FiniteFloat(e) || std::fabs(e.get<double>()) > limit) return false;
    return true;
}

// Text that is no number, vector, flag or string goes to the handler as it
// stands; the dispatcher refuses it when the handler takes something else.
MessageArg ArgFromText(const std::string& text) {
    if (text.empty()) return {};
    nlohmann::json v = ParseLooseValue(text);
    if (v.is_number_integer() && v.get<double>() >= -2147483648.0 &&
        v.get<double>() <= 2147483647.0)
        return static_cast<int>(v.get<double>());
    if (FiniteFloat(v)) return v.get<float>();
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
        auto fail = [&](const std::string& why) {
            throw std::runtime_error(fileName + ":" + std::to_string(lineNo) + ": " + why + ": " +
                                     Trim(raw));
        };
        long long step = -1;
        std::string verb;
        if (!(ls >> step) || step < 0 || step > 100000000) fail("expected a step number");
        if (!(ls >> verb)) fail("expected an action");
        TimelineAction a{};
        a.line = lineNo;
        std::string rest;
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
        } else if (verb == "call" || verb == "set") {
            const size_t sp = rest.find(' ');
            a.kind = verb == "call" ? TimelineAction::Kind::Call : TimelineAction::Kind::Set;
            a.target = rest.substr(0, sp);
            a.value = sp == std::string::npos ? "" : Trim(rest.substr(sp + 1));
            if (a.target.empty()) fail("expected a path");
            if (a.kind == TimelineAction::Kind::Set && a.value.empty()) fail("expected a value");
        } else if (verb == "load") {
            if (rest.empty()) fail("expected a scene name");
            a.kind = TimelineAction::Kind::Load;
            a.target = rest;
        } else {
            fail("unknown action '" + verb + "'");
        }
        t.actions_[static_cast<int>(step)].push_back(std::move(a));
    }
    return t;
}

const std::vector<TimelineAction>* InputTimeline::At(int step) const {
    auto it = actions_.find(step);
    return it == actions_.end() ? nullptr : &it->second;
}

std::string ApplyAction(const TimelineAction& a) {
    World* w = World::Current();
    switch (a.kind) {
        case TimelineAction::Kind::KeyDown:
            InputState::Press(a.target);
            return {};
        case TimelineAction::Kind::KeyUp:
            InputState::Release(a.target);
            return {};
        case TimelineAction::Kind::Load:
            w->RequestLoad(a.target);
            return {};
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
        Vec3 p = obj->transform().position();
        obj->transform().SetPosition(
            {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : p.z});
        return {};
    }
    const size_t dot2 = rest.find('.');
    if (dot2 == std::string::npos) return "path '" + a.target + "' needs Component.member";
    Component* c = FindComponentOn(obj, rest.substr(0, dot2));
    if (!c) return "'" + obj->name() + "' has no component " + rest.substr(0, dot2);
    const std::string member = rest.substr(dot2 + 1);
    if (a.kind == TimelineAction::Kind::Call) {
        if (!w->CallHandler(*c, member, ArgFromText(a.value)))
            return c->classInfo().name + " has no handler '" + member + "'";
        return {};
    }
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
        for (auto& r : reader.pending()) {
            GameObject* target = ResolveObjectPath(r.path, nullptr);
            if (!target) return "dangling reference '" + r.path + "'";
            *reinterpret_cast<HandleId*>(r.target) = target->handle();
        }
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

}  // namespace kv
