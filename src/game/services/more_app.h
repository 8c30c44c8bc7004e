#pragma once
// Cross-promotion entries, delivered by the host as a JSON array of objects
// with string members.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct MoreAppObject {
    std::string icon;  // picture address
    std::string info;
    std::string id;
    std::string name;
    std::string package_name;
    std::string status;
    std::string url;  // store address
};

/// Parses the promotion text: one entry per array element, in order, from
/// the members "icon", "name", "id", "package_name" and "url" (others are
/// ignored; an absent member is empty). Text that is not a JSON array of
/// objects, or a member that is not a string, gives an empty list and a
/// description in `error`.
std::vector<MoreAppObject> ParseMoreApps(std::string_view text, std::string* error = nullptr);

}  // namespace kv
