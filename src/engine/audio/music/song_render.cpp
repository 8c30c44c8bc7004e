/*
 * Runs a song through mixing and then mastering over one frame store, streaming the result to a
 * sink. The mix goes first because mastering needs the peak it returns. A failed store gets one
 * more full attempt in memory, while a refusal by the sink alone ends the render. The overload
 * returning a clip goes the same way, with a sink that collects the samples.
 */
#include "engine/audio/music/song_render.h"

#include <system_error>

#include "engine/audio/music/song_mix.h"
#include "engine/audio/synth/frame_store.h"

namespace kv::music {
namespace {

std::filesystem::path ScratchDir(const RenderOptions& options) {
    if (options.inMemory) return {};
    if (!options.scratchDir.empty()) return options.scratchDir;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    // Without a temporary directory the path is empty, the same result as for `inMemory`.
    return ec ? std::filesystem::path() : dir;
}

bool RenderWith(const Song& song, PcmSink& sink, const RenderOptions& options, bool& storeFailed) {
    synth::FrameStore store(MixFrames(song), ScratchDir(options));
    const float peak = MixSong(song, store, options.chunkFrames);
    const MasterSpec spec{.loop = song.loop,
                          .loopFrames = LoopFrames(song),
                          .mixPeak = peak,
                          .chunkFrames = options.chunkFrames};
    const bool ok = MasterSong(store, spec, sink);
    // Read after mastering, so a failure in either stage counts; the caller tells it from a
    // refusal by the sink.
    storeFailed = store.Failed();
    return ok;
}

class ClipSink : public PcmSink {
public:
    explicit ClipSink(PcmClip& clip) : clip_(clip) {}
    bool Begin(size_t frames) override {
        // A retry calls this again, so samples of the abandoned attempt must go first.
        clip_.samples.clear();
        clip_.samples.reserve(2 * frames);
        return true;
    }
    bool Write(std::span<const int16_t> samples) override {
        clip_.samples.insert(clip_.samples.end(), samples.begin(), samples.end());
        return true;
    }

private:
    PcmClip& clip_;
};

}  // namespace

bool RenderSong(const Song& song, PcmSink& sink, const RenderOptions& options) {
    bool storeFailed = false;
    const bool ok = RenderWith(song, sink, options, storeFailed);
    if (ok || !storeFailed || options.inMemory) return ok;
    // The scratch file failed under us: once more, in memory.
    RenderOptions memory = options;
    memory.inMemory = true;
    return RenderWith(song, sink, memory, storeFailed);
}

PcmClip RenderSong(const Song& song, const RenderOptions& options) {
    PcmClip clip;
    clip.sampleRate = 44100;
    clip.channels = 2;
    ClipSink sink(clip);
    // Samples gathered before a failure are dropped: the clip comes back empty, not cut short.
    if (!RenderSong(song, sink, options)) clip.samples.clear();
    return clip;
}

}  // namespace kv::music
