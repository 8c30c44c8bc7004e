/*
 * Schedules and cancels reminders by static calls on the host's push class, with the ids kept in
 * the NotificationData record. SendPush adds an id to that record and
 * CancelAllScheduleNotification uses it up, so both load, change and save the whole record.
 * CallHost is the common way out and holds the offline log and the error handling.
 */
#include "game/services/my_notification.h"

#include <climits>

#include "game/services/host_platform.h"
#include "game/services/notification_data.h"
#include "game/services/utils.h"
#include "platform/host_bridge.h"
#include "platform/log.h"
#include "platform/random.h"

namespace kv {
namespace {

// Stands for the host's context and activity in the offline log.
class OfflineObject : public HostObject {
public:
    explicit OfflineObject(const char* name) : name_(name) {}
    std::string Describe() const override { return name_; }

private:
    const char* name_;
};

// A failing notification host must not take the start-up screen down; the
// game only loses its reminders.
void CallHost(const char* method, const HostArgs& args) {
    auto bridge = GetHostBridge();
    const std::string& cls = Utils::Settings().PushClassName;
    if (!bridge) {
        std::string line = "Push " + std::string(method) + "(";
        // The separator is empty for index 0, so commas stand only between arguments.
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i].Describe();
        Log(line + ")");
        return;
    }
    try {
        bridge->CallStatic(cls, method, args);
    } catch (const HostError& e) {
        LogWarning(std::string("notifications: ") + e.what());
    }
}

HostValue ContextArg() {
    if (!GetHostBridge()) return HostValue(std::make_shared<OfflineObject>("context"));
    try {
        return HostPlatform::ApplicationContext();
    } catch (const HostError& e) {
        LogWarning(std::string("notifications: ") + e.what());
        // The host call still goes out, with an empty value in place of the context.
        return {};
    }
}

HostValue ActivityArg() {
    auto bridge = GetHostBridge();
    if (!bridge) return HostValue(std::make_shared<OfflineObject>("activity"));
    return bridge->Activity();
}

}  // namespace

void MyNotification::SendPush(const std::string& title, const std::string& des, int timeDelay,
                              bool isSpecial, const std::string& callBack) {
    const std::int32_t id = Random::Range(0, INT_MAX);
    NotificationData data = NotificationData::GetInstance();
    data.notificationID.push_back(id);
    // Saved before the host is called, so an id the host has accepted is already on record for a
    // later cancel.
    data.SaveInstance();
    CallHost(isSpecial ? "startSpecial" : "start",
             {ContextArg(), id, title, des, 1, timeDelay, callBack});
}

void MyNotification::CancelAllDisplayNotification() {
    CallHost("clearAllNotification", {ContextArg()});
}

void MyNotification::CancelAllScheduleNotification() {
    NotificationData data = NotificationData::GetInstance();
    // CallHost swallows HostError, so one failed cancellation does not stop the others, and the
    // record is emptied either way.
    for (std::int32_t id : data.notificationID)
        CallHost("CancelScheduledNotification", {ActivityArg(), id});
    data.notificationID.clear();
    data.SaveInstance();
}

// A host failure reads the same as a launch without the extra: an empty string.
std::string MyNotification::GetNotificationCallback() {
    try {
        return HostPlatform::TakeLaunchExtra("call_back");
    } catch (const HostError& e) {
        LogWarning(std::string("notifications: ") + e.what());
        return {};
    }
}

}  // namespace kv
