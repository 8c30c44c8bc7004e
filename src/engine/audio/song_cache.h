#pragma once
// Rendered songs kept on disk between runs: a theme takes half a second or
// more to synthesise, reading it back a few milliseconds, and a player can
// stream it from the file instead of holding it in memory. Files live in
// `$XDG_CACHE_HOME/kavelor/` (or `~/.cache/kavelor/`) as 16-bit stereo WAV,
// named after the song and the hash of its text, so an edited song is
// rendered afresh and the stale file replaced. A missing, short or corrupt
// file is just a miss.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/music/song_master.h"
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
    /// The WAV file of this render of the song (whether or not it exists).
    std::filesystem::path PathOf(std::string_view name, uint64_t key) const;
    std::optional<PcmClip> Load(std::string_view name, uint64_t key) const;
    /// Whether a whole, well-formed render of this text is on disk (reads
    /// only its header).
    bool Has(std::string_view name, uint64_t key) const;
    /// Writes atomically (see Writer). Failures only cost the cache.
    void Store(std::string_view name, uint64_t key, const PcmClip& clip) const;

    /// A render streamed into the cache: frames go to a temporary file that
    /// `Commit` renames into place (removing older renders of the song);
    /// one never committed is removed.
    class Writer : public music::PcmSink {
    public:
        Writer(const SongCache& cache, std::string_view name, uint64_t key);
        ~Writer() override;
        bool Begin(size_t frames) override;
        bool Write(std::span<const int16_t> samples) override;
        bool Commit();

    private:
        const SongCache& cache_;
        std::string name_;
        uint64_t key_;
        std::filesystem::path tmp_;
        std::ofstream out_;
        size_t expected_ = 0, written_ = 0;  // samples
    };

private:
    std::filesystem::path dir_;
};

}  // namespace kv::audio
