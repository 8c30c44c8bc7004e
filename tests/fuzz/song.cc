// A song text through the parser; short songs are rendered too.
#include "engine/audio/music/song.h"

#include "engine/audio/music/song_render.h"
#include "fuzz/fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kv;
    fuzz::Quiet();
    music::SongParse parsed = music::ParseSong(fuzz::Text(data, size), "fuzzed");
    // Rendering costs real time per second of music: only the shortest songs.
    if (parsed.song && parsed.song->Seconds() <= 1.0 && parsed.song->tracks.size() <= 2)
        music::RenderSong(*parsed.song);
    return 0;
}
