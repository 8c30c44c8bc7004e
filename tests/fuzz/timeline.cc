// An input timeline parsed and played on the lab scene for up to 60 steps.
#include <sstream>

#include "engine/core/input_state.h"
#include "engine/headless/input_timeline.h"
#include "engine/scene/data_error.h"
#include "fuzz/fuzz_world.h"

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
        rt.world->LoadSceneNow("lab");
        const int last = std::min(timeline.LastStep(), 60);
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
