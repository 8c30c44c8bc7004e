#pragma once
// The game's sprites by data name ("ninja_run_3", "truc_bg_2", "btn_jump").
// Every sprite is drawn by code on first request and cached for the rest of
// the run; the same name always gives the same pixels.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

    /// Draws a sprite afresh, bypassing the cache (tests, benchmarks).
    /// Returns false for an unknown name.
    bool Generate(std::string_view name, Sprite& out) const;

private:
    SpriteCatalogue makers_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> cache_;
};

}  // namespace kv::art
