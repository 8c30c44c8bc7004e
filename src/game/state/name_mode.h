#pragma once
// Worlds and the level naming rule shared by scenes, unlock flags and
// best-scroll keys.
#include <string>

namespace kv {

/// Stored as a 32-bit integer; the play order is truc, rung, nui, Boss.
enum class NameMode : int { truc = 0, nui = 1, rung = 2, Boss = 3 };

inline constexpr int kLevelsPerWorld = 15;

/// "truc", "nui", "rung" or "Boss".
const char* NameModeName(NameMode m);
/// Parses a world name; false when it is none of the four.
bool ParseNameMode(const std::string& s, NameMode& out);
/// The world name followed by the level number: "truc7", "Boss1".
std::string LevelName(NameMode m, int level);
/// Splits a level's name: "truc7" gives truc and 7; false for names that
/// are not levels ("Select", "truc", "truc0").
bool ParseLevelName(const std::string& name, NameMode& mode, int& level);
/// The world played after `m` (Boss is last and maps to itself).
NameMode NextWorld(NameMode m);

}  // namespace kv
