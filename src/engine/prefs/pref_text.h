#pragma once
// Text forms of preferences: the type names shared by the save file, the
// --dump-prefs JSON and the --pref KEY=TYPE:VALUE assignments.
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs.h"

namespace kv {

/// "int", "float" or "string".
std::string_view PrefTypeName(PrefType type);
/// The inverse of PrefTypeName (exact, lower case); nullopt for any other text.
std::optional<PrefType> PrefTypeFromName(std::string_view name);

/// Every key of the store as one JSON object, keys in byte order:
/// {"Coin":{"type":"int","value":5},"AudioValue":{"type":"float","value":0.5},...}.
/// Floats print in their shortest exact form (0.1f prints as 0.1); NaN and
/// infinities print as null. Bytes that are not UTF-8 are replaced by U+FFFD.
std::string PrefsToJson(const PrefStore& store);

/// Applies one "KEY=TYPE:VALUE" assignment (the runner's --pref) to the store as a
/// pending write. KEY is everything before the first '=', TYPE is int, float or
/// string, VALUE everything after the first ':' that follows. int takes a decimal
/// 32-bit integer (optional '-'); float takes a finite decimal number in float range;
/// string takes any text, the empty one included. On a malformed assignment the
/// store is left untouched, `*error` (when given) says why, and false is returned.
bool ParsePrefAssignment(std::string_view assignment, PrefStore& store, std::string* error);

}  // namespace kv
