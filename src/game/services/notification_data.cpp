/*
 * Converts the list of reminder ids to and from JSON and keeps it in the preference store.
 * GetInstance returns an independent copy on every call, so a change is lost unless SaveInstance
 * follows.
 */
#include "game/services/notification_data.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "game/state/saved_keys.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace kv {

std::string NotificationData::ToJson() const {
    nlohmann::json j;
    // An empty list is written as an empty array, so clearing the ids keeps the key in the store.
    j["notificationID"] = notificationID;
    return j.dump();
}

bool NotificationData::FromJson(const std::string& text, NotificationData& out,
                                std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_object()) return fail("not a JSON object");
    // Filled separately and moved to out only at the end, so a failed parse leaves out as it was.
    NotificationData d;
    auto it = j.find("notificationID");
    if (it != j.end() && !it->is_null()) {
        if (!it->is_array()) return fail("\"notificationID\" is not an array");
        for (const nlohmann::json& v : *it) {
            if (!v.is_number_integer()) return fail("an id is not an integer");
            // Read as 64 bits so that the range can be checked before narrowing: 2147483647
            // passes, 2147483648 is refused.
            const auto id = v.get<std::int64_t>();
            if (id < std::numeric_limits<std::int32_t>::min() ||
                id > std::numeric_limits<std::int32_t>::max())
                return fail("an id is out of range");
            d.notificationID.push_back(static_cast<std::int32_t>(id));
        }
    }
    out = std::move(d);
    return true;
}

NotificationData NotificationData::GetInstance() {
    NotificationData d;
    const std::string text = Prefs::GetString(keys::NotificationData, "");
    if (text.empty()) return d;
    std::string error;
    if (!FromJson(text, d, &error))
        LogWarning(std::string("notification_data: ") + error + "; starting with no ids");
    return d;
}

void NotificationData::SaveInstance() const {
    Prefs::SetString(keys::NotificationData, ToJson());
    Prefs::Save();
}

}  // namespace kv
