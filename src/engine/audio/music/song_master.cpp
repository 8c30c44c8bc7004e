#include "engine/audio/music/song_master.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/loudness.h"
#include "engine/audio/synth/buffer.h"
#include "engine/audio/synth/effects.h"

namespace kv::music {
namespace {

using synth::FrameStore;
using synth::StereoBuffer;

// Every chunk of frames [from, to) through `fn`, written back when `write`.
template <typename Fn>
void EachChunk(FrameStore& store, size_t from, size_t to, size_t chunk, bool write, Fn&& fn) {
    StereoBuffer buffer;
    for (size_t at = from; at < to; at += chunk) {
        buffer.Resize(std::min(chunk, to - at));
        store.Read(at, buffer);
        fn(at, buffer);
        if (write) store.Write(at, buffer);
    }
}

// Scales by `gain` (as StereoBuffer::Scale does); returns the new peak.
float ScalePass(FrameStore& store, float gain, size_t chunk) {
    float peak = 0.0f;
    EachChunk(store, 0, store.Frames(), chunk, true, [&](size_t, StereoBuffer& b) {
        b.Scale(gain);
        peak = std::max(peak, b.Peak());
    });
    return peak;
}

float PeakPass(FrameStore& store, size_t chunk) {
    float peak = 0.0f;
    EachChunk(store, 0, store.Frames(), chunk, false,
              [&](size_t, StereoBuffer& b) { peak = std::max(peak, b.Peak()); });
    return peak;
}

// NormalisePeak over the store, given its present peak; returns the new peak.
float NormalisePass(FrameStore& store, float peakNow, float peak, size_t chunk) {
    if (peakNow <= 1e-9f) return peakNow;
    return ScalePass(store, peak / peakNow, chunk);
}

float LimitPass(FrameStore& store, float ceiling, float releaseSeconds, bool loop, size_t chunk) {
    return synth::LimitFrames(
        store.Frames(), ceiling, releaseSeconds, loop, chunk,
        [&](size_t at, StereoBuffer& out) { store.Read(at, out); },
        [&](size_t at, const StereoBuffer& in) { store.Write(at, in); });
}

double LoudnessPass(FrameStore& store, size_t chunk) {
    LoudnessMeter meter(store.Frames(), synth::kSampleRate);
    EachChunk(store, 0, store.Frames(), chunk, false,
              [&](size_t, StereoBuffer& b) { meter.Add(b.left, b.right); });
    return meter.Finish();
}

// Everything after `loopFrames` is added back onto the start, as many times
// round as it reaches; the store ends at the loop. Returns the new peak.
float FoldPass(FrameStore& store, size_t loopFrames, size_t chunk) {
    if (loopFrames == 0 || loopFrames >= store.Frames()) return PeakPass(store, chunk);
    StereoBuffer tail(store.Frames() - loopFrames);
    store.Read(loopFrames, tail);
    float peak = 0.0f;
    EachChunk(store, 0, std::min(loopFrames, tail.Frames()), chunk, true,
              [&](size_t at, StereoBuffer& b) {
                  for (size_t j = 0; j < b.Frames(); ++j)
                      for (size_t m = at + j; m < tail.Frames(); m += loopFrames) {
                          b.left[j] += tail.left[m];
                          b.right[j] += tail.right[m];
                      }
              });
    store.Truncate(loopFrames);
    peak = PeakPass(store, chunk);
    return peak;
}

// A one-shot stops shortly after its last audible frame and fades out on the
// way. Returns the new peak.
float TrimPass(FrameStore& store, size_t chunk) {
    size_t last = 0;
    EachChunk(store, 0, store.Frames(), chunk, false, [&](size_t at, StereoBuffer& b) {
        for (size_t j = 0; j < b.Frames(); ++j)
            if (!(std::fabs(b.left[j]) < 0.0005f && std::fabs(b.right[j]) < 0.0005f))
                last = at + j + 1;
    });
    store.Truncate(std::min(store.Frames(), last + synth::Frames(0.01f)));
    const size_t fade = std::min(store.Frames(), synth::Frames(0.05f));
    StereoBuffer end(fade);
    store.Read(store.Frames() - fade, end);
    end.FadeOutTail(0.05f);
    store.Write(store.Frames() - fade, end);
    return PeakPass(store, chunk);
}

}  // namespace

bool MasterSong(FrameStore& store, const MasterSpec& spec, PcmSink& sink) {
    const size_t chunk = std::max<size_t>(spec.chunkFrames, 1);
    // The steps of mastering a whole buffer, each pass giving the peak the
    // next one needs.
    float peak = spec.mixPeak;
    if (peak > 1e-9f)
        EachChunk(store, 0, store.Frames(), chunk, true,
                  [&, gain = 1.0f / peak](size_t, StereoBuffer& b) { b.Scale(gain); });
    peak = spec.loop ? FoldPass(store, spec.loopFrames, chunk) : TrimPass(store, chunk);
    peak = NormalisePass(store, peak, 1.0f, chunk);
    peak = LimitPass(store, 0.7f, 0.25f, spec.loop, chunk);
    peak = NormalisePass(store, peak, 0.89f, chunk);
    // To the music loudness; the limiter only ever lowers the level, so a few
    // rounds settle it.
    constexpr float kCeiling = 0.89f;
    for (int round = 0; round < 4; ++round) {
        const double lufs = LoudnessPass(store, chunk);
        if (!std::isfinite(lufs) || std::fabs(lufs - kMusicLoudnessLufs) < 0.05) break;
        peak = ScalePass(
            store, static_cast<float>(std::pow(10.0, (kMusicLoudnessLufs - lufs) / 20.0)), chunk);
        if (peak <= kCeiling) break;
        LimitPass(store, kCeiling, 0.25f, spec.loop, chunk);
    }
    if (store.Failed() || !sink.Begin(store.Frames())) return false;
    bool ok = true;
    std::vector<int16_t> pcm;
    EachChunk(store, 0, store.Frames(), chunk, false, [&](size_t, StereoBuffer& b) {
        if (!ok) return;
        pcm.resize(2 * b.Frames());
        for (size_t j = 0; j < b.Frames(); ++j) {
            pcm[2 * j] = synth::ToPcmSample(b.left[j]);
            pcm[2 * j + 1] = synth::ToPcmSample(b.right[j]);
        }
        ok = sink.Write(pcm);
    });
    return ok && !store.Failed();
}

}  // namespace kv::music
