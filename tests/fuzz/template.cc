// A template (as a scene's inline template) instantiated by the builder twice,
// once with instance overrides, then a few frames of it.
#include "engine/scene/data_error.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    Runtime& rt = fuzz::TheRuntime();
    const std::string scene = R"({"templates": {"Fuzzed": )" + std::string(fuzz::Text(data, size)) +
                              R"(}, "objects": [{"template": "Fuzzed"},
        {"template": "Fuzzed", "name": "Second", "position": [3, 1], "active": false}]})";
    fuzz::WriteFile(fuzz::DataDir() / "scenes" / "fuzzed.json", scene);
    try {
        rt.world->LoadSceneNow("fuzzed");
        for (int i = 0; i < 3; ++i) rt.world->Tick(0.02);
    } catch (const DataError&) {
    }
    fuzz::EndInput();
    return 0;
}
