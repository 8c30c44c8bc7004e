/*
 * Declares implementations of the four client interfaces that forward to host classes through a
 * shared HostBridge. The class names are kept as strings, so the settings object is needed only
 * during construction. Listener interfaces are held as plain references and must outlive the
 * clients. The interstitial and rewarded clients deliver events only once their listener has been
 * registered.
 */
#pragma once
// Host-backed clients: each call becomes a static call of a host class with
// the arguments in the host's order. Each client fetches the activity once,
// when it is made, and keeps the listener objects it hands to the host for
// as long as it lives (a host callback after that is dropped by the bridge).
#include <memory>
#include <string>
#include <vector>

#include "game/services/clients.h"
#include "game/services/listeners.h"
#include "game/services/utils.h"
#include "platform/host_bridge.h"

namespace kv {

// Spreads its calls over three host classes: app, ad config and tracking. startSDK and initSDK
// make their own listener objects, so no separate registration call comes first.
class AndroidSDKClient : public SDKClient {
public:
    AndroidSDKClient(std::shared_ptr<HostBridge> bridge, const ServiceSettings& settings,
                     ISDKListener& listener);
    void startSDK() override;
    void initSDK(const std::string& flurryId, const std::string& firebaseAppId,
                 const std::string& firebaseKey) override;
    void initializeAppX(const std::string& s1, const std::string& s2, const std::string& s3,
                        const std::string& s4, const std::string& s5) override;
    void initializeF() override;
    void onPause() override;
    void onResume() override;
    void logEvent(const std::string& s1, const std::string& s2) override;
    void exitApp() override;
    void showTest(const std::string& str) override;
    void showExitAds() override;
    void loadExitAds() override;
    bool isExitAdLoaded() override;
    std::optional<std::string> getMoreApp() override;
    std::string getRatingDialog() override;
    void setDefaultAds(const std::string& param, const std::string& type, const std::string& idads,
                       int first, int next, int freAds, int freBottomAds, int back,
                       int color) override;
    void setDefaultAdsAllParam(const std::string& type, const std::string& idads, int first,
                               int next, int freAds, int freBottomAds, int back,
                               int color) override;

private:
    /// A new finished-listener object, kept while this client lives.
    HostObjectRef NewFinishedListener();

    // Declared first because the constructor reads it to initialise `activity_`; members are set
    // in declaration order, whatever the order of the initialiser list.
    std::shared_ptr<HostBridge> bridge_;
    ISDKListener& listener_;
    HostObjectRef activity_;
    std::string app_, adConfig_, fb_, requestListener_;
    // Grows by one with each startSDK or initSDK call. Being declared after `bridge_`, it is
    // destroyed before the client lets go of the bridge.
    std::vector<HostObjectRef> finishedListeners_;
};

// Needs setAdListener before events can come back; loading and showing do not check for it.
class AndroidInterstitialAdClient : public IntertitialAdClient {
public:
    AndroidInterstitialAdClient(std::shared_ptr<HostBridge> bridge, const ServiceSettings& settings,
                                IAdListener& listener);
    void setAdListener() override;
    void loadAds(const std::string& param) override;
    void loadAds() override;
    void loadAndShowAds(const std::string& param) override;
    void showAds(const std::string& param) override;
    void showAds() override;
    /// Nothing reaches the host.
    void showTest(const std::string& str) override;

private:
    std::shared_ptr<HostBridge> bridge_;
    IAdListener& listener_;
    HostObjectRef activity_;
    std::string adConfig_, adsListener_;
    // Empty until the first setAdListener, which tests it to decide whether to create the proxy.
    HostObjectRef listenerObject_;
};

// Talks to a rewarded host class of its own instead of the ad config class that the interstitial
// and banner clients use.
class AndroidRewaredAdClient : public RewardedAdClient {
public:
    AndroidRewaredAdClient(std::shared_ptr<HostBridge> bridge, const ServiceSettings& settings,
                           RAdListener& listener);
    void setRewardedVideoListener() override;
    std::string getRewardedAdsInfo() override;
    void loadAndShowRewarded(const std::string& id) override;
    void showRewarded() override;
    void loadRewarded(const std::string& id) override;

private:
    std::shared_ptr<HostBridge> bridge_;
    RAdListener& listener_;
    HostObjectRef activity_;
    std::string rewarded_, rewardedListener_;
    HostObjectRef listenerObject_;
};

// Takes no listener, so nothing about a banner is reported back.
class AndroidBannerAdClient : public BannerAdClient {
public:
    AndroidBannerAdClient(std::shared_ptr<HostBridge> bridge, const ServiceSettings& settings);
    void showBanner(int position) override;
    void hideBanner() override;

private:
    std::shared_ptr<HostBridge> bridge_;
    HostObjectRef activity_;
    std::string adConfig_;
};

}  // namespace kv
