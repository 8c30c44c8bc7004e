/*
 * Turns client calls into static calls on host classes whose names come from the settings. Control
 * goes from a client method through the shared bridge to the host; results come back as the call's
 * value or later through a listener proxy handed to the host. Argument lists are positional and
 * the place of the activity differs between methods, so their order has to be kept. A proxy is
 * stored in the client before the host receives it.
 */
#include "game/services/android_clients.h"

#include "game/services/host_listeners.h"
#include "platform/log.h"

namespace kv {
namespace {
// Passed unchanged; its meaning is the host's.
constexpr int kHostRequestCode = 193;
}  // namespace

// `bridge` is moved from first, so the activity is fetched through the member `bridge_`, which is
// already set because it is declared earlier. The bridge must not be null. Class names are copied
// out of the settings, while the listener is kept as a reference and has to outlive the client.
AndroidSDKClient::AndroidSDKClient(std::shared_ptr<HostBridge> bridge,
                                   const ServiceSettings& settings, ISDKListener& listener)
    : bridge_(std::move(bridge)),
      listener_(listener),
      activity_(bridge_->Activity()),
      app_(settings.SDKNewClassName),
      adConfig_(settings.AdsClassName),
      fb_(settings.FirebaseTrackingClassName),
      requestListener_(settings.SDKListenerClassName) {}

HostObjectRef AndroidSDKClient::NewFinishedListener() {
    // Makes a fresh proxy per call instead of sharing one, so after startSDK and then initSDK the
    // vector holds two.
    finishedListeners_.push_back(SDKListener::Create(*bridge_, requestListener_, listener_));
    // Returned by value, so a later push_back that moves the vector's storage does not affect the
    // caller's reference.
    return finishedListeners_.back();
}

void AndroidSDKClient::startSDK() {
    // The activity comes before the request code here; initSDK sends them the other way round.
    bridge_->CallStatic(app_, "start", {activity_, kHostRequestCode, NewFinishedListener()});
}

void AndroidSDKClient::initSDK(const std::string& flurryId, const std::string& firebaseAppId,
                               const std::string& firebaseKey) {
    // Sends 193, the activity, the three strings in declared order, and a new finished listener
    // whose onFinish reaches the ISDKListener given to the constructor.
    bridge_->CallStatic(
        app_, "init",
        {kHostRequestCode, activity_, flurryId, firebaseAppId, firebaseKey, NewFinishedListener()});
}

void AndroidSDKClient::initializeAppX(const std::string& s1, const std::string& s2,
                                      const std::string& s3, const std::string& s4,
                                      const std::string& s5) {
    bridge_->CallStatic(fb_, "initializeAppX", {activity_, s1, s2, s3, s4, s5});
}

void AndroidSDKClient::initializeF() {
    bridge_->CallStatic(app_, "initializeF", {activity_});
    Log("Init Facebook Ads Compledted !");
}

void AndroidSDKClient::onPause() {
    bridge_->CallStatic(app_, "onPause", {});
}
void AndroidSDKClient::onResume() {
    bridge_->CallStatic(app_, "onResume", {});
}

void AndroidSDKClient::logEvent(const std::string& s1, const std::string& s2) {
    bridge_->CallStatic(fb_, "logEvent", {activity_, s1, s2});
}

void AndroidSDKClient::exitApp() {
    bridge_->CallStatic(adConfig_, "onBackPress", {activity_});
}

void AndroidSDKClient::showTest(const std::string& str) {
    bridge_->CallStatic(adConfig_, "showTest", {activity_, str});
}

void AndroidSDKClient::showExitAds() {
    bridge_->CallStatic(adConfig_, "showExitAds", {activity_});
}
void AndroidSDKClient::loadExitAds() {
    bridge_->CallStatic(adConfig_, "loadExitAds", {activity_});
}

bool AndroidSDKClient::isExitAdLoaded() {
    return bridge_->CallStatic(adConfig_, "isExitAdLoaded", {}).AsBool();
}

std::optional<std::string> AndroidSDKClient::getMoreApp() {
    HostValue v = bridge_->CallStatic(adConfig_, "getMoreApp", {activity_});
    // Get yields null when the value is not a string, which becomes nullopt. An empty string from
    // the host still comes back as a present value.
    if (const std::string* s = v.Get<std::string>()) return *s;
    return std::nullopt;
}

std::string AndroidSDKClient::getRatingDialog() {
    // No absent case here, unlike getMoreApp: the reply is turned into text, and a null reads as
    // empty.
    return bridge_->CallStatic(adConfig_, "getRatingDialog", {activity_}).AsString();
}

void AndroidSDKClient::setDefaultAds(const std::string& param, const std::string& type,
                                     const std::string& idads, int first, int next, int freAds,
                                     int freBottomAds, int back, int color) {
    bridge_->CallStatic(
        adConfig_, "setDefaultAds",
        {activity_, param, type, idads, first, next, freAds, freBottomAds, back, color});
}

void AndroidSDKClient::setDefaultAdsAllParam(const std::string& type, const std::string& idads,
                                             int first, int next, int freAds, int freBottomAds,
                                             int back, int color) {
    // Calls the same host method as setDefaultAds but without `param`: nine arguments instead of
    // ten, so the host has to tell the two forms apart by their argument lists.
    bridge_->CallStatic(adConfig_, "setDefaultAds",
                        {activity_, type, idads, first, next, freAds, freBottomAds, back, color});
}

// Interstitials: calls with a parameter pass it before the activity.

AndroidInterstitialAdClient::AndroidInterstitialAdClient(std::shared_ptr<HostBridge> bridge,
                                                         const ServiceSettings& settings,
                                                         IAdListener& listener)
    : bridge_(std::move(bridge)),
      listener_(listener),
      activity_(bridge_->Activity()),
      adConfig_(settings.AdsClassName),
      adsListener_(settings.AdsListenerClassName) {}

void AndroidInterstitialAdClient::setAdListener() {
    // The proxy is made on the first call and reused, so calling this again registers the same
    // object rather than a second one.
    if (!listenerObject_) listenerObject_ = AdListener::Create(*bridge_, adsListener_, listener_);
    bridge_->CallStatic(adConfig_, "setAdListener", {listenerObject_});
}

void AndroidInterstitialAdClient::loadAds(const std::string& param) {
    // For example, "pause" reaches the host as ("pause", activity); the rewarded calls put the
    // activity first.
    bridge_->CallStatic(adConfig_, "loadAds", {param, activity_});
}

void AndroidInterstitialAdClient::loadAds() {
    bridge_->CallStatic(adConfig_, "loadAds", {activity_});
}

void AndroidInterstitialAdClient::loadAndShowAds(const std::string& param) {
    bridge_->CallStatic(adConfig_, "loadAndShowAds", {param, activity_});
}

void AndroidInterstitialAdClient::showAds(const std::string& param) {
    bridge_->CallStatic(adConfig_, "showAds", {param, activity_});
}

void AndroidInterstitialAdClient::showAds() {
    bridge_->CallStatic(adConfig_, "showAds", {activity_});
}

// The override is still needed: the interface declares it pure virtual, and the class could not be
// instantiated without it.
void AndroidInterstitialAdClient::showTest(const std::string&) {}

AndroidRewaredAdClient::AndroidRewaredAdClient(std::shared_ptr<HostBridge> bridge,
                                               const ServiceSettings& settings,
                                               RAdListener& listener)
    : bridge_(std::move(bridge)),
      listener_(listener),
      activity_(bridge_->Activity()),
      rewarded_(settings.RewardedActivityClassName),
      rewardedListener_(settings.RewardedListenerClassName) {}

void AndroidRewaredAdClient::setRewardedVideoListener() {
    // Created once; rewarded events can reach `listener_` only after this proxy has been handed to
    // the host.
    if (!listenerObject_)
        listenerObject_ = AdRewardedListener::Create(*bridge_, rewardedListener_, listener_);
    bridge_->CallStatic(rewarded_, "setRewardedVideoListener", {listenerObject_});
}

std::string AndroidRewaredAdClient::getRewardedAdsInfo() {
    return bridge_->CallStatic(rewarded_, "getRewardedAdsInfo", {activity_}).AsString();
}

void AndroidRewaredAdClient::loadAndShowRewarded(const std::string& id) {
    bridge_->CallStatic(rewarded_, "loadAndShowRewarded", {activity_, id});
}

void AndroidRewaredAdClient::showRewarded() {
    bridge_->CallStatic(rewarded_, "showRewarded", {activity_});
}

void AndroidRewaredAdClient::loadRewarded(const std::string& id) {
    bridge_->CallStatic(rewarded_, "loadRewarded", {activity_, id});
}

AndroidBannerAdClient::AndroidBannerAdClient(std::shared_ptr<HostBridge> bridge,
                                             const ServiceSettings& settings)
    : bridge_(std::move(bridge)),
      activity_(bridge_->Activity()),
      adConfig_(settings.AdsClassName) {}

void AndroidBannerAdClient::showBanner(int position) {
    // The position goes to the host as given, with no range check.
    bridge_->CallStatic(adConfig_, "showBanner", {activity_, position});
}

void AndroidBannerAdClient::hideBanner() {
    bridge_->CallStatic(adConfig_, "hideBanner", {activity_});
}

}  // namespace kv
