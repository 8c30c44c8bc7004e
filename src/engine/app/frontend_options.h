#pragma once
// Command line of the window build.
#include <optional>
#include <string>

namespace kv {

struct FrontendOptions {
    std::string scene;               // empty: the first scene of the scene list
    std::optional<bool> fullscreen;  // --fullscreen / --windowed; else the saved setting
    bool mute = false;
    std::optional<std::string> saveDir, dataDir;
    int frames = -1;                        // stop after this many frames (-1: run until quit)
    std::optional<std::string> screenshot;  // PNG written after the last frame
    std::optional<std::string> input;       // a recorded timeline played at 0.02 s a frame
    std::optional<std::string> record;      // write the player's input as a timeline
    int width = 0, height = 0;              // --size WxH; 0: the saved size
    bool software = false;
    bool verbose = false;  // info lines on the console too, not only in the log file
    bool help = false;
};

/// Parses argv; returns an error text, empty when the arguments are usable.
std::string ParseFrontendOptions(int argc, char** argv, FrontendOptions& o);
const char* FrontendUsage();

}  // namespace kv
