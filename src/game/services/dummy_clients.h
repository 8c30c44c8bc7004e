/*
 * Declares implementations of the four client interfaces that need no bridge, settings or listener
 * to be constructed. They hold no fields; queries return constant answers, and no event follows a
 * load or show.
 */
#pragma once
// Offline clients for running without the Android host: they never call
// back and write one log line per call.
#include "game/services/clients.h"

namespace kv {

// With no listener passed in, startSDK and initSDK produce no onFinish, so code that waits for
// that event does not proceed here.
class DummyClient : public SDKClient {
public:
    DummyClient();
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
    // Returns present but empty text, never nullopt.
    std::optional<std::string> getMoreApp() override;
    std::string getRatingDialog() override;
    void setDefaultAds(const std::string& param, const std::string& type, const std::string& idads,
                       int first, int next, int freAds, int freBottomAds, int back,
                       int color) override;
    void setDefaultAdsAllParam(const std::string& type, const std::string& idads, int first,
                               int next, int freAds, int freBottomAds, int back,
                               int color) override;
};

// Callers must not wait for onLoaded or onDismissed after using these methods; setAdListener
// registers nothing.
class DummyAdClient : public IntertitialAdClient {
public:
    DummyAdClient();
    void setAdListener() override;
    void loadAds(const std::string& param) override;
    void loadAds() override;
    void loadAndShowAds(const std::string& param) override;
    void showAds(const std::string& param) override;
    void showAds() override;
    void showTest(const std::string& str) override;
};

// No reward is granted through this class: showRewarded returns without an onRewarded event.
class DummyRewardedAdClient : public RewardedAdClient {
public:
    DummyRewardedAdClient();
    void setRewardedVideoListener() override;
    std::string getRewardedAdsInfo() override;
    void loadAndShowRewarded(const std::string& id) override;
    void showRewarded() override;
    void loadRewarded(const std::string& id) override;
};

// The position is only logged, so a value that the host would not accept goes unnoticed here.
class DummyBannerAdClient : public BannerAdClient {
public:
    DummyBannerAdClient();
    void showBanner(int position) override;
    void hideBanner() override;
};

}  // namespace kv
