/*
 * Forwards game calls to the ad clients and turns their callbacks into events. A request goes
 * straight through client_ with nothing checked or stored on the way, and results come back later
 * through the listener methods, which raise the matching event with the control as sender. Banners
 * have calls but no callbacks.
 */
#include "game/services/ad_controls.h"

#include "game/services/sdk_client_factory.h"
#include "game/state/constant_sdk.h"

namespace kv {

// The factory receives the control itself as listener, so the control must stay at the same
// address for as long as the client may call back.
InterstitialAdControl::InterstitialAdControl() : client_(SDKClientFactory::GetIAdClient(*this)) {}
InterstitialAdControl::~InterstitialAdControl() = default;

void InterstitialAdControl::setAdListener() {
    client_->setAdListener();
}
void InterstitialAdControl::loadAds(const std::string& param) {
    client_->loadAds(param);
}
void InterstitialAdControl::loadTimeAds() {
    // Uses the client's overload without a parameter, as the other timed calls do.
    client_->loadAds();
}
void InterstitialAdControl::showAds(const std::string& param) {
    client_->showAds(param);
}
void InterstitialAdControl::showTimeAds() {
    client_->showAds();
}
void InterstitialAdControl::LoadAndShowTimeAds() {
    client_->showAds();
}
void InterstitialAdControl::loadAndShowAds(const std::string& param) {
    client_->loadAndShowAds(param);
}
void InterstitialAdControl::showTest(const std::string& str) {
    client_->showTest(str);
}

void InterstitialAdControl::onLoaded(const std::string& param) {
    // The callback's parameter goes in the second slot and error text in the third; the first
    // stays empty in each event raised here.
    AdLoaded.Raise(*this, AdListenerEventAgr{"", param, ""});
}
void InterstitialAdControl::onError(const std::string& param, const std::string& error) {
    AdError.Raise(*this, AdListenerEventAgr{"", param, error});
}
void InterstitialAdControl::onDismissed(const std::string& param) {
    AdDismissed.Raise(*this, AdListenerEventAgr{"", param, ""});
}

RewaredAdControl::RewaredAdControl() : client_(SDKClientFactory::GetRewardedAdClient(*this)) {}
RewaredAdControl::~RewaredAdControl() = default;

void RewaredAdControl::setRewardedVideoListener() {
    client_->setRewardedVideoListener();
}
void RewaredAdControl::loadRewarded() {
    // The id is read at the time of the call, so a change to it applies from the next load.
    client_->loadRewarded(ConstantSdk::IDRewarded);
}
void RewaredAdControl::loadAndShowRewarded() {
    client_->loadAndShowRewarded(ConstantSdk::IDRewarded);
}
void RewaredAdControl::showRewarded() {
    client_->showRewarded();
}
std::string RewaredAdControl::getRewardedAdsInfo() {
    return client_->getRewardedAdsInfo();
}

void RewaredAdControl::onRewarded() {
    AdRewardedFinish.Raise(*this, {});
}
void RewaredAdControl::onRewardedVideoAdFailedToLoad(const std::string& param) {
    AdRewardedVideoAdFailedToLoad.Raise(*this, AdListenerEventAgr{"", param, ""});
}
void RewaredAdControl::onRewardedVideoAdLoaded() {
    AdRewardedVideoAdLoaded.Raise(*this, {});
}
void RewaredAdControl::onVideoCloseWithOutRewarded() {
    AdRewardedVideoCloseWithoutRewarded.Raise(*this, {});
}

// No listener is passed, so showing or hiding a banner reports nothing back through this class.
BannerAdControl::BannerAdControl() : client_(SDKClientFactory::GetIAdBannerClient()) {}
BannerAdControl::~BannerAdControl() = default;

void BannerAdControl::showBanner(int position) {
    client_->showBanner(position);
}
void BannerAdControl::hideBanner() {
    client_->hideBanner();
}

}  // namespace kv
