#pragma once
// Mastering a song's mix held in a frame store: peak normalising, folding a
// loop's ring-out onto its start (or trimming a one-shot's silence), limiting
// and bringing it to the music loudness, each a pass over the store a chunk
// at a time, then 16-bit frames out to a sink.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/synth/frame_store.h"

namespace kv::music {

/// Where a render's 16-bit frames go, in order.
class PcmSink {
public:
    virtual ~PcmSink() = default;
    /// The number of frames about to come; false stops the render. Comes
    /// again, to start over, when a render is retried.
    virtual bool Begin(size_t frames) = 0;
    /// Interleaved stereo samples; false stops the render.
    virtual bool Write(std::span<const int16_t> samples) = 0;
};

struct MasterSpec {
    bool loop = true;
    size_t loopFrames = 0;  // a loop's length; the rest of the store is ring-out
    float mixPeak = 0.0f;   // the store's peak as mixed
    size_t chunkFrames = 16384;
};

/// Masters the store in place and streams it to `sink`; false when the sink
/// refused or the store lost frames.
bool MasterSong(synth::FrameStore& store, const MasterSpec& spec, PcmSink& sink);

}  // namespace kv::music
