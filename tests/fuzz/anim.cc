// An animation file read both as a controller (its clips from data/anim/clips)
// and as a clip.
#include "engine/anim/anim_library.h"
#include "engine/anim/controller.h"
#include "engine/scene/data_error.h"
#include "engine/scene/data_limits.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    fuzz::Quiet();
    nlohmann::json j;
    try {
        // Text rejected here leaves no document for either parser, so the input ends early.
        j = ParseDataJson(std::string(fuzz::Text(data, size)), "fuzzed.json");
    } catch (const DataError&) {
        return 0;
    }
    try {
        // Every clip name resolves to the same one-frame clip, so the result depends on the input
        // alone and not on clip files.
        anim::ParseController(j, "fuzzed", "fuzzed.json", [](const std::string& clip) {
            return anim::ParseClip(nlohmann::json::object({{"frames", {"ninja_idle"}}}), clip,
                                   "clip.json");
        });
    } catch (const DataError&) {
    }
    // A separate try, so that a document refused as a controller is still read as a clip.
    try {
        anim::ParseClip(j, "fuzzed", "fuzzed.json");
    } catch (const DataError&) {
    }
    return 0;
}
