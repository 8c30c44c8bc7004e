// render_audio: writes catalogue clips to WAV files and prints their levels,
// so generated sounds can be inspected without a speaker.
//
//   render_audio --list
//   render_audio [--music-dir DIR] [--out DIR] [--stats] (--all | NAME...)
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/clip_stats.h"
#include "engine/audio/sound_bank.h"
#include "engine/audio/wav.h"

namespace {

// Returns 2 so a caller can tell bad arguments from the 1 that main returns when a clip fails.
int Usage() {
    std::fprintf(stderr,
                 "usage: render_audio --list\n"
                 "       render_audio [--music-dir DIR] [--out DIR] [--stats] (--all | NAME...)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir = ".";
    std::string musicDir = kv::SoundBank::DefaultMusicDir();
    bool all = false, stats = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Acts as soon as it is reached, so later arguments are not checked and no directory is
        // made.
        if (a == "--list") {
            for (const kv::ClipInfo& c : kv::SoundBank::Catalogue())
                std::printf("%-22s %s\n", std::string(c.name).c_str(),
                            std::string(c.description).c_str());
            return 0;
        } else if (a == "--all") {
            all = true;
        } else if (a == "--stats") {
            stats = true;
        } else if ((a == "--out" || a == "--music-dir") && i + 1 < argc) {
            (a == "--out" ? outDir : musicDir) = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            // Also reached by --out or --music-dir as the last argument, since they then have no
            // value to take.
            return Usage();
        } else {
            names.push_back(a);
        }
    }
    if (all)
        for (std::string_view n : kv::SoundBank::Names()) names.emplace_back(n);
    if (names.empty()) return Usage();
    std::error_code ec;
    // With an error_code this call reports failure without throwing, and a directory that already
    // exists is no error.
    std::filesystem::create_directories(outDir, ec);
    kv::SoundBank bank(musicDir);
    int failures = 0;
    if (stats)
        std::printf("%-22s %7s %7s %7s %8s %6s %9s\n", "clip", "seconds", "peak", "rms_db",
                    "centroid", "clip%", "seam");
    for (const std::string& name : names) {
        const kv::PcmClip* clip = bank.Get(name);
        // A name that yields no clip counts as a failure but does not stop the names after it.
        if (!clip) {
            ++failures;
            continue;
        }
        if (!kv::WriteWav(*clip, outDir + "/" + name + ".wav")) ++failures;
        if (stats) {
            // The level is 20 * log10(rms), so 0.5 prints as -6.0. The floor of 1e-9 makes pure
            // silence print as -180.0 instead of minus infinity.
            const kv::ClipStats s = kv::MeasureClip(*clip);
            std::printf("%-22s %7.3f %7.3f %7.1f %8.0f %6.3f %9.4f\n", name.c_str(), s.seconds,
                        s.peak, 20.0 * std::log10(std::max(s.rms, 1e-9)), s.centroidHz,
                        100.0 * s.clippedFraction, s.seamJump);
        }
        // The clip pointer came from the bank, so the release waits until the file and the
        // measurements are finished.
        bank.Release(name);
    }
    return failures == 0 ? 0 : 1;
}
