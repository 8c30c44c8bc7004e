// A scene file through the catalog and the builder, then a few frames of it.
#include "engine/scene/data_error.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    Runtime& rt = fuzz::TheRuntime();
    fuzz::WriteFile(fuzz::DataDir() / "scenes" / "fuzzed.json", fuzz::Text(data, size));
    try {
        rt.world->LoadSceneNow("fuzzed");
        for (int i = 0; i < 3; ++i) rt.world->Tick(0.02);
    } catch (const DataError&) {
    }
    fuzz::EndInput();
    return 0;
}
