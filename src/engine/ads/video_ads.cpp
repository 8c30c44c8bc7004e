// The video-ads service and toasts of this run: chosen by whether a host
// bridge exists, replaceable by tests.
#include <mutex>
#include <utility>

#include "engine/ads/host_video_ads.h"
#include "engine/ads/house_ad.h"
#include "engine/ads/toast.h"
#include "platform/ads.h"
#include "platform/host_bridge.h"
#include "platform/log.h"

namespace kv {
namespace {

// Shared by the functions below. The service stays null until GetVideoAdsService first needs it,
// so options can be set before anything is built.
struct AdsState {
    VideoAdsOptions options;
    std::shared_ptr<VideoAdsService> service;
    bool built = false;  // made here from the options, not installed
    std::function<void(std::string_view)> toast;
};

AdsState& State() {
    static AdsState state;
    return state;
}

std::shared_ptr<VideoAdsService> Build(const VideoAdsOptions& o) {
    // Needs both a bridge and a class name; a host with no class configured gets the house ads.
    if (auto bridge = GetHostBridge(); bridge && !o.hostClass.empty())
        return std::make_shared<HostVideoAdsService>(bridge, o.hostClass, o.hostListener);
    return std::make_shared<HouseAdService>(o.houseAdsEnabled, o.houseAdSeconds);
}

// Performs makeText(activity, message, LENGTH_SHORT).show() by name through the bridge. A host
// error ends in a warning, with no second attempt by other means.
void HostToast(HostBridge& bridge, std::string_view message) {
    static constexpr const char* kToast = "android.widget.Toast";
    try {
        HostValue shortLength = bridge.GetStaticField(kToast, "LENGTH_SHORT");
        HostValue toast =
            bridge.CallStatic(kToast, "makeText", {bridge.Activity(), message, shortLength});
        bridge.CallMethod(toast.AsObject(), "show", {});
    } catch (const HostError& e) {
        LogWarning(std::string("toast failed: ") + e.what());
    }
}

}  // namespace

const char* ShowResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Failed:
            return "Failed";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Finished:
            return "Finished";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Failed";
}

// The reference lasts until the service is replaced or reset, so callers should ask again rather
// than keep it.
VideoAdsService& GetVideoAdsService() {
    AdsState& s = State();
    if (!s.service) {
        s.service = Build(s.options);
        s.built = true;
    }
    return *s.service;
}

void SetVideoAdsService(std::shared_ptr<VideoAdsService> service) {
    AdsState& s = State();
    // Installing null returns to the default: the next GetVideoAdsService builds one from the
    // options.
    s.service = std::move(service);
    s.built = false;
}

void ConfigureVideoAds(VideoAdsOptions options) {
    AdsState& s = State();
    // Compared before the options are moved in. Equal options keep the running service with its
    // initialized state and waiting callbacks. Changed ones drop a service built here, and its
    // successor, made on the next request, needs Initialize again; an installed service stays.
    const bool same = s.options.houseAdsEnabled == options.houseAdsEnabled &&
                      s.options.houseAdSeconds == options.houseAdSeconds &&
                      s.options.hostClass == options.hostClass &&
                      s.options.hostListener == options.hostListener;
    s.options = std::move(options);
    if (s.built && !same) s.service.reset();
}

void ShowToast(std::string_view message) {
    AdsState& s = State();
    // A handler takes the message alone; neither the host nor the log sees it.
    if (s.toast) {
        s.toast(message);
        return;
    }
    if (auto bridge = GetHostBridge()) {
        HostToast(*bridge, message);
        return;
    }
    // Logged first, since without a world the card is not shown and this line is the only trace.
    Log("Toast: " + std::string(message));
    ToastCard::Show(message);
}

void SetToastHandler(std::function<void(std::string_view)> handler) {
    // An empty handler brings back the host or card route.
    State().toast = std::move(handler);
}

}  // namespace kv
