// The game-facing Prefs functions: forward to the installed store, or to a
// built-in in-memory one so game code never has to test for a missing store.
#include "engine/prefs/memory_pref_store.h"
#include "platform/prefs.h"

namespace kv::Prefs {
namespace {
MemoryPrefStore& BuiltIn() {
    static MemoryPrefStore store;
    return store;
}
PrefStore* g_installed = nullptr;
}  // namespace

void Install(PrefStore* store) {
    g_installed = store;
}
PrefStore& Store() {
    return g_installed ? *g_installed : BuiltIn();
}

bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}
int32_t GetInt(std::string_view key, int32_t def) {
    return Store().GetInt(key, def);
}
float GetFloat(std::string_view key, float def) {
    return Store().GetFloat(key, def);
}
std::string GetString(std::string_view key, std::string_view def) {
    return Store().GetString(key, def);
}
void SetInt(std::string_view key, int32_t v) {
    Store().SetInt(key, v);
}
void SetFloat(std::string_view key, float v) {
    Store().SetFloat(key, v);
}
void SetString(std::string_view key, std::string_view v) {
    Store().SetString(key, v);
}
void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void DeleteAll() {
    Store().DeleteAll();
}
bool Save() {
    return Store().Save();
}

}  // namespace kv::Prefs
