#pragma once
// Listener objects handed to the host: each is a host object implementing a
// host listener interface; the host's calls of its methods are forwarded to
// the client-layer listener it holds.
#include <memory>
#include <string_view>

#include "game/services/listeners.h"
#include "platform/host_bridge.h"

namespace kv {

/// RequestListener: "onFinish"(int, string) → ISDKListener::onFinish.
class SDKListener {
public:
    explicit SDKListener(ISDKListener& listener) : listener_(&listener) {}
    HostValue Invoke(std::string_view method, const HostArgs& args);
    /// A new host object for the interface, forwarding to `listener`.
    static HostObjectRef Create(HostBridge& bridge, std::string_view interfaceName,
                                ISDKListener& listener);

private:
    ISDKListener* listener_;
};

/// AdsListener: "onLoaded"(param), "onError"(param, error), "onDismissed"(param).
class AdListener {
public:
    explicit AdListener(IAdListener& listener) : listener_(&listener) {}
    HostValue Invoke(std::string_view method, const HostArgs& args);
    static HostObjectRef Create(HostBridge& bridge, std::string_view interfaceName,
                                IAdListener& listener);

private:
    IAdListener* listener_;
};

/// RewardedVideoListener: "onRewarded"(), "onRewardedVideoAdLoaded"(),
/// "onVideoCloseWithOutRewarded"(), "onRewardedVideoAdFailedToLoad"(param).
class AdRewardedListener {
public:
    explicit AdRewardedListener(RAdListener& listener) : listener_(&listener) {}
    HostValue Invoke(std::string_view method, const HostArgs& args);
    static HostObjectRef Create(HostBridge& bridge, std::string_view interfaceName,
                                RAdListener& listener);

private:
    RAdListener* listener_;
};

}  // namespace kv
