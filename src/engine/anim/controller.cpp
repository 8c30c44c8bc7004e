/*
 * Turns JSON into clips and controllers that are shared as const, checking everything on the way
 * and throwing a DataError at the first fault. ParseController reads parameters, inline clips,
 * states and transitions in that order, because each section refers to earlier ones by name and
 * stores the index or pointer found. ParseClip serves inline clips and can be called by itself,
 * while clips defined elsewhere come through the ClipLoader. FindParam and FindState resolve names
 * during parsing and again for the Animator at run time. Since an exception leaves no result,
 * callers never receive a half-built object.
 */
#include "engine/anim/controller.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/data_error.h"

namespace kv::anim {
namespace {

using nlohmann::json;

// Callers extend `where` as they descend, giving paths such as "file: clip
// 'run'.tracks[1].color[0]". Being noreturn, it lets them carry on below a failed check without an
// else.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw DataError(where + ": " + what);
}

float Number(const json& v, const std::string& where) {
    if (!v.is_number()) Fail(where, "expected a number, got " + std::string(v.type_name()));
    double d = v.get<double>();
    if (!std::isfinite(d)) Fail(where, "expected a finite number");
    return static_cast<float>(d);
}

Vec3 ParseVec(const json& v, const std::string& where) {
    if (v.is_number()) return {Number(v, where), 0, 0};
    if (!v.is_array() || v.size() < 2 || v.size() > 3) Fail(where, "expected [x, y] or [x, y, z]");
    // The size test comes before the read because indexing a const json array past its end is
    // undefined. With two entries z is 0.
    return {Number(v[0], where), Number(v[1], where), v.size() > 2 ? Number(v[2], where) : 0.0f};
}

// Returns -1 for anything that is not a hex digit; callers must test before combining digits.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes a hex string, with or without '#', or an array. "#FF8000" gives (1, 128/255, 0, 1): three
// pairs are read and alpha keeps its initial 1. Array components are used as they stand, neither
// divided by 255 nor clamped.
Color ParseColorValue(const json& v, const std::string& where) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) Fail(where, "expected \"#RRGGBB[AA]\"");
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int hi = Hex(s[2 * i]), lo = Hex(s[2 * i + 1]);
            if (hi < 0 || lo < 0) Fail(where, "bad hex digit in colour");
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {c[0], c[1], c[2], c[3]};
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4)
        Fail(where, "expected a colour [r, g, b(, a)]");
    return {Number(v[0], where), Number(v[1], where), Number(v[2], where),
            v.size() > 3 ? Number(v[3], where) : 1.0f};
}

/// Keys are [[time, value], ...] with times ascending.
template <class V, class F>
std::vector<Key<V>> ParseKeys(const json& arr, const std::string& where, F parseValue) {
    // Refusing an empty list lets an empty key vector in a Track mean that the property was not
    // given.
    if (!arr.is_array() || arr.empty()) Fail(where, "expected a non-empty list of [time, value]");
    std::vector<Key<V>> keys;
    // Below every accepted time, so the first key always passes the order check.
    float last = -1;
    for (size_t i = 0; i < arr.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const json& k = arr[i];
        if (!k.is_array() || k.size() != 2) Fail(at, "expected [time, value]");
        float t = Number(k[0], at);
        if (t < 0) Fail(at, "key time must not be negative");
        // Only a step backwards is refused: two keys may share a time and keep their listed order.
        if (t < last) Fail(at, "key times must ascend");
        last = t;
        keys.push_back({t, parseValue(k[1], at)});
    }
    return keys;
}

// String and Bool take (value, where) so that they can be handed to ParseKeys as the value parser.
std::string String(const json& v, const std::string& where) {
    if (!v.is_string()) Fail(where, "expected a string");
    return v.get<std::string>();
}

bool Bool(const json& v, const std::string& where) {
    if (!v.is_boolean()) Fail(where, "expected true or false");
    return v.get<bool>();
}

// Optional members are looked up by name, so without this a misspelt key would be silently
// ignored. The caller must already have checked that `j` is an object.
void CheckKeys(const json& j, const std::string& where,
               std::initializer_list<const char*> allowed) {
    for (auto& item : j.items()) {
        const std::string& k = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }))
            Fail(where, "unknown key '" + k + "'");
    }
}

// Each member is optional; a property that is absent keeps an empty key list, and a missing path
// keeps the Track's initial one.
Track ParseTrack(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a track must be an object");
    CheckKeys(j, where, {"path", "sprite", "active", "color", "position", "scale", "rotation"});
    Track t;
    if (j.contains("path")) t.path = String(j["path"], where + ".path");
    if (j.contains("sprite"))
        t.sprite = ParseKeys<std::string>(j["sprite"], where + ".sprite", String);
    if (j.contains("active")) t.active = ParseKeys<bool>(j["active"], where + ".active", Bool);
    if (j.contains("color"))
        t.color = ParseKeys<Color>(j["color"], where + ".color", ParseColorValue);
    if (j.contains("position"))
        t.position = ParseKeys<Vec3>(j["position"], where + ".position", ParseVec);
    if (j.contains("scale")) t.scale = ParseKeys<Vec3>(j["scale"], where + ".scale", ParseVec);
    if (j.contains("rotation")) {
        // A bare number turns about z, the only axis that matters in 2D.
        t.rotation = ParseKeys<Vec3>(j["rotation"], where + ".rotation",
                                     [](const json& v, const std::string& at) {
                                         // ParseVec would put a bare number on x. Here 90 becomes
                                         // (0, 0, 90), while arrays still give all their axes.
                                         if (v.is_number()) return Vec3{0, 0, Number(v, at)};
                                         return ParseVec(v, at);
                                     });
    }
    return t;
}

template <class V>
float LastTime(const std::vector<Key<V>>& keys) {
    // ParseKeys keeps times ascending, so the last key is the latest. No keys count as 0, which
    // cannot raise the maximum taken by ParseClip.
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

// Returns the index of the exact, case-sensitive match, or -1. The index also fits the Animator's
// own value list, which is built in the same order.
int Controller::FindParam(std::string_view n) const {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == n) return static_cast<int>(i);
    return -1;
}

// Also runs on a controller still being built, where it sees only the states added so far; the
// duplicate check in ParseController depends on that.
int Controller::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// Accepts the frames shorthand, full tracks, or both, in which case the shorthand track comes
// first.
std::shared_ptr<const Clip> ParseClip(const json& j, const std::string& name,
                                      const std::string& file) {
    const std::string where = file + ": clip '" + name + "'";
    if (!j.is_object()) Fail(where, "a clip must be a JSON object");
    CheckKeys(j, where, {"length", "loop", "fps", "frames", "path", "tracks", "events"});
    auto clip = std::make_shared<Clip>();
    clip->name = name;
    if (j.contains("loop")) clip->loop = Bool(j["loop"], where + ".loop");

    // The latest time that any frame, key or event needs; it sets the length when none is given
    // and is checked against it otherwise.
    float end = 0;
    if (j.contains("frames")) {
        // Shorthand: evenly spaced sprite frames on one object.
        const json& frames = j["frames"];
        if (!frames.is_array() || frames.empty())
            Fail(where + ".frames", "expected a list of sprite names");
        if (!j.contains("fps")) Fail(where, "\"frames\" needs \"fps\"");
        float fps = Number(j["fps"], where + ".fps");
        if (fps <= 0) Fail(where + ".fps", "must be positive");
        Track t;
        if (j.contains("path")) t.path = String(j["path"], where + ".path");
        for (size_t i = 0; i < frames.size(); ++i)
            t.sprite.push_back({static_cast<float>(i) / fps,
                                String(frames[i], where + ".frames[" + std::to_string(i) + "]")});
        // Counts the last frame's own duration. Four frames at 10 fps have keys at 0, 0.1, 0.2 and
        // 0.3 but end at 0.4; ending at the last key would leave the fourth no time on screen.
        end = static_cast<float>(frames.size()) / fps;
        clip->tracks.push_back(std::move(t));
    } else if (j.contains("fps") || j.contains("path")) {
        // CheckKeys lets these two through for the shorthand's sake, so without \"frames\" they
        // would be dropped unnoticed.
        Fail(where, "\"fps\" and \"path\" belong with \"frames\"");
    }
    if (j.contains("tracks")) {
        const json& tracks = j["tracks"];
        if (!tracks.is_array()) Fail(where + ".tracks", "expected a list");
        for (size_t i = 0; i < tracks.size(); ++i) {
            Track t = ParseTrack(tracks[i], where + ".tracks[" + std::to_string(i) + "]");
            // Tracks end at their last key, with no extra frame as in the shorthand: sprite keys
            // at 0, 0.1, 0.2 and 0.3 give 0.3 unless \"length\" says more.
            end = std::max({end, LastTime(t.sprite), LastTime(t.active), LastTime(t.color),
                            LastTime(t.position), LastTime(t.scale), LastTime(t.rotation)});
            clip->tracks.push_back(std::move(t));
        }
    }
    if (j.contains("events")) {
        const json& events = j["events"];
        if (!events.is_array()) Fail(where + ".events", "expected a list");
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string at = where + ".events[" + std::to_string(i) + "]";
            const json& e = events[i];
            if (!e.is_object()) Fail(at, "an event must be an object");
            CheckKeys(e, at, {"time", "function", "int", "float", "string"});
            Event ev;
            if (!e.contains("time") || !e.contains("function"))
                Fail(at, "needs \"time\" and \"function\"");
            ev.time = Number(e["time"], at + ".time");
            if (ev.time < 0) Fail(at, "time must not be negative");
            ev.function = String(e["function"], at + ".function");
            if (ev.function.empty()) Fail(at, "empty function name");
            // The event holds a single `arg`, so a second argument would overwrite the first; the
            // count turns that into an error.
            int args = 0;
            if (e.contains("int")) {
                // A value written as 2.0 is refused too, since the JSON library stores it as a
                // float.
                if (!e["int"].is_number_integer()) Fail(at + ".int", "expected a whole number");
                ev.arg = e["int"].get<int>();
                ++args;
            }
            if (e.contains("float")) {
                ev.arg = Number(e["float"], at + ".float");
                ++args;
            }
            if (e.contains("string")) {
                ev.arg = String(e["string"], at + ".string");
                ++args;
            }
            if (args > 1) Fail(at, "an event carries at most one argument");
            end = std::max(end, ev.time);
            clip->events.push_back(std::move(ev));
        }
        // Unlike keys, events may be listed in any order. The stable sort keeps those with equal
        // times in the order of the file.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
    }
    if (j.contains("length")) {
        clip->length = Number(j["length"], where + ".length");
        if (clip->length <= 0) Fail(where + ".length", "must be positive");
        // The slack absorbs float rounding in times such as i / fps. Four frames at 10 fps need
        // 0.4: a length of 0.3 fails and 0.5 passes.
        if (end > clip->length + 1e-6f) Fail(where, "keys or events lie beyond \"length\"");
    } else {
        // A single pose (one key at 0) still needs a length to loop over.
        clip->length = end > 0 ? end : 1.0f / 60.0f;
    }
    return clip;
}

namespace {

// Takes the short form "float" or the long form {"type": "float", "default": 1.5}.
Parameter ParseParameter(const std::string& pname, const json& v, const std::string& where) {
    Parameter p;
    p.name = pname;
    std::string type;
    // Points into `v` and stays null when no default is given, which leaves the Parameter's
    // initial value in place.
    const json* def = nullptr;
    if (v.is_string()) {
        type = v.get<std::string>();
    } else if (v.is_object()) {
        CheckKeys(v, where, {"type", "default"});
        if (!v.contains("type")) Fail(where, "needs \"type\"");
        type = String(v["type"], where + ".type");
        if (v.contains("default")) def = &v["default"];
    } else {
        Fail(where, "expected a type name or {\"type\", \"default\"}");
    }
    if (type == "bool") {
        p.kind = ParamKind::Bool;
        if (def) p.defaultBool = Bool(*def, where + ".default");
    } else if (type == "float") {
        p.kind = ParamKind::Float;
        if (def) p.defaultFloat = Number(*def, where + ".default");
    } else if (type == "int") {
        p.kind = ParamKind::Int;
        if (def) {
            // Checked apart from Number, which would let 1.5 through for get<int> to cut down to
            // 1.
            if (!def->is_number_integer()) Fail(where + ".default", "expected a whole number");
            p.defaultInt = def->get<int>();
        }
    } else if (type == "trigger") {
        p.kind = ParamKind::Trigger;
        if (def) Fail(where, "a trigger has no default");
    } else {
        Fail(where, "unknown parameter type '" + type + "' (bool, float, int or trigger)");
    }
    return p;
}

// The number of entries picks the form: ["jump"], ["grounded", false] or ["speed", ">", 0.1]. The
// name is stored as an index into c.params, so the parameters must be complete and must not be
// reordered afterwards.
Condition ParseCondition(const Controller& c, const json& j, const std::string& where) {
    if (!j.is_array() || j.empty() || j.size() > 3)
        Fail(where, "expected [param], [param, bool] or [param, op, value]");
    const std::string pname = String(j[0], where);
    Condition cond;
    cond.param = c.FindParam(pname);
    if (cond.param < 0) Fail(where, "unknown parameter '" + pname + "'");
    const ParamKind kind = c.params[cond.param].kind;
    if (j.size() == 1) {
        // The one-entry form fits kinds kept as a flag; a number has no truth value here and must
        // be compared.
        if (kind != ParamKind::Trigger && kind != ParamKind::Bool)
            Fail(where, "'" + pname + "' needs a comparison");
        cond.op = CondOp::IsTrue;
    } else if (j.size() == 2) {
        // A trigger can only be waited for, so ["jump", false] is refused.
        if (kind != ParamKind::Bool) Fail(where, "only a bool is compared with true or false");
        cond.op = Bool(j[1], where) ? CondOp::IsTrue : CondOp::IsFalse;
    } else {
        if (kind != ParamKind::Float && kind != ParamKind::Int)
            Fail(where, "'" + pname + "' is not a number parameter");
        const std::string op = String(j[1], where);
        cond.threshold = Number(j[2], where);
        // Equality is offered for ints only, as floats that went through arithmetic seldom match a
        // threshold exactly.
        if (op == ">")
            cond.op = CondOp::Greater;
        else if (op == "<")
            cond.op = CondOp::Less;
        else if (op == "==" && kind == ParamKind::Int)
            cond.op = CondOp::Equals;
        else if (op == "!=" && kind == ParamKind::Int)
            cond.op = CondOp::NotEqual;
        else
            Fail(where, "operator '" + op + "' (floats: > <; ints: > < == !=)");
    }
    return cond;
}

}  // namespace

std::shared_ptr<const Controller> ParseController(const json& j, const std::string& name,
                                                  const std::string& file,
                                                  const ClipLoader& clips) {
    const std::string where = file + ": controller '" + name + "'";
    if (!j.is_object()) Fail(where, "a controller must be a JSON object");
    CheckKeys(j, where, {"parameters", "clips", "states", "default", "transitions"});
    auto c = std::make_shared<Controller>();
    c->name = name;

    if (j.contains("parameters")) {
        const json& ps = j["parameters"];
        if (!ps.is_object()) Fail(where + ".parameters", "expected {\"name\": \"type\", ...}");
        // nlohmann::json keeps object members sorted by key, so parameter indices follow the names
        // and not the order in the file. Adding a parameter can shift the others; look them up by
        // name.
        for (auto& [pname, v] : ps.items())
            c->params.push_back(ParseParameter(pname, v, where + ".parameters." + pname));
    }

    // Every inline clip is parsed, used or not, so a fault in an unused one still rejects the
    // controller. States naming the same clip share one object.
    std::map<std::string, std::shared_ptr<const Clip>> inlineClips;
    if (j.contains("clips")) {
        if (!j["clips"].is_object()) Fail(where + ".clips", "expected {\"name\": {clip}, ...}");
        for (auto& [cname, cj] : j["clips"].items())
            inlineClips[cname] = ParseClip(cj, cname, file);
    }

    // Animator::Bind enters the default state at once, so there must be at least one.
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
        Fail(where, "needs a non-empty list \"states\"");
    const json& states = j["states"];
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = where + ".states[" + std::to_string(i) + "]";
        const json& s = states[i];
        if (!s.is_object()) Fail(at, "a state must be an object");
        CheckKeys(s, at, {"name", "clip", "speed", "speedParameter"});
        State st;
        if (!s.contains("name")) Fail(at, "needs \"name\"");
        st.name = String(s["name"], at + ".name");
        // FindState returns the first match, so a second state of the same name could never be
        // reached by name.
        if (c->FindState(st.name) >= 0) Fail(at, "duplicate state '" + st.name + "'");
        if (!s.contains("clip")) Fail(at, "needs \"clip\"");
        const json& cl = s["clip"];
        if (cl.is_object()) {
            // A clip written inside a state has no name of its own and takes the state's, which
            // then appears in error messages.
            st.clip = ParseClip(cl, st.name, file);
        } else {
            const std::string cname = String(cl, at + ".clip");
            auto it = inlineClips.find(cname);
            // The controller's own clips win over the loader's, which is asked only for names not
            // defined here.
            st.clip = it != inlineClips.end() ? it->second : clips(cname);
        }
        if (s.contains("speed")) st.speed = Number(s["speed"], at + ".speed");
        if (st.speed < 0) Fail(at + ".speed", "must not be negative");
        if (s.contains("speedParameter")) {
            const std::string p = String(s["speedParameter"], at + ".speedParameter");
            st.speedParam = c->FindParam(p);
            // The -1 test must come first, as it guards the index into params.
            if (st.speedParam < 0 || c->params[st.speedParam].kind != ParamKind::Float)
                Fail(at + ".speedParameter", "'" + p + "' is not a float parameter");
        }
        c->states.push_back(std::move(st));
    }
    // One list per state, sized once all states are known, so that a state's index is also valid
    // here.
    c->fromState.resize(c->states.size());

    if (j.contains("default")) {
        const std::string d = String(j["default"], where + ".default");
        c->defaultState = c->FindState(d);
        if (c->defaultState < 0) Fail(where + ".default", "unknown state '" + d + "'");
    }

    if (j.contains("transitions")) {
        const json& ts = j["transitions"];
        if (!ts.is_array()) Fail(where + ".transitions", "expected a list");
        for (size_t i = 0; i < ts.size(); ++i) {
            const std::string at = where + ".transitions[" + std::to_string(i) + "]";
            const json& t = ts[i];
            if (!t.is_object()) Fail(at, "a transition must be an object");
            CheckKeys(t, at, {"from", "to", "when", "exitTime", "canTransitionToSelf"});
            Transition tr;
            if (!t.contains("from") || !t.contains("to")) Fail(at, "needs \"from\" and \"to\"");
            const std::string from = String(t["from"], at + ".from");
            // Tested before the state lookup, so "any" means the shared list even if a state bears
            // that name.
            if (from == "any") {
                tr.from = -1;
            } else {
                tr.from = c->FindState(from);
                if (tr.from < 0) Fail(at + ".from", "unknown state '" + from + "'");
            }
            const std::string to = String(t["to"], at + ".to");
            // All states exist by now, so a transition may lead to one listed later or back to its
            // own source.
            tr.to = c->FindState(to);
            if (tr.to < 0) Fail(at + ".to", "unknown state '" + to + "'");
            if (t.contains("when")) {
                if (!t["when"].is_array()) Fail(at + ".when", "expected a list of conditions");
                for (size_t k = 0; k < t["when"].size(); ++k)
                    tr.conditions.push_back(
                        ParseCondition(*c, t["when"][k], at + ".when[" + std::to_string(k) + "]"));
            }
            // An explicit null counts as absent. The separate flag is needed because 0 is a valid
            // exit time.
            if (t.contains("exitTime") && !t["exitTime"].is_null()) {
                tr.hasExitTime = true;
                tr.exitTime = Number(t["exitTime"], at + ".exitTime");
                if (tr.exitTime < 0) Fail(at + ".exitTime", "must not be negative");
            }
            if (t.contains("canTransitionToSelf"))
                tr.canTransitionToSelf =
                    Bool(t["canTransitionToSelf"], at + ".canTransitionToSelf");
            // With neither there would be nothing to wait for. An empty \"when\" list counts as no
            // conditions.
            if (tr.conditions.empty() && !tr.hasExitTime)
                Fail(at, "a transition needs conditions (\"when\") or an \"exitTime\"");
            // Sorted by source, keeping file order within each list. The index is read from `tr`
            // before push_back moves it, since std::move is only a cast.
            if (tr.from < 0)
                c->anyState.push_back(std::move(tr));
            else
                c->fromState[tr.from].push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace kv::anim
