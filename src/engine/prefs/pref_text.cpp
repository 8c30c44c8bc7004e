/*
 * Converts preferences to and from text. Output takes a snapshot of a store and builds one JSON
 * object from it. Input splits an assignment at its first separators, resolves the type name,
 * parses the value by that type and only then writes to the store, so a failure at any stage
 * changes nothing. Both directions share the same type names.
 */
#include "engine/prefs/pref_text.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

namespace kv {
namespace {

// The double whose shortest decimal form is that of `f`, so the JSON shows
// 0.1 rather than 0.10000000149011612 and still reads back as the same float.
double ShortestDouble(float f) {
    char buf[64];
    // Without a format argument, to_chars writes the fewest digits that still identify the float.
    // Reading those digits as a double gives the double nearest to 0.1, not the widened float. If
    // the conversion fails, the widened value is returned.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

// Returns false in every case, so callers can report and leave in one statement. `error` may be
// null.
bool Fail(std::string* error, std::string_view assignment, std::string_view why) {
    if (error) {
        *error = "bad pref assignment '";
        error->append(assignment);
        error->append("': ");
        error->append(why);
    }
    return false;
}

// "'<value>'<rest>", built by appending (operator+ chains trip a GCC 12 false warning).
std::string Quoted(std::string_view value, std::string_view rest) {
    std::string out = "'";
    out.append(value);
    out += '\'';
    out.append(rest);
    return out;
}

// Succeeds only if the whole text is a number. from_chars stops at the first character it cannot
// use, so "12abc" yields 12 with text left over and is turned into invalid_argument. It also takes
// no leading space or '+'. `ec` lets the caller tell a range error from bad syntax; `out` may have
// been written even on failure.
template <typename T>
bool ParseNumber(std::string_view text, T& out, std::errc& ec) {
    if (text.empty()) {
        ec = std::errc::invalid_argument;
        return false;
    }
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, out);
    ec = res.ec;
    if (ec == std::errc() && res.ptr != end) ec = std::errc::invalid_argument;
    return ec == std::errc();
}

}  // namespace

std::string_view PrefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "int";
}

std::optional<PrefType> PrefTypeFromName(std::string_view name) {
    if (name == "int") return PrefType::Int;
    if (name == "float") return PrefType::Float;
    if (name == "string") return PrefType::String;
    return std::nullopt;
}

std::string PrefsToJson(const PrefStore& store) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, v] : store.Snapshot()) {
        nlohmann::json entry;
        entry["type"] = PrefTypeName(v.type);
        switch (v.type) {
            case PrefType::Int:
                entry["value"] = v.i;
                break;
            case PrefType::Float:
                if (std::isfinite(v.f)) {
                    entry["value"] = ShortestDouble(v.f);
                } else {
                    // JSON has no form for NaN or infinity; the type entry still shows that the
                    // key holds a float.
                    entry["value"] = nullptr;
                }
                break;
            case PrefType::String:
                entry["value"] = v.s;
                break;
        }
        out[key] = std::move(entry);
    }
    // Saved strings are arbitrary bytes; a dump must not throw on them.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Only the first '=' and the first ':' after it separate, so the value may contain both:
// "Name=string:a=b:c" gives key "Name", type "string" and value "a=b:c". A ':' before the '='
// belongs to the key.
bool ParsePrefAssignment(std::string_view assignment, PrefStore& store, std::string* error) {
    const size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) return Fail(error, assignment, "expected KEY=TYPE:VALUE");
    const std::string_view key = assignment.substr(0, eq);
    if (key.empty()) return Fail(error, assignment, "the key is empty");
    const std::string_view rest = assignment.substr(eq + 1);
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos) {
        return Fail(error, assignment, "expected KEY=TYPE:VALUE (no ':' after the type)");
    }
    const std::string_view typeName = rest.substr(0, colon);
    const std::string_view value = rest.substr(colon + 1);
    const std::optional<PrefType> type = PrefTypeFromName(typeName);
    if (!type) {
        return Fail(error, assignment,
                    "unknown type " + Quoted(typeName, " (use int, float or string)"));
    }
    std::errc ec{};
    switch (*type) {
        case PrefType::Int: {
            int32_t i = 0;
            // For example, 3000000000 is a proper integer but exceeds 2147483647, so it gets the
            // range message, while "1.5" gets the syntax one.
            if (!ParseNumber(value, i, ec)) {
                return Fail(error, assignment,
                            ec == std::errc::result_out_of_range
                                ? Quoted(value, " is out of the 32-bit integer range")
                                : Quoted(value, " is not a decimal integer"));
            }
            store.SetInt(key, i);
            return true;
        }
        case PrefType::Float: {
            float f = 0;
            if (!ParseNumber(value, f, ec)) {
                return Fail(error, assignment,
                            ec == std::errc::result_out_of_range
                                ? Quoted(value, " is out of the float range")
                                : Quoted(value, " is not a decimal number"));
            }
            // from_chars accepts words such as "inf" and "nan" as floats, so parsing alone does
            // not ensure a finite value.
            if (!std::isfinite(f)) {
                return Fail(error, assignment, Quoted(value, " is not finite"));
            }
            store.SetFloat(key, f);
            return true;
        }
        case PrefType::String:
            store.SetString(key, value);
            return true;
    }
    // Each case above returns, and PrefTypeFromName yields only those three types, so this merely
    // closes the function.
    return Fail(error, assignment, "unknown type");
}

}  // namespace kv
