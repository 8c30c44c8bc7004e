/*
 * Turns callbacks from the host, which arrive as a method name and an argument list, into typed
 * calls on the listener interfaces. Create wraps a forwarder in a proxy made by the bridge; when
 * the host calls the proxy, Invoke compares the name and passes the converted arguments on.
 * Handled and unknown callbacks alike return an empty HostValue. The listener has to outlive the
 * callbacks.
 */
#include "game/services/host_listeners.h"

#include <string>

#include "platform/log.h"

namespace kv {
namespace {

// The host may pass null for a string; that reads as empty text.
std::string Text(const HostArgs& args, std::size_t i) {
    // The index is checked first, so a short list also gives empty text: with one argument, i = 1
    // returns "".
    return i < args.size() ? args[i].AsString() : std::string();
}

HostValue Unknown(std::string_view listener, std::string_view method) {
    LogWarning(std::string(listener) + ": the host called unknown method " + std::string(method));
    return {};
}

template <class Forwarder, class Listener>
HostObjectRef MakeProxy(HostBridge& bridge, std::string_view interfaceName, Listener& l) {
    // The callable below holds the forwarder by shared_ptr, so the forwarder lives as long as the
    // callable or a copy of it does.
    auto forwarder = std::make_shared<Forwarder>(l);
    return bridge.CreateProxy(interfaceName, [forwarder](std::string_view m, const HostArgs& a) {
        return forwarder->Invoke(m, a);
    });
}

}  // namespace

HostValue SDKListener::Invoke(std::string_view method, const HostArgs& args) {
    if (method != "onFinish") return Unknown("SDKListener", method);
    // With (7, "ok") the listener gets 7 and "ok"; with no arguments it gets 0 and "".
    const int paramInt = args.empty() ? 0 : args[0].AsInt();
    listener_->onFinish(paramInt, Text(args, 1));
    return {};
}

HostObjectRef SDKListener::Create(HostBridge& bridge, std::string_view interfaceName,
                                  ISDKListener& listener) {
    return MakeProxy<SDKListener>(bridge, interfaceName, listener);
}

HostValue AdListener::Invoke(std::string_view method, const HostArgs& args) {
    if (method == "onLoaded") {
        listener_->onLoaded(Text(args, 0));
    } else if (method == "onError") {
        // The first argument is the ad's param, the second the error text; if the host sends only
        // one, the error is empty.
        listener_->onError(Text(args, 0), Text(args, 1));
    } else if (method == "onDismissed") {
        listener_->onDismissed(Text(args, 0));
    } else {
        return Unknown("AdListener", method);
    }
    return {};
}

HostObjectRef AdListener::Create(HostBridge& bridge, std::string_view interfaceName,
                                 IAdListener& listener) {
    return MakeProxy<AdListener>(bridge, interfaceName, listener);
}

HostValue AdRewardedListener::Invoke(std::string_view method, const HostArgs& args) {
    if (method == "onRewarded") {
        listener_->onRewarded();
    } else if (method == "onRewardedVideoAdLoaded") {
        listener_->onRewardedVideoAdLoaded();
    } else if (method == "onVideoCloseWithOutRewarded") {
        listener_->onVideoCloseWithOutRewarded();
    } else if (method == "onRewardedVideoAdFailedToLoad") {
        listener_->onRewardedVideoAdFailedToLoad(Text(args, 0));
    } else {
        // Names must match exactly, including case; any other name ends here with a warning and no
        // listener call.
        return Unknown("AdRewardedListener", method);
    }
    return {};
}

HostObjectRef AdRewardedListener::Create(HostBridge& bridge, std::string_view interfaceName,
                                         RAdListener& listener) {
    return MakeProxy<AdRewardedListener>(bridge, interfaceName, listener);
}

}  // namespace kv
