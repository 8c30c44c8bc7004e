#pragma once
// build/kavelor --headless: runs a scene without window or audio device,
// one 0.02 s frame and one physics step per tick, and writes a trace.
namespace kv {

/// Exit codes: 0 success, 2 usage error, 3 data error.
int RunHeadless(int argc, char** argv);

}  // namespace kv
