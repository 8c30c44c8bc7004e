/*
 * Stands in for the host by writing log lines and returning fixed values. No method keeps state or
 * depends on an earlier call, so loading an ad changes nothing about a later show or query. Ad and
 * app ids go through MaskSecret before they are logged, while placements, types and event texts
 * are logged as given.
 */
#include "game/services/dummy_clients.h"

#include "platform/host_bridge.h"
#include "platform/log.h"

namespace kv {

// Identifiers and keys reach the log masked: the log ends up in bug reports.

DummyClient::DummyClient() {
    Log("Created DummyClient");
}
void DummyClient::startSDK() {
    Log("Dummy start SDK");
}
void DummyClient::initSDK(const std::string& flurryId, const std::string& firebaseAppId,
                          const std::string&) {
    // The third argument, the key, is unnamed and left out of the line altogether, not even
    // masked.
    Log("Dummy init SDK with flurryId= " + MaskSecret(flurryId) +
        " firebaseAppId=" + MaskSecret(firebaseAppId));
}
void DummyClient::initializeAppX(const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {
    // None of the five values is logged, only that the call took place.
    Log("Dummy call tracking Firebase");
}
void DummyClient::initializeF() {
    Log("Dummy call initialize Facbook Audience");
}
void DummyClient::onPause() {
    Log("Dummy call onPause");
}
void DummyClient::onResume() {
    Log("Dummy call onResume");
}
void DummyClient::logEvent(const std::string& s1, const std::string& s2) {
    // Both texts are written in full, so callers should not put anything in them that has to stay
    // out of the log.
    Log("Dummy call Log Event Firebase : " + s1 + "  " + s2);
}
void DummyClient::exitApp() {
    Log("Dummy exit App");
}
void DummyClient::showTest(const std::string& str) {
    Log("Dummy show Test :  " + str);
}
void DummyClient::showExitAds() {
    Log("Dummy Show exit ads");
}
void DummyClient::loadExitAds() {
    Log("Dummy Load exit ads");
}
bool DummyClient::isExitAdLoaded() {
    // The answer is fixed: callers that ask before showing an exit ad take their no-ad path here,
    // even after loadExitAds.
    Log("Dummy Load exit ads false !");
    return false;
}
std::optional<std::string> DummyClient::getMoreApp() {
    Log("Dummy Load data more app !");
    // An empty but present value, so a caller that tests only has_value() goes on with empty text.
    return std::string();
}
std::string DummyClient::getRatingDialog() {
    Log("Get Data to popup Rate !");
    return {};
}
void DummyClient::setDefaultAds(const std::string& param, const std::string& type,
                                const std::string& idads, int, int, int, int, int, int) {
    // The six numbers are unnamed and do not show up in the log; with param "pause" and type "x"
    // the line begins "Dummy Set Ads Default With Param: pause type: x".
    Log("Dummy Set Ads Default With Param: " + param + " type: " + type +
        " ids: " + MaskSecret(idads));
}
void DummyClient::setDefaultAdsAllParam(const std::string& type, const std::string& idads, int, int,
                                        int, int, int, int) {
    Log("Dummy Set Ads Default With All Param- Type= " + type + " ids: " + MaskSecret(idads));
}

DummyAdClient::DummyAdClient() {
    Log("Created DummyAdClient");
}
void DummyAdClient::setAdListener() {
    Log("Dummy set ads listener");
}
void DummyAdClient::loadAds(const std::string& param) {
    Log("Dummy load ad with activity, param = " + param);
}
void DummyAdClient::loadAds() {
    Log("Dummy load ad with activity, param = Time_ads ");
}
void DummyAdClient::loadAndShowAds(const std::string& param) {
    Log("Dummy load & show ad with activity, param = " + param);
}
void DummyAdClient::showAds(const std::string& param) {
    Log("Dummy show ad with activity, param = " + param);
}
void DummyAdClient::showAds() {
    Log("Dummy show ad with activity, param = Time_ads");
}
void DummyAdClient::showTest(const std::string& str) {
    Log("Dummy " + str);
}

DummyRewardedAdClient::DummyRewardedAdClient() {
    Log("Created DummyRewardedClient");
}
void DummyRewardedAdClient::setRewardedVideoListener() {
    Log("Dummy set rewarded ads listener");
}
std::string DummyRewardedAdClient::getRewardedAdsInfo() {
    // Returns empty text and, unlike its neighbours, logs nothing.
    return {};
}
void DummyRewardedAdClient::loadAndShowRewarded(const std::string& id) {
    Log("Dummy load & show rewared ad with activity, admob_video_ads_id = " + MaskSecret(id));
}
void DummyRewardedAdClient::showRewarded() {
    Log("Dummy show rewared ad with activity");
}
void DummyRewardedAdClient::loadRewarded(const std::string& id) {
    Log("Dummy load ad with activity, admob_video_ads_id = " + MaskSecret(id));
}

DummyBannerAdClient::DummyBannerAdClient() {
    Log("Created DummyBannerAdClient");
}
void DummyBannerAdClient::showBanner(int position) {
    // Without std::to_string, adding the number to the literal would shift a pointer instead of
    // appending digits; position 2 gives "position = 2".
    Log("Show Banner Ads with activity, position = " + std::to_string(position));
}
void DummyBannerAdClient::hideBanner() {
    Log("Dummy Hide Banner");
}

}  // namespace kv
