#pragma once
// The host's own platform objects the services need beside the service
// classes: the package name, the application context and the launch
// intent's extras. Every call degrades to an offline answer without a host.
#include <string>
#include <string_view>

#include "platform/host_bridge.h"

namespace kv::HostPlatform {

/// The activity's package name; the application identifier without a host.
std::string PackageName();
/// The activity's application context, or null without a host.
HostObjectRef ApplicationContext();
/// Reads the string extra `name` of the activity's launch intent and removes
/// it, so it is delivered once; empty when absent or without a host.
std::string TakeLaunchExtra(std::string_view name);

}  // namespace kv::HostPlatform
