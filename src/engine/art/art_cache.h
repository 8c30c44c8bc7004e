#pragma once
// Generated sprites kept on disk between runs: drawing a level's backdrops
// and tiles takes a few hundred milliseconds, reading them back a few. One
// file a sprite, `<dir>/<name>.kvart`, holding the sprite's key (a hash of
// the code that draws the art, taken at build time, of this file format and
// of the name), its size, pivot and density, the premultiplied pixels and a
// checksum over all of it. A missing, short, damaged or stale file is a
// miss: the sprite is drawn afresh and the file replaced. Files are written
// to a temporary name and renamed into place, so a reader never sees half a
// file; writes can run behind the game on a worker thread of their own.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/art/sprite.h"

namespace kv::art {

/// Bump when the file layout changes.
inline constexpr std::uint32_t kArtCacheFormat = 1;

/// The identity of a sprite as drawn by this build.
std::uint64_t ArtKey(std::string_view name);

class ArtCache {
public:
    /// An empty directory disables the cache.
    explicit ArtCache(std::filesystem::path dir = {});
    /// Finishes the writes still queued.
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    bool enabled() const { return !dir_.empty(); }
    const std::filesystem::path& dir() const { return dir_; }
    /// The file of a sprite; empty for a name that is no plain file name.
    std::filesystem::path PathOf(std::string_view name) const;

    /// The sprite as this build drew it, or nothing.
    std::optional<Sprite> Load(std::string_view name) const;
    /// Writes now (atomically); false when it could not, which costs only
    /// the cache.
    bool Store(std::string_view name, const Sprite& sprite) const;
    /// Queues a write for the cache's worker. The sprite must stay alive and
    /// unchanged until the write is done (`Flush`, or the cache's end).
    void StoreBehind(std::string name, const Sprite& sprite);
    /// Waits for every queued write.
    void Flush();

private:
    void WorkerLoop();

    std::filesystem::path dir_;
    struct Job {
        std::string name;
        const Sprite* sprite;
    };
    std::mutex mu_;
    std::condition_variable work_, idle_;
    std::deque<Job> queue_;
    bool busy_ = false, closing_ = false;
    std::thread worker_;
};

}  // namespace kv::art
