#pragma once
// A song's mix before mastering: every track's notes on the master and on the
// reverb and echo sends, rendered in time order a chunk at a time with the
// rooms running across chunks, into a frame store.
#include <cstddef>

#include "engine/audio/music/song.h"
#include "engine/audio/synth/frame_store.h"

namespace kv::music {

/// Frames of a song's mix: its length plus the ring-out of the last notes.
size_t MixFrames(const Song& song);
/// Frames the finished loop lasts (the ring-out is folded onto its start).
size_t LoopFrames(const Song& song);

/// Renders the mix into `store` (MixFrames long); returns its peak.
float MixSong(const Song& song, synth::FrameStore& store, size_t chunkFrames);

}  // namespace kv::music
