/*
 * Asks the running activity for its package name, context and launch extras by calling its methods
 * by name through the host bridge, fetched anew on each call. HostError is not caught here, so a
 * caller that must survive a failing host catches it.
 */
#include "game/services/host_platform.h"

#include "platform/app.h"

namespace kv::HostPlatform {

std::string PackageName() {
    auto bridge = GetHostBridge();
    if (!bridge) return Application::identifier();
    return bridge->CallMethod(bridge->Activity(), "getPackageName", {}).AsString();
}

HostObjectRef ApplicationContext() {
    auto bridge = GetHostBridge();
    if (!bridge) return nullptr;
    return bridge->CallMethod(bridge->Activity(), "getApplicationContext", {}).AsObject();
}

std::string TakeLaunchExtra(std::string_view name) {
    auto bridge = GetHostBridge();
    if (!bridge) return {};
    HostObjectRef intent = bridge->CallMethod(bridge->Activity(), "getIntent", {}).AsObject();
    if (!intent) return {};
    if (!bridge->CallMethod(intent, "hasExtra", {name}).AsBool()) return {};
    std::string text = bridge->CallMethod(intent, "getStringExtra", {name}).AsString();
    // Removed only after the text is read; left in place, the extra would be returned again by the
    // next call.
    bridge->CallMethod(intent, "removeExtra", {name});
    return text;
}

}  // namespace kv::HostPlatform
