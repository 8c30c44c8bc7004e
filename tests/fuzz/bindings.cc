// A bindings.json over the shipped defaults, the way the loader reads the
// player's file (which turns any exception into "file not used").
#include "engine/input/bindings.h"

#include <stdexcept>

#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    fuzz::Quiet();
    static const input::Bindings defaults = input::DefaultBindings();
    const auto doc = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    try {
        const input::Bindings b = input::ParseBindings(doc, defaults);
        input::ParseBindings(input::BindingsToJson(b));  // what is written back reads again
    } catch (const std::runtime_error&) {
    }
    return 0;
}
