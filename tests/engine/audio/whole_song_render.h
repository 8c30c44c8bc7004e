#pragma once
// The plain way to render a song: every bus a whole song long in memory,
// each step over the whole buffer. The streaming renderer must give exactly
// these samples; this one stays simple so it can be trusted.
#include "engine/audio/music/song.h"
#include "engine/audio/synth/pcm_clip.h"

namespace kv::test {

PcmClip RenderSongWhole(const music::Song& song);

}  // namespace kv::test
