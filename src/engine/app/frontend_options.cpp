/*
 * Turns the window build's argv into FrontendOptions and holds the usage text. CommandLine is
 * given a table of switches bound to the fields of o, so the defaults in the struct stand for
 * switches that were not given. Errors come back as text and an empty string means success. Help
 * is only flagged here; the caller prints the usage and quits.
 */
#include "engine/app/frontend_options.h"

#include "engine/runtime/command_line.h"

namespace kv {

const char* FrontendUsage() {
    // The exit codes on the last line repeat kUsage, kDataError and kNoDisplay in window_main.cpp
    // and have to change with them.
    return "usage: kavelor [--scene NAME] [--windowed | --fullscreen] [--mute] [--size WxH]\n"
           "               [--save-dir DIR] [--data-dir DIR] [--software] [--verbose]\n"
           "               [--frames N [--screenshot FILE.png]] [--input FILE] [--record FILE]\n"
           "       kavelor --headless ...   (see kavelor --headless --help)\n"
           "  --frames N       render N frames, then quit (with --screenshot: write the last one)\n"
           "  --input FILE     replay a recorded input timeline at 0.02 s a frame\n"
           "  --record FILE    write what you play as an input timeline (for --input);\n"
           "                   the game runs at fixed 0.02 s frames while recording\n"
           "  --verbose        print the log on the console too (it always goes to\n"
           "                   kavelor.log in the save directory)\n"
           "keys: space/w/up jump, a/d or arrows run, j shuriken, k dash, l disguise,\n"
           "      h hold to place a checkpoint, escape/p pause, F11 or Alt+Enter fullscreen,\n"
           "      F12 screenshot into the save directory\n"
           "exit codes: 0 success, 2 usage error, 3 data error, 4 no display";
}

std::string ParseFrontendOptions(int argc, char** argv, FrontendOptions& o) {
    CommandLine cl;
    // --windowed and --fullscreen write false and true to one optional, so the caller can tell
    // "not given" from false and fall back to the saved setting.
    cl.Flag("--help", o.help)
        .Flag("-h", o.help)
        .Text("--scene", o.scene, "a name")
        .Choice("--windowed", o.fullscreen, false)
        .Choice("--fullscreen", o.fullscreen, true)
        .Flag("--mute", o.mute)
        .Flag("--software", o.software)
        .Flag("--verbose", o.verbose)
        .Text("--save-dir", o.saveDir, "a directory")
        .Text("--data-dir", o.dataDir, "a directory")
        .Integer("--frames", o.frames, 1, static_cast<int>(kMaxRunFrames))
        .Text("--input", o.input, "a file")
        .Text("--record", o.record, "a file")
        .Text("--screenshot", o.screenshot, "a file")
        .Custom(
            "--size",
            [&o](const std::string& v) {
                // Splits at the first x: "1280x720" gives "1280" and "720". The size is stored
                // only after both halves pass their range, so a bad height leaves the width
                // untouched too.
                const auto x = v.find('x');
                long long w = 0, h = 0;
                if (x == std::string::npos || !ParseInteger(v.substr(0, x), 320, 16384, w) ||
                    !ParseInteger(v.substr(x + 1), 180, 16384, h))
                    return std::string("needs WxH, from 320x180 to 16384x16384, got '" + v + "'");
                // The upper bound of 16384 makes the narrowing to int lossless.
                o.width = static_cast<int>(w);
                o.height = static_cast<int>(h);
                return std::string();
            },
            "WxH");
    if (std::string err = cl.Parse(argc, argv); !err.empty()) return err;
    // Has to follow Parse, since the two switches may come in either order. --frames accepts 1 or
    // more, so a negative count means it was not given, and a lone --screenshot then renders one
    // frame and quits.
    if (o.screenshot && o.frames < 0) o.frames = 1;
    return {};
}

}  // namespace kv
