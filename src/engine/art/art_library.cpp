/*
 * Maps sprite names to functions that draw them and keeps each result in memory once it has been
 * asked for. Get tries memory, then the disk cache if one is set, then the maker, and queues a
 * freshly drawn sprite for writing. Sprites passed to Add get a maker too, so lookups treat them
 * alike, but they bypass the disk.
 */
#include "engine/art/art_library.h"

#include "engine/art/sprites/catalogue.h"

namespace kv::art {

ArtLibrary::ArtLibrary() {
    AddNinjaSprites(makers_);
    AddPickupSprites(makers_);
    AddInterfaceSprites(makers_);
    AddWorldSprites(makers_);
    AddEffectSprites(makers_);
    AddRangedSprites(makers_);
    AddTitleSprites(makers_);
    AddSoldierSprites(makers_);
    AddTrapSprites(makers_);
    AddMenuSprites(makers_);
    AddDisguiseSprites(makers_);
    AddBossSprites(makers_);
}

ArtLibrary& ArtLibrary::Shared() {
    static ArtLibrary library;
    return library;
}

const Sprite* ArtLibrary::Get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
    auto maker = makers_.find(name);
    if (maker == makers_.end()) return nullptr;
    std::unique_ptr<Sprite> sprite;
    // Added sprites stay off the disk because ArtKey covers the drawing code and the name, not
    // their pixels; a file from an earlier run could match with different content.
    const bool keep = disk_ && !added_.count(name);
    if (keep)
        if (std::optional<Sprite> stored = disk_->Load(name))
            sprite = std::make_unique<Sprite>(std::move(*stored));
    const bool drawn = !sprite;
    if (drawn) sprite = std::make_unique<Sprite>(maker->second());
    ++(drawn ? drawn_ : readFromDisk_);
    // Taken before the pointer moves into the map. The sprite itself stays where it is, so this
    // address serves both the caller and the queued write.
    const Sprite* result = sprite.get();
    cache_.emplace(std::string(name), std::move(sprite));
    if (keep && drawn) disk_->StoreBehind(std::string(name), *result);
    return result;
}

bool ArtLibrary::Add(std::string name, Sprite sprite) {
    if (makers_.count(name) || cache_.count(name)) return false;
    auto stored = std::make_shared<const Sprite>(std::move(sprite));
    // The maker shares one constant copy and returns a new one per call, so Generate works for
    // added sprites too. The name is copied here and moved only in the last use below.
    makers_.emplace(name, [stored] { return *stored; });
    added_.insert(name);
    cache_.emplace(std::move(name), std::make_unique<Sprite>(*stored));
    return true;
}

bool ArtLibrary::Has(std::string_view name) const {
    return makers_.count(name) != 0;
}

void ArtLibrary::SetDiskCache(const std::filesystem::path& dir) {
    disk_.reset();  // finishes the old cache's writes first
    if (!dir.empty()) disk_ = std::make_unique<ArtCache>(dir);
}

void ArtLibrary::FlushDiskCache() {
    if (disk_) disk_->Flush();
}

size_t ArtLibrary::Warm(std::string_view prefix) {
    size_t made = 0;
    // The makers are sorted by name, so a prefix is one contiguous run.
    for (auto it = makers_.lower_bound(prefix);
         it != makers_.end() && std::string_view(it->first).substr(0, prefix.size()) == prefix;
         ++it) {
        if (IsCached(it->first)) continue;
        Get(it->first);
        ++made;
    }
    return made;
}

std::vector<std::string> ArtLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(makers_.size());
    for (const auto& [name, maker] : makers_) names.push_back(name);
    return names;
}

// Runs the maker directly, bypassing memory and disk, and leaves the counters alone; out is
// untouched when the name is unknown.
bool ArtLibrary::Generate(std::string_view name, Sprite& out) const {
    auto maker = makers_.find(name);
    if (maker == makers_.end()) return false;
    out = maker->second();
    return true;
}

}  // namespace kv::art
