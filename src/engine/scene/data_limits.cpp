/*
 * Measures how deep JSON nests, as raw text and as parsed values, and turns oversized or broken
 * data into a DataError or a short printable text. ParseDataJson scans the text first, so a tree
 * is built only from text already known to be shallow enough; Excerpt measures a value before
 * dumping it. Both measures keep a counter or an explicit stack instead of recursing, so deep
 * input costs no call stack here.
 */
#include "engine/scene/data_limits.h"

#include <system_error>
#include <vector>

#include "engine/scene/data_error.h"

namespace kv {

int JsonDepth(const nlohmann::json& v, int limit) {
    if (!v.is_structured()) return 0;
    // (value, its depth); depth-first without recursion.
    std::vector<std::pair<const nlohmann::json*, int>> stack{{&v, 1}};
    int deepest = 0;
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (depth > deepest) deepest = depth;
        // The early result is only known to exceed `limit`, so callers compare it with the limit
        // and must not read it as the true depth.
        if (deepest > limit) return deepest;
        for (const auto& child : *node)
            if (child.is_structured()) stack.push_back({&child, depth + 1});
    }
    return deepest;
}

int JsonTextDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                // The character after a backslash is skipped, so the quote in "a\"[" does not end
                // the string and the bracket is not counted.
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Arrays and objects count alike: [{"a":[1]}] reaches 3, the same as JsonDepth gives
            // for the parsed value.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closer without an opener is ignored here and left for the parser to reject.
            --depth;
        }
    }
    return deepest;
}

nlohmann::json ParseDataJson(const std::string& text, const std::string& file) {
    if (JsonTextDepth(text, kMaxFileDepth) > kMaxFileDepth)
        throw DataError(file + ": nesting deeper than " + std::to_string(kMaxFileDepth) +
                        " levels");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(file + ": broken JSON: " + e.what());
    } catch (const nlohmann::json::exception& e) {
        // Numbers beyond a double (1e999) and the like.
        throw DataError(file + ": unreadable JSON: " + e.what());
    }
}

std::string ExcerptText(std::string_view text, size_t max) {
    if (text.size() <= max) return std::string(text);
    return std::string(text.substr(0, max)) + "... (" + std::to_string(text.size()) +
           " characters)";
}

std::string Excerpt(const nlohmann::json& v, size_t max) {
    if (JsonDepth(v, kMaxValueDepth) > kMaxValueDepth) return "(a value nested too deep)";
    // Invalid UTF-8 is replaced rather than thrown on, so building an error message does not fail
    // with an error of its own.
    return ExcerptText(v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), max);
}

bool NameFits(const std::string& name, std::string* why) {
    if (name.size() <= kMaxNameLength) return true;
    if (why)
        *why = "name '" + ExcerptText(name, 32) + "' is too long (at most " +
               std::to_string(kMaxNameLength) + " characters)";
    return false;
}

bool FileExists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec) && !ec;
}

}  // namespace kv
