// The cross-promotion list the host hands over at start-up.
#include "fuzz/fuzz_world.h"
#include "game/services/more_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    fuzz::Quiet();
    std::string error;
    kv::ParseMoreApps(fuzz::Text(data, size), &error);
    return 0;
}
