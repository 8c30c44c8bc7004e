#pragma once
// Arguments of the service bridge's events.
#include <string>

namespace kv {

/// The two values of the host's finished callback ("onFinish").
struct SDKInitListenerEventArgs {
    int paramInt = 0;
    std::string paramString;
};

/// An ad callback: `adsType` is always empty; `param` names the ad (for
/// interstitials the placement); `error` is the host's text, empty except
/// for errors.
struct AdListenerEventAgr {
    std::string adsType;
    std::string param;
    std::string error;
};

/// Events that carry nothing.
struct EmptyEventArgs {};

}  // namespace kv
