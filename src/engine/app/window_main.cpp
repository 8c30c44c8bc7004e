#include <cstdio>

#include "engine/app/window_main.h"

namespace kv {
// Replaced by the SDL front-end; until then the game runs headless only.
int RunWindowed(int, char**) {
    std::fprintf(stderr, "kavelor: the window front-end is not built yet; use --headless\n");
    return 4;
}
}  // namespace kv
