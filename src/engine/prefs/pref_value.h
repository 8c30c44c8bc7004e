#pragma once
// Builders for PrefValue that set the type and its one meaningful member.
#include <string>
#include <string_view>

#include "platform/prefs.h"

namespace kv {

inline PrefValue IntPref(int32_t v) {
    PrefValue p;
    p.type = PrefType::Int;
    p.i = v;
    return p;
}

inline PrefValue FloatPref(float v) {
    PrefValue p;
    p.type = PrefType::Float;
    p.f = v;
    return p;
}

inline PrefValue StringPref(std::string_view v) {
    PrefValue p;
    p.type = PrefType::String;
    p.s = std::string(v);
    return p;
}

}  // namespace kv
