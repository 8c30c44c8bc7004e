#pragma once
// The menu's reads of the save store: create-if-absent, and the progress
// keys read as the nearest valid value (a hand-edited or stale save never
// shows as an impossible state; nothing is rewritten until the player acts).
#include <string>
#include <string_view>

#include "game/state/name_mode.h"

namespace kv::menu {

/// Writes `value` under `key` when the key is absent; true when it wrote.
bool CreateInt(std::string_view key, int value);
/// Coins and diamonds, created as 0 when absent (and saved then); negative
/// balances read as 0.
int ReadCoins();
int ReadDiamonds();
/// A level's unlock flag: 1 unlocked, anything else locked.
bool LevelUnlocked(const std::string& levelName);
/// A level's best scroll count, 0..3.
int LevelScrolls(const std::string& levelName);
/// The sum of a world's best scroll counts, 0..45.
int WorldScrolls(NameMode world);
/// Whether a world's first level key exists.
bool WorldStarted(NameMode world);

}  // namespace kv::menu
