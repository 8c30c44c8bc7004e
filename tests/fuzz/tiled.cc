// A Tiled map (.tmj) through the Tiled scene source and the builder, then a
// few frames of the level. Levels are built on the targets' own prelude
// (tests/fuzz/levels/prelude.json): the hub's event log, the camera and the
// ninja, which the map's properties and start point set, without the
// hub's sounds and HUD, the effects and the shuriken pool that every input
// would build the same.
#include "engine/scene/data_error.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kv::fuzz::UseOwnPrelude();
    kv::fuzz::WarmUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    Runtime& rt = fuzz::TheRuntime();
    fuzz::WriteFile(fuzz::DataDir() / "levels" / "fuzzed.tmj", fuzz::Text(data, size));
    try {
        rt.world->LoadSceneNow("fuzzed");
        for (int i = 0; i < 3; ++i) rt.world->Tick(0.02);
    } catch (const DataError&) {
    }
    fuzz::EndInput();
    return 0;
}
