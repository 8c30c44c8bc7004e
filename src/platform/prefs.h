#pragma once
// The persistent key-value preference store: everything that outlives a run
// (balances, unlocks, upgrade levels, settings) lives here under fixed keys.
//
// Each key holds exactly one value: a 32-bit integer, a 32-bit float or a
// string. Writing a key with another type replaces both type and value.
// Reading a key with a getter of another type returns the caller's default,
// exactly as if the key were absent (HasKey still reports it): a key that was
// written as the string "0" reads as GetInt(key, def) == def.
//
// Writes are visible to readers at once but stay in memory until Save(); the
// runtime calls Save() at a normal quit. Save() commits every pending write in
// one transaction, so a crash leaves either the previous or the new state,
// never a mix.
//
// All access happens on the main thread; nothing is locked.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

enum class PrefType { Int, Float, String };

/// One stored value; only the member selected by `type` is meaningful.
struct PrefValue {
    PrefType type = PrefType::Int;
    int32_t i = 0;
    float f = 0;
    std::string s;
};

/// Persistent key-value store. Keys are case-sensitive byte strings.
class PrefStore {
public:
    virtual ~PrefStore() = default;
    /// True when the key holds a value of any type.
    virtual bool HasKey(std::string_view key) const = 0;
    /// The value of an Int key; `def` when the key is absent or holds another type.
    virtual int32_t GetInt(std::string_view key, int32_t def = 0) const = 0;
    /// The value of a Float key; `def` when the key is absent or holds another type
    /// (an Int key is not converted).
    virtual float GetFloat(std::string_view key, float def = 0.0f) const = 0;
    /// The value of a String key; `def` when the key is absent or holds another type.
    virtual std::string GetString(std::string_view key, std::string_view def = {}) const = 0;
    virtual void SetInt(std::string_view key, int32_t v) = 0;
    /// Any float is kept as is, NaN and infinities included.
    virtual void SetFloat(std::string_view key, float v) = 0;
    virtual void SetString(std::string_view key, std::string_view v) = 0;
    /// Removes the key; a key that is absent is ignored.
    virtual void DeleteKey(std::string_view key) = 0;
    /// Removes every key (persisted by the next Save(), like any write).
    virtual void DeleteAll() = 0;
    /// Commits pending writes atomically; false (and a log line) when the commit failed.
    /// After a failure the saved data is the previous commit and the writes stay
    /// pending, so a later Save() retries them.
    virtual bool Save() = 0;
    /// Every key with its current value (pending writes included), sorted by key.
    virtual std::vector<std::pair<std::string, PrefValue>> Snapshot() const = 0;
};

/// Process-wide facade used by game code; forwards to the store the runtime installed
/// (an in-memory store when none was installed, so code never dereferences null).
namespace Prefs {
/// The runtime keeps ownership and must Install(nullptr) before destroying the store.
/// nullptr reinstalls the built-in in-memory store.
void Install(PrefStore* store);
PrefStore& Store();
bool HasKey(std::string_view key);
int32_t GetInt(std::string_view key, int32_t def = 0);
float GetFloat(std::string_view key, float def = 0.0f);
std::string GetString(std::string_view key, std::string_view def = {});
void SetInt(std::string_view key, int32_t v);
void SetFloat(std::string_view key, float v);
void SetString(std::string_view key, std::string_view v);
void DeleteKey(std::string_view key);
void DeleteAll();
bool Save();
}  // namespace Prefs

}  // namespace kv
