// Rendering the longest, fullest song a text may ask for: time, and the peak
// memory the render takes on top of what the process held before it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/audio/music/song.h"
#include "engine/audio/music/song_render.h"

namespace {

// 16 tracks, every one sending to the reverb and the echo, 296 s of music.
std::string LongestSong() {
    const char* voices[] = {"pluck",      "flute", "pad", "pluck",
                            "shakuhachi", "drone", "pad", "flute"};
    std::string text = "tempo 120\nscale C4 major\nbar 16\nloop on\nreverb 0.3 0.7\necho 3 0.3\n";
    std::string section = "section A\n";
    for (int t = 0; t < 16; ++t) {
        const std::string name = "t" + std::to_string(t);
        text += "track " + name + " " + voices[t % 8] + " vol 0.2 reverb 0.3 echo 0.2\n";
        text += "pattern " + name + " a 0 2 4 2 0 . 4 - 2 . 0 - 4 2 0 .\n";
        section += "  " + name + " a\n";
    }
    text += section + "end\nplay";
    for (int i = 0; i < 148; ++i) text += " A";  // 2 s a bar at 120 bpm
    return text + "\n";
}

long MaxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_RenderLongestSong(benchmark::State& state) {
    const kv::music::SongParse parse = kv::music::ParseSong(LongestSong(), "longest");
    if (!parse.song) {
        state.SkipWithError(parse.error.c_str());
        return;
    }
    double peakMb = 0, clipMb = 0;
    for (auto _ : state) {
        // In a child of its own, so the peak is this render's alone.
        int pipeFd[2];
        if (pipe(pipeFd) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFd[0]);
            const long before = MaxRssKb();
            const kv::PcmClip clip = kv::music::RenderSong(*parse.song);
            const double result[2] = {(MaxRssKb() - before) / 1024.0,
                                      clip.samples.size() * 2 / 1048576.0};
            const bool sent = write(pipeFd[1], result, sizeof result) == sizeof result;
            _exit(sent ? 0 : 1);
        }
        close(pipeFd[1]);
        double result[2] = {0, 0};
        const bool got = read(pipeFd[0], result, sizeof result) == sizeof result;
        close(pipeFd[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("render child failed");
            return;
        }
        peakMb = result[0];
        clipMb = result[1];
    }
    state.counters["peak_MB"] = peakMb;
    state.counters["clip_MB"] = clipMb;
}
BENCHMARK(BM_RenderLongestSong)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
