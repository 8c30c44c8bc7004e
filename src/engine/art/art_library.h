#pragma once
// The game's sprites by data name ("ninja_run_3", "truc_bg_2", "btn_jump").
// Every sprite is drawn by code on first request and cached for the rest of
// the run; the same name always gives the same pixels. With a disk cache
// (`SetDiskCache`) a sprite drawn by an earlier run of the same build is read
// back instead, and a newly drawn one is written behind the game.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/art_cache.h"
#include "engine/art/sprite.h"

namespace kv::art {

using SpriteMaker = std::function<Sprite()>;
using SpriteCatalogue = std::map<std::string, SpriteMaker, std::less<>>;

class ArtLibrary {
public:
    ArtLibrary();

    /// The library shared by the renderer and the interface.
    static ArtLibrary& Shared();

    /// The sprite of that name, generated on first use; nullptr for an
    /// unknown name (the caller shows its fallback). The pointer stays valid
    /// for the library's lifetime.
    const Sprite* Get(std::string_view name);

    /// Whether the name is known, without generating it.
    bool Has(std::string_view name) const;

    /// Generates now every sprite whose name starts with `prefix` (e.g. a
    /// world's name and "ninja_" at level load), so first use mid-play does
    /// not stall a frame. Returns how many were newly generated.
    size_t Warm(std::string_view prefix);

    /// Whether the sprite has already been generated.
    bool IsCached(std::string_view name) const { return cache_.count(name) != 0; }

    /// Every known name, sorted.
    std::vector<std::string> Names() const;

    /// Adds a sprite made at run time (a downloaded picture) under a new
    /// name; false, and nothing changes, when the name is already known.
    bool Add(std::string name, Sprite sprite);

    /// Keeps the catalogue's sprites in `dir` between runs (empty: no disk
    /// cache). Sprites already made stay as they are.
    void SetDiskCache(const std::filesystem::path& dir);
    /// Waits until every sprite drawn so far is on disk (tests).
    void FlushDiskCache();
    /// Sprites of the catalogue made so far: read back from the disk cache,
    /// and drawn by code.
    size_t readFromDisk() const { return readFromDisk_; }
    size_t drawn() const { return drawn_; }

    /// Draws a sprite afresh, bypassing the cache (tests, benchmarks).
    /// Returns false for an unknown name.
    bool Generate(std::string_view name, Sprite& out) const;

private:
    SpriteCatalogue makers_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> cache_;
    // Names added at run time: not the catalogue's to keep on disk.
    std::set<std::string, std::less<>> added_;
    // After cache_: its writer, which reads the sprites, stops first.
    std::unique_ptr<ArtCache> disk_;
    size_t readFromDisk_ = 0, drawn_ = 0;
};

}  // namespace kv::art
