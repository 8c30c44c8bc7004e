// kavelor: the game in a window, or headless for tests and tools.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/app/window_main.h"
#include "engine/headless/runner.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kavelor %s\n", KV_VERSION);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0) return kv::RunHeadless(argc, argv);
    return kv::RunWindowed(argc, argv);
}
