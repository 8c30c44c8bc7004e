#pragma once
// Renders a parsed song to PCM. Loops come out seamless: the tails of the last
// notes and of the reverb are folded back onto the start, and the limiter runs
// around the loop, so playing the clip on repeat sounds like the endless piece.
#include "engine/audio/music/song.h"
#include "engine/audio/synth/pcm_clip.h"

namespace kv::music {

PcmClip RenderSong(const Song& song);

}  // namespace kv::music
