#pragma once
// Renders a parsed song to PCM. Loops come out seamless: the tails of the last
// notes and of the reverb are folded back onto the start, and the limiter runs
// around the loop, so playing the clip on repeat sounds like the endless piece.
//
// The song is mixed in time order a chunk at a time, and mastered in passes
// over a scratch file of float frames, so a render holds a few chunks in
// memory however long the song; only the finished 16-bit clip (when asked
// for in memory) is song-sized. The samples do not depend on the chunk size
// or on where the scratch frames are kept.
#include <cstddef>
#include <filesystem>

#include "engine/audio/music/song.h"
#include "engine/audio/music/song_master.h"
#include "engine/audio/synth/pcm_clip.h"

namespace kv::music {

struct RenderOptions {
    size_t chunkFrames = 16384;
    /// Where the scratch file goes: empty for the system's temporary
    /// directory; `inMemory` keeps the scratch frames in memory instead.
    std::filesystem::path scratchDir;
    bool inMemory = false;
};

/// Streams the finished song to `sink`; false when the sink refused. A
/// scratch file that fails is replaced by memory and the song rendered again.
bool RenderSong(const Song& song, PcmSink& sink, const RenderOptions& options = {});

PcmClip RenderSong(const Song& song, const RenderOptions& options = {});

}  // namespace kv::music
