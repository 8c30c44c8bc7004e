/*
 * Picks the host-backed or the offline kind of each client by testing for a host bridge at the
 * moment of the call. The choice is not revisited: a bridge installed later affects only clients
 * made after it, so it has to be in place first.
 */
#include "game/services/sdk_client_factory.h"

#include "game/services/android_clients.h"
#include "game/services/dummy_clients.h"
#include "game/services/utils.h"
#include "platform/host_bridge.h"

namespace kv {

std::unique_ptr<SDKClient> SDKClientFactory::GetISDKClient(ISDKListener& listener) {
    if (auto bridge = GetHostBridge())
        return std::make_unique<AndroidSDKClient>(bridge, Utils::Settings(), listener);
    // The offline client is not given the listener, so no finish call reaches it from there;
    // callers must not wait for one.
    return std::make_unique<DummyClient>();
}

std::unique_ptr<IntertitialAdClient> SDKClientFactory::GetIAdClient(IAdListener& listener) {
    if (auto bridge = GetHostBridge())
        return std::make_unique<AndroidInterstitialAdClient>(bridge, Utils::Settings(), listener);
    return std::make_unique<DummyAdClient>();
}

std::unique_ptr<RewardedAdClient> SDKClientFactory::GetRewardedAdClient(RAdListener& listener) {
    if (auto bridge = GetHostBridge())
        return std::make_unique<AndroidRewaredAdClient>(bridge, Utils::Settings(), listener);
    return std::make_unique<DummyRewardedAdClient>();
}

std::unique_ptr<BannerAdClient> SDKClientFactory::GetIAdBannerClient() {
    if (auto bridge = GetHostBridge())
        return std::make_unique<AndroidBannerAdClient>(bridge, Utils::Settings());
    return std::make_unique<DummyBannerAdClient>();
}

}  // namespace kv
