#pragma once
// Where this build's game binary, data and test files are. They are answered
// by one object file, so every other test file compiles the same in any
// checkout and compiled objects can be shared between work trees.
namespace kv::test {
const char* BuildBinaryPath();
const char* SourceDataDirPath();
const char* TestDirPath();
}  // namespace kv::test
