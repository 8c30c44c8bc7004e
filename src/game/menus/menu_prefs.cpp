/*
 * Reads balances and level progress from the save store and brings odd values into range without
 * writing the correction back. Only CreateInt writes, and only for an absent key.
 */
#include "game/menus/menu_prefs.h"

#include <algorithm>

#include "game/state/saved_keys.h"
#include "platform/prefs.h"

namespace kv::menu {

bool CreateInt(std::string_view key, int value) {
    if (Prefs::HasKey(key)) return false;
    Prefs::SetInt(key, value);
    return true;
}

namespace {
int ReadBalance(const char* key) {
    if (CreateInt(key, 0)) Prefs::Save();
    return std::max(0, Prefs::GetInt(key));
}
}  // namespace

int ReadCoins() {
    return ReadBalance(keys::Coin);
}
int ReadDiamonds() {
    return ReadBalance(keys::DM);
}

bool LevelUnlocked(const std::string& levelName) {
    return Prefs::GetInt(levelName) == 1;
}

int LevelScrolls(const std::string& levelName) {
    return std::clamp(Prefs::GetInt(levelName + keys::ScrollSuffix), 0, 3);
}

// Summing counts already clamped to 3 keeps one bad key from inflating the total.
int WorldScrolls(NameMode world) {
    int total = 0;
    for (int n = kLevelsPerWorld; n >= 1; --n) total += LevelScrolls(LevelName(world, n));
    return total;
}

// The key's presence counts, not its value: a first level stored as 0 still marks the world as
// started.
bool WorldStarted(NameMode world) {
    return Prefs::HasKey(LevelName(world, 1));
}

}  // namespace kv::menu
