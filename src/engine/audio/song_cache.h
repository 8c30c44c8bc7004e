#pragma once
// Rendered songs kept on disk between runs: a theme takes half a second or
// more to synthesise, reading it back a few milliseconds. Files live in
// `$XDG_CACHE_HOME/kavelor/` (or `~/.cache/kavelor/`) and are named after the
// song and the hash of its text, so an edited song is rendered afresh and the
// stale file replaced. A missing, short or corrupt file is just a miss.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/audio/synth/pcm_clip.h"

namespace kv::audio {

/// Identity of a song's text and of the renderer that turns it into sound;
/// bump kSongRenderRevision when rendering changes what a text sounds like.
inline constexpr uint64_t kSongRenderRevision = 2;
uint64_t SongKey(std::string_view songText);

class SongCache {
public:
    /// An empty directory disables the cache.
    explicit SongCache(std::filesystem::path dir = {}) : dir_(std::move(dir)) {}
    /// `$XDG_CACHE_HOME/kavelor`, else `$HOME/.cache/kavelor`, else empty.
    static std::filesystem::path DefaultDir();

    bool enabled() const { return !dir_.empty(); }
    const std::filesystem::path& dir() const { return dir_; }
    std::optional<PcmClip> Load(std::string_view name, uint64_t key) const;
    /// Whether a render of this text is on disk (without reading it).
    bool Has(std::string_view name, uint64_t key) const;
    /// Writes atomically (a temporary file renamed into place) and removes
    /// older renders of the same song. Failures only cost the cache.
    void Store(std::string_view name, uint64_t key, const PcmClip& clip) const;

private:
    std::filesystem::path PathOf(std::string_view name, uint64_t key) const;
    std::filesystem::path dir_;
};

}  // namespace kv::audio
