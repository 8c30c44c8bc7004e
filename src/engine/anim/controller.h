#pragma once
// Immutable animation assets: clips (time lines of keys and events) and
// controllers (parameters, states, transitions). Parsed once from JSON and
// shared by every animator that names them; runtime state lives in
// AnimatorState. The JSON formats are described in docs/PRESENTATION.md.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace kv::anim {

template <class V>
struct Key {
    float time = 0;
    V value{};
};

/// Keys for one object of the animated hierarchy ("" is the animator's own).
struct Track {
    std::string path;
    std::vector<Key<std::string>> sprite;  // stepped
    std::vector<Key<bool>> active;         // stepped
    std::vector<Key<Color>> color;         // linear
    std::vector<Key<Vec3>> position;       // linear, local
    std::vector<Key<Vec3>> scale;          // linear, local
    std::vector<Key<Vec3>> rotation;       // linear, local Euler degrees
};

struct Event {
    float time = 0;
    std::string function;
    MessageArg arg;  // monostate, int, float or string
};

struct Clip {
    std::string name;
    float length = 0;  // seconds, > 0
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // sorted by time (stable)
};

enum class ParamKind { Bool, Float, Int, Trigger };

struct Parameter {
    std::string name;
    ParamKind kind = ParamKind::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class CondOp { IsTrue, IsFalse, Greater, Less, Equals, NotEqual };

struct Condition {
    int param = -1;
    CondOp op = CondOp::IsTrue;
    float threshold = 0;
};

struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;  // normalised time of the source state
    bool canTransitionToSelf = false;
};

struct State {
    std::string name;
    std::shared_ptr<const Clip> clip;
    float speed = 1;
    int speedParam = -1;  // float parameter multiplying the speed
};

struct Controller {
    std::string name;
    std::vector<Parameter> params;
    std::vector<State> states;
    int defaultState = 0;
    std::vector<Transition> anyState;                // checked first, in order
    std::vector<std::vector<Transition>> fromState;  // per state, in order

    int FindParam(std::string_view n) const;
    int FindState(std::string_view n) const;
};

/// Finds a clip that a controller names but does not define inline; throws
/// DataError when there is none.
using ClipLoader = std::function<std::shared_ptr<const Clip>(const std::string& name)>;

/// Parse errors throw DataError naming `file` and the offending entry.
std::shared_ptr<const Clip> ParseClip(const nlohmann::json& j, const std::string& name,
                                      const std::string& file);
std::shared_ptr<const Controller> ParseController(const nlohmann::json& j, const std::string& name,
                                                  const std::string& file, const ClipLoader& clips);

}  // namespace kv::anim
