/*
 * Keeps typed preferences in a sorted map in memory. Writes go through Set, which replaces the
 * entry and marks the store changed; typed reads go through Find, which demands a matching type.
 * Save writes nothing anywhere: it only reports whether that is acceptable, using the reason given
 * at construction and the changed mark.
 */
#include "engine/prefs/memory_pref_store.h"

#include "engine/prefs/pref_value.h"
#include "platform/log.h"

namespace kv {

MemoryPrefStore::MemoryPrefStore(std::string notSavedReason)
    : notSavedReason_(std::move(notSavedReason)) {}

// A value of another type counts as absent: after SetFloat, GetInt on that key returns its
// default, although HasKey is true. The pointer is into the map, so it is good only until the
// entry is erased.
const PrefValue* MemoryPrefStore::Find(std::string_view key, PrefType type) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.type != type) return nullptr;
    return &it->second;
}

bool MemoryPrefStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int32_t MemoryPrefStore::GetInt(std::string_view key, int32_t def) const {
    const PrefValue* v = Find(key, PrefType::Int);
    return v ? v->i : def;
}

float MemoryPrefStore::GetFloat(std::string_view key, float def) const {
    const PrefValue* v = Find(key, PrefType::Float);
    return v ? v->f : def;
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view def) const {
    const PrefValue* v = Find(key, PrefType::String);
    return v ? v->s : std::string(def);
}

// Marks a change even when the new value equals the old one.
void MemoryPrefStore::Set(std::string_view key, PrefValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    changedSinceSave_ = true;
}

void MemoryPrefStore::SetInt(std::string_view key, int32_t v) {
    Set(key, IntPref(v));
}

void MemoryPrefStore::SetFloat(std::string_view key, float v) {
    Set(key, FloatPref(v));
}

void MemoryPrefStore::SetString(std::string_view key, std::string_view v) {
    Set(key, StringPref(v));
}

void MemoryPrefStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key is not a change, so it causes no warning at the next Save.
    if (it == values_.end()) return;
    values_.erase(it);
    changedSinceSave_ = true;
}

void MemoryPrefStore::DeleteAll() {
    values_.clear();
    changedSinceSave_ = true;
}

bool MemoryPrefStore::Save() {
    if (notSavedReason_.empty()) return true;
    // Report once per group of writes, not on every empty flush.
    if (changedSinceSave_) LogWarning("prefs: changes not saved: " + notSavedReason_);
    changedSinceSave_ = false;
    return false;
}

std::vector<std::pair<std::string, PrefValue>> MemoryPrefStore::Snapshot() const {
    return {values_.begin(), values_.end()};
}

}  // namespace kv
