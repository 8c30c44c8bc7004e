/*
 * Defines the abstract classes through which callers reach the SDK, interstitial, rewarded and
 * banner functions without knowing which implementation is behind them. Load and show are separate
 * calls, and the void methods report no result. Outcomes that a host-backed client can report
 * arrive through listener objects instead.
 */
#pragma once
// Client-layer interfaces between the controls and the host: host-backed
// clients call the host's service classes, offline clients only log.
#include <optional>
#include <string>

namespace kv {

class SDKClient {
public:
    // Virtual so that deleting an implementation through this interface also runs its own
    // destructor and releases members such as the bridge.
    virtual ~SDKClient() = default;
    virtual void startSDK() = 0;
    virtual void initSDK(const std::string& flurryId, const std::string& firebaseAppId,
                         const std::string& firebaseKey) = 0;
    // Five parameters of one type: swapped arguments still compile, so callers must keep the
    // order.
    virtual void initializeAppX(const std::string& s1, const std::string& s2, const std::string& s3,
                                const std::string& s4, const std::string& s5) = 0;
    virtual void initializeF() = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;
    virtual void logEvent(const std::string& s1, const std::string& s2) = 0;
    virtual void exitApp() = 0;
    virtual void showTest(const std::string& str) = 0;
    virtual void showExitAds() = 0;
    virtual void loadExitAds() = 0;
    // Offline this is false even after loadExitAds, so callers need a path that works without an
    // exit ad.
    virtual bool isExitAdLoaded() = 0;
    /// The promotion list text, or nothing when the host has none.
    virtual std::optional<std::string> getMoreApp() = 0;
    virtual std::string getRatingDialog() = 0;
    virtual void setDefaultAds(const std::string& param, const std::string& type,
                               const std::string& idads, int first, int next, int freAds,
                               int freBottomAds, int back, int color) = 0;
    // Takes no `param`, unlike setDefaultAds; the remaining values keep the same order.
    virtual void setDefaultAdsAllParam(const std::string& type, const std::string& idads, int first,
                                       int next, int freAds, int freBottomAds, int back,
                                       int color) = 0;
};

class IntertitialAdClient {
public:
    virtual ~IntertitialAdClient() = default;
    virtual void setAdListener() = 0;
    virtual void loadAds(const std::string& param) = 0;
    // An implementation has to override both overloads; leaving one out would keep the class
    // abstract.
    virtual void loadAds() = 0;
    virtual void loadAndShowAds(const std::string& param) = 0;
    virtual void showAds(const std::string& param) = 0;
    virtual void showAds() = 0;
    virtual void showTest(const std::string& str) = 0;
};

class RewardedAdClient {
public:
    virtual ~RewardedAdClient() = default;
    virtual void setRewardedVideoListener() = 0;
    virtual std::string getRewardedAdsInfo() = 0;
    virtual void loadAndShowRewarded(const std::string& id) = 0;
    virtual void showRewarded() = 0;
    virtual void loadRewarded(const std::string& id) = 0;
};

class BannerAdClient {
public:
    virtual ~BannerAdClient() = default;
    virtual void showBanner(int position) = 0;
    virtual void hideBanner() = 0;
};

}  // namespace kv
