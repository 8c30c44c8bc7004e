#pragma once
// Runtime state of one Animator: its controller, parameter values, the state
// playing and how far into it. Advanced by the AnimationSystem.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/controller.h"
#include "platform/handle.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace kv::anim {

struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;  // bools and triggers
};

struct AnimatorState {
    std::shared_ptr<const Controller> ctrl;  // null: inert (no or broken controller)
    std::string boundName;                   // the controller name ctrl was loaded for
    std::vector<ParamValue> params;
    int state = -1;
    double time = 0;          // seconds into the state, speeds applied; grows without bound
    bool justEntered = true;  // the next advance includes events at time 0
    uint64_t generation = 0;  // bumped on every state change (events may cause one)
    uint64_t paramStamp = 0;  // bumped on every parameter write through the animator
    // The state (by generation) and parameters with which no way out passed,
    // when every way out of the state waits on parameters only: until one is
    // written no transition can pass, so none is looked for.
    uint64_t quietGeneration = ~uint64_t{0};
    uint64_t quietStamp = 0;
    bool registered = false;
    bool bound = false;              // Bind() has run for boundName
    std::vector<ObjectRef> targets;  // per track of the current clip; null = not found
    /// What each target draws with, found once when the state is entered
    /// rather than searched for on every frame.
    struct Parts {
        Ref<SpriteRenderer> sprite;
        Ref<Image> image;
        Ref<Text> text;
        Ref<TextMesh> mesh;
    };
    std::vector<Parts> parts;  // parallel to targets
    bool inWorld = true;       // no interface widget among the targets
    /// Off screen in a state that can only let its time run (a looping clip
    /// of sprites and colours, no events, no way out): the animator is off the
    /// system's stepped list until it comes into view, then catches up the
    /// time since it fell asleep (`owed`, taken on its first step back).
    bool asleep = false;
    bool catchUp = false;  // woken: the next step is `owed`
    double owed = 0;
    double sleptAt = 0;   // the system's clock when it fell asleep
    uint64_t seq = 0;     // registration order, kept by the stepped list
    uint64_t sleeps = 0;  // bumped at each sleep: marks the current sleeper entry
    int sleepColumn = 0;  // the system's column holding that entry
    bool listed = false;  // on the stepped list
};

}  // namespace kv::anim
