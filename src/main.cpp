// kavelor: the game in a window, or headless for tests and tools.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/app/window_main.h"
#include "engine/headless/check_data.h"
#include "engine/headless/runner.h"

#ifdef __ANDROID__
// SDL's Java activity starts the game through SDL_main; the host services
// are reached through the activity's JNI environment.
#include <SDL_main.h>

#include "engine/bridge/jni/jni_host_bridge.h"
#endif

int main(int argc, char** argv) {
#ifdef __ANDROID__
    kv::InstallAndroidHostBridge();
#endif
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kavelor %s\n", KV_VERSION);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check-data") == 0) return kv::RunCheckData(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0) return kv::RunHeadless(argc, argv);
    return kv::RunWindowed(argc, argv);
}
