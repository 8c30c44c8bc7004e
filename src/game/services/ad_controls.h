/*
 * Gives each kind of ad its own class, which owns its client through a unique_ptr. The
 * interstitial and rewarded controls are also the listeners of their clients, so one object both
 * sends requests and receives the outcome. Game code calls the methods and subscribes to the
 * public events to learn what happened.
 */
#pragma once
// Ad controls: game-facing wrappers over the ad clients. A control makes its
// own client with itself as the listener and raises its events when the
// host calls back.
#include <memory>
#include <string>

#include "game/services/clients.h"
#include "game/services/event.h"
#include "game/services/event_args.h"
#include "game/services/listeners.h"

namespace kv {

class InterstitialAdControl : public IAdListener {
public:
    InterstitialAdControl();
    ~InterstitialAdControl() override;
    // Not copyable, because the client was given this very object as its listener and would not
    // know of a copy.
    InterstitialAdControl(const InterstitialAdControl&) = delete;
    InterstitialAdControl& operator=(const InterstitialAdControl&) = delete;

    Event<InterstitialAdControl, AdListenerEventAgr> AdLoaded;
    Event<InterstitialAdControl, AdListenerEventAgr> AdError;
    Event<InterstitialAdControl, AdListenerEventAgr> AdDismissed;

    void setAdListener();
    void loadAds(const std::string& param);
    void loadTimeAds();
    void showAds(const std::string& param);
    void showTimeAds();
    void LoadAndShowTimeAds();
    void loadAndShowAds(const std::string& param);
    void showTest(const std::string& str);

    // IAdListener
    void onLoaded(const std::string& param) override;
    void onError(const std::string& param, const std::string& error) override;
    void onDismissed(const std::string& param) override;

private:
    // Declared after the events on purpose of order: members are built from top to bottom and
    // destroyed in reverse, so the events exist for the client's whole lifetime, even if it calls
    // back while being made or destroyed.
    std::unique_ptr<IntertitialAdClient> client_;
};

class RewaredAdControl : public RAdListener {
public:
    RewaredAdControl();
    ~RewaredAdControl() override;
    RewaredAdControl(const RewaredAdControl&) = delete;
    RewaredAdControl& operator=(const RewaredAdControl&) = delete;

    Event<RewaredAdControl, AdListenerEventAgr> AdRewardedVideoAdFailedToLoad;
    // Raised when the host grants the reward. Closing the video early raises
    // AdRewardedVideoCloseWithoutRewarded instead, so a reward belongs on this event and not on
    // the closing one.
    Event<RewaredAdControl, EmptyEventArgs> AdRewardedFinish;
    Event<RewaredAdControl, EmptyEventArgs> AdRewardedVideoAdLoaded;
    Event<RewaredAdControl, EmptyEventArgs> AdRewardedVideoCloseWithoutRewarded;

    void setRewardedVideoListener();
    /// Both load with the rewarded id held in ConstantSdk::IDRewarded.
    void loadRewarded();
    void loadAndShowRewarded();
    void showRewarded();
    std::string getRewardedAdsInfo();

    // RAdListener
    void onRewarded() override;
    void onRewardedVideoAdFailedToLoad(const std::string& param) override;
    void onRewardedVideoAdLoaded() override;
    void onVideoCloseWithOutRewarded() override;

private:
    // Kept below the events for the same reason as in the interstitial control.
    std::unique_ptr<RewardedAdClient> client_;
};

class BannerAdControl {
public:
    BannerAdControl();
    ~BannerAdControl();
    BannerAdControl(const BannerAdControl&) = delete;
    BannerAdControl& operator=(const BannerAdControl&) = delete;

    // The position is handed to the client unchanged, with no range check here.
    void showBanner(int position);
    void hideBanner();

private:
    std::unique_ptr<BannerAdClient> client_;
};

}  // namespace kv
