#pragma once
// Bounds on what data files may hold, checked where the data is read so that
// no file, however odd, can exhaust the stack, the memory or the physics.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/reflect.h"

namespace kv {

/// Nesting of one field value (a list of lists of ...).
inline constexpr int kMaxValueDepth = 64;
/// Length of a `children` chain.
inline constexpr int kMaxChildDepth = 256;
/// Nesting of a whole data file: room for the deepest children chain.
inline constexpr int kMaxFileDepth = 4 * kMaxChildDepth;
/// Scene, template, controller and clip names are file stems.
inline constexpr size_t kMaxNameLength = 128;
// kMaxCoordinate and kMaxSize: platform/reflect.h (components declare them).

/// How deeply a value nests (a scalar is 0); stops counting past `limit`.
/// Iterative, so any value can be measured.
int JsonDepth(const nlohmann::json& v, int limit);

/// How deeply JSON text nests, scanning brackets outside strings; stops
/// counting past `limit`. Cheap enough to run before parsing.
int JsonTextDepth(std::string_view text, int limit);

/// Parses a data file's text: broken JSON, numbers out of range and nesting
/// beyond kMaxFileDepth throw DataError starting with `file`.
nlohmann::json ParseDataJson(const std::string& text, const std::string& file);

/// A value as a short text for messages (cut after `max` characters).
std::string Excerpt(const nlohmann::json& v, size_t max = 80);
std::string ExcerptText(std::string_view text, size_t max = 80);

/// True when `name` is short enough to be a file stem; else sets `why`.
bool NameFits(const std::string& name, std::string* why);

/// std::filesystem::exists that never throws (a name too long for the file
/// system, a folder without permission: simply not there).
bool FileExists(const std::filesystem::path& p);

}  // namespace kv
