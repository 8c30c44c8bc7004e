#pragma once
// Lengths of the catalogue's clips as they render, kept in the source so a
// player that only needs a length (the headless output, the silent window)
// never synthesises a clip to learn it. Jingles are keyed by their song
// text (SongKey), so an edited song falls back to rendering until its entry
// is updated; the sound-bank tests compare every entry with a fresh render
// and print the corrected table when one is off.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kv::audio {

struct StoredLength {
    std::string_view name;
    uint64_t songKey;  // 0 for clips made by code
    size_t frames;     // at 44100 frames a second
};

std::span<const StoredLength> StoredClipLengths();
/// The stored frame count, or nothing when the clip (or this text of its
/// song) has no entry.
std::optional<size_t> StoredClipFrames(std::string_view name, uint64_t songKey = 0);

}  // namespace kv::audio
