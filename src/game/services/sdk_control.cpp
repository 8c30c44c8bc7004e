/*
 * Passes the game's service calls to a single SDKClient, chosen at construction and kept for the
 * object's life. Answers travel the other way: the client's listener call arrives in the base
 * class, goes to HandleHostFinish and is raised as the onFinish event. Subscribe before calling
 * initSDK, or an immediate answer is missed.
 */
#include "game/services/sdk_control.h"

#include "game/services/host_platform.h"
#include "game/services/sdk_client_factory.h"
#include "platform/app.h"

namespace kv {

// Hands itself out as the listener while still being built. The onFinish event is declared before
// client_ and so exists by now; packagename_ does not yet.
SDKControl::SDKControl() : client_(SDKClientFactory::GetISDKClient(*this)) {}
SDKControl::~SDKControl() = default;

void SDKControl::startSDK() {
    client_->startSDK();
}
void SDKControl::initSDK(const std::string& flurryId, const std::string& firebaseAppId,
                         const std::string& firebaseKey) {
    client_->initSDK(flurryId, firebaseAppId, firebaseKey);
}
void SDKControl::initializeFirebaseTracking(const std::string& s1, const std::string& s2,
                                            const std::string& s3, const std::string& s4,
                                            const std::string& s5) {
    client_->initializeAppX(s1, s2, s3, s4, s5);
}
void SDKControl::initializeFacbookAds() {
    client_->initializeF();
}
void SDKControl::OnPause() {
    client_->onPause();
}
void SDKControl::OnResume() {
    client_->onResume();
}
void SDKControl::LogEventFirebase(const std::string& s1, const std::string& s2) {
    client_->logEvent(s1, s2);
}
void SDKControl::exitApp() {
    client_->exitApp();
}
void SDKControl::showTest(const std::string& str) {
    client_->showTest(str);
}
void SDKControl::showExitAds() {
    client_->showExitAds();
}
void SDKControl::loadExitAds() {
    client_->loadExitAds();
}
bool SDKControl::isExitAdsLoad() {
    return client_->isExitAdLoaded();
}
// No value and an empty string differ: the start-up flow skips parsing for the first, while the
// second is reported as not being a JSON array.
std::optional<std::string> SDKControl::getMoreApp() {
    return client_->getMoreApp();
}
std::string SDKControl::getRatingDialog() {
    return client_->getRatingDialog();
}
// The six integers share one type, so a swapped pair would still compile; keep the order.
void SDKControl::setDefaultAds(const std::string& param, const std::string& type,
                               const std::string& idads, int first, int next, int freAds,
                               int freBottomAds, int back, int color) {
    client_->setDefaultAds(param, type, idads, first, next, freAds, freBottomAds, back, color);
}
void SDKControl::setDefaultAdsAllParam(const std::string& type, const std::string& idads, int first,
                                       int next, int freAds, int freBottomAds, int back,
                                       int color) {
    client_->setDefaultAdsAllParam(type, idads, first, next, freAds, freBottomAds, back, color);
}

// Goes past the client to the host platform, and without a host gives the application identifier.
std::string SDKControl::GetPackageName() {
    return HostPlatform::PackageName();
}

void SDKControl::RateGame() {
    // The only place that sets packagename_, so packagename() is empty until the first call here.
    packagename_ = GetPackageName();
    Application::OpenURL("market://details?id=" + packagename_);
}

// The facade passes itself as sender, which lets a handler query it at once, as the start-up flow
// does with getMoreApp.
void SDKControl::HandleHostFinish(int paramInt, const std::string& paramString) {
    onFinish.Raise(*this, SDKInitListenerEventArgs{paramInt, paramString});
}

}  // namespace kv
