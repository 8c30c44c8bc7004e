#pragma once
// A preference store that lives only as long as the process. It is the
// facade's default, the test double, and the fallback when no save file can
// be used (then Save() reports that nothing was persisted).
#include <map>
#include <string>

#include "platform/prefs.h"

namespace kv {

class MemoryPrefStore final : public PrefStore {
public:
    MemoryPrefStore() = default;
    /// A store standing in for a disk store that could not be used: every Save()
    /// with changes since the last one logs `notSavedReason` and returns false.
    explicit MemoryPrefStore(std::string notSavedReason);

    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key, int32_t def = 0) const override;
    float GetFloat(std::string_view key, float def = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view def = {}) const override;
    void SetInt(std::string_view key, int32_t v) override;
    void SetFloat(std::string_view key, float v) override;
    void SetString(std::string_view key, std::string_view v) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    std::vector<std::pair<std::string, PrefValue>> Snapshot() const override;

    /// Stores a whole value (used to fill the store from a file).
    void Set(std::string_view key, PrefValue value);
    /// True when Save() persists nothing (the fallback case).
    bool IsFallback() const { return !notSavedReason_.empty(); }

private:
    const PrefValue* Find(std::string_view key, PrefType type) const;

    // std::less<> lets lookups take a string_view without building a string;
    // byte-wise order is the order Snapshot() promises.
    std::map<std::string, PrefValue, std::less<>> values_;
    std::string notSavedReason_;
    bool changedSinceSave_ = false;
};

}  // namespace kv
