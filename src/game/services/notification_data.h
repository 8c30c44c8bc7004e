#pragma once
// The identifiers of the scheduled reminders, kept in the preference store
// under "notification_data" as {"notificationID": [ids...]} so that the next
// start can cancel them.
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

class NotificationData {
public:
    /// Ids in the order they were scheduled.
    std::vector<std::int32_t> notificationID;

    /// The stored record; a new empty one when the key is absent or empty.
    /// A record that is not valid JSON of this form also gives an empty one,
    /// with a log line.
    static NotificationData GetInstance();
    /// Writes this record back and flushes the store.
    void SaveInstance() const;
    std::string ToJson() const;
    /// Parses a record; false (and `error`) when it is not of the form above.
    static bool FromJson(const std::string& text, NotificationData& out, std::string* error);
};

}  // namespace kv
