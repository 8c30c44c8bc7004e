// An input timeline parsed and played on a small scene of its own
// (tests/fuzz/scenes/fuzz_timeline.json): the ninja, ground and a wall, a
// trigger, a checkpoint, a coin, a soldier, the event log, a camera, the
// shuriken pool and the HUD's touch and pause buttons, which is what a
// timeline's keys, pad inputs, pointers, taps, calls and sets address. The shipped scenes are not
// there: a `load` finds this scene (a reload) or the empty one, and any other name fails as an
// unknown scene. Building the shipped scenes is the scene and Tiled
// targets' part; here it would be most of every input's time.
// Each input plays at most kMaxSteps steps (1.2 s of game): enough to reach
// the trigger, the coin and the soldier; a longer run mostly repeats the
// same physics on the same objects.
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/core/input_state.h"
#include "engine/headless/input_timeline.h"
#include "engine/scene/data_error.h"
#include "fuzz/fuzz_world.h"

namespace {
constexpr int kMaxSteps = 60;
constexpr const char* kScene = "fuzz_timeline";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace kv;
    fuzz::OnlyOwnScenes();
    fuzz::WarmUp();
    Runtime& rt = fuzz::TheRuntime();
    // A scene that stopped loading (a template renamed, a field gone) would
    // leave every input testing nothing: refuse to start instead.
    try {
        rt.world->LoadSceneNow(kScene);
    } catch (const DataError& e) {
        std::fprintf(stderr, "fuzz_timeline: scene '%s' does not load: %s\n", kScene, e.what());
        std::abort();
    }
    fuzz::EndInput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    Runtime& rt = fuzz::TheRuntime();
    std::istringstream in{std::string(fuzz::Text(data, size))};
    InputTimeline timeline;
    try {
        timeline = InputTimeline::Parse(in, "fuzzed.input");
    } catch (const std::runtime_error&) {
        return 0;
    }
    try {
        rt.world->LoadSceneNow(kScene);
        const int last = std::min(timeline.LastStep(), kMaxSteps);
        for (int step = 0; step <= last; ++step) {
            if (auto* acts = timeline.At(step))
                for (auto& a : *acts) ApplyAction(a);
            rt.world->Tick(0.02);
            InputState::EndFrame();
        }
    } catch (const DataError&) {
    }
    fuzz::EndInput();
    return 0;
}
