#include "engine/app/frontend_options.h"

#include <cstdlib>

namespace kv {
namespace {
bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (*end || v < 0 || v > 1000000000L) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

const char* FrontendUsage() {
    return "usage: kavelor [--scene NAME] [--windowed | --fullscreen] [--mute] [--size WxH]\n"
           "               [--save-dir DIR] [--data-dir DIR] [--software]\n"
           "               [--frames N [--screenshot FILE.png]] [--input FILE]\n"
           "       kavelor --headless ...   (see kavelor --headless --help)\n"
           "  --frames N       render N frames, then quit (with --screenshot: write the last one)\n"
           "  --input FILE     replay a recorded input timeline at 0.02 s a frame\n"
           "keys: space/w/up jump, a/d or arrows run, j shuriken, k dash, l disguise,\n"
           "      h hold to place a checkpoint, escape/p pause, F11 or Alt+Enter fullscreen,\n"
           "      F12 screenshot into the save directory\n"
           "exit codes: 0 success, 2 usage error, 3 data error, 4 no display";
}

std::string ParseFrontendOptions(int argc, char** argv, FrontendOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return "--scene needs a name";
        } else if (a == "--windowed") {
            o.fullscreen = false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--software") {
            o.software = true;
        } else if (a == "--save-dir") {
            if (!value(v)) return "--save-dir needs a directory";
            o.saveDir = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return "--data-dir needs a directory";
            o.dataDir = v;
        } else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, o.frames) || o.frames < 1)
                return "--frames needs a positive integer";
        } else if (a == "--input") {
            if (!value(v) || v.empty()) return "--input needs a file";
            o.input = v;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return "--screenshot needs a file";
            o.screenshot = v;
        } else if (a == "--size") {
            if (!value(v)) return "--size needs WxH";
            const auto x = v.find('x');
            if (x == std::string::npos || !ParseInt(v.substr(0, x), o.width) ||
                !ParseInt(v.substr(x + 1), o.height) || o.width < 320 || o.height < 180 ||
                o.width > 16384 || o.height > 16384)
                return "--size needs WxH, at least 320x180";
        } else {
            return "unknown argument '" + a + "'";
        }
    }
    if (o.screenshot && o.frames < 0) o.frames = 1;
    return {};
}

}  // namespace kv
