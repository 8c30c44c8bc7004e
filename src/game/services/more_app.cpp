/*
 * Turns promotion text into entries, all or nothing: the first bad element ends the loop and
 * empties the list. The string why carries a failure from Member to the loop condition and on to
 * the caller.
 */
#include "game/services/more_app.h"

#include <nlohmann/json.hpp>

namespace kv {
namespace {

// An absent or null member counts as success and leaves out untouched; only a value of another
// type fails.
bool Member(const nlohmann::json& obj, const char* key, std::string& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("member \"") + key + "\" is not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::vector<MoreAppObject> ParseMoreApps(std::string_view text, std::string* error) {
    std::string why;
    std::vector<MoreAppObject> list;
    // The false argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        why = "not a JSON array";
    } else {
        for (std::size_t i = 0; i < j.size() && why.empty(); ++i) {
            const nlohmann::json& e = j[i];
            if (!e.is_object()) {
                why = "element " + std::to_string(i) + " is not an object";
                break;
            }
            MoreAppObject m;
            if (Member(e, "icon", m.icon, why) && Member(e, "name", m.name, why) &&
                Member(e, "id", m.id, why) && Member(e, "package_name", m.package_name, why) &&
                Member(e, "url", m.url, why)) {
                list.push_back(std::move(m));
            } else {
                why = "element " + std::to_string(i) + ": " + why;
            }
        }
    }
    if (!why.empty()) list.clear();
    // Written on success too, which clears any old text the caller passed in.
    if (error) *error = why;
    return list;
}

}  // namespace kv
