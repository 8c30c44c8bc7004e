#pragma once
// Local reminder notifications through the host's notification class. The
// ids scheduled are kept (NotificationData) so the next start can cancel
// them. Without a host every call is logged instead.
#include <string>

namespace kv {

class MyNotification {
public:
    /// Schedules a reminder `timeDelay` seconds from now. `callBack` is the
    /// tag the host puts into the launch intent as "call_back".
    static void SendPush(const std::string& title, const std::string& des, int timeDelay,
                         bool isSpecial, const std::string& callBack);
    static void CancelAllDisplayNotification();
    static void CancelAllScheduleNotification();
    /// The "call_back" extra of the launch intent, once; empty afterwards.
    static std::string GetNotificationCallback();
};

}  // namespace kv
