/*
 * Hands out the paths that the build sets as macros, one per function.
 */
#include "support/build_paths.h"

namespace kv::test {
const char* BuildBinaryPath() {
    return KV_BUILD_BINARY_PATH;
}
const char* SourceDataDirPath() {
    return KV_BUILD_DATA_DIR_PATH;
}
const char* TestDirPath() {
    return KV_BUILD_TEST_DIR_PATH;
}
}  // namespace kv::test
