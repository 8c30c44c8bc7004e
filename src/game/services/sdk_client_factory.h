#pragma once
// Chooses the clients: host-backed ones when a host bridge is installed (the
// Android build installs one at start), offline ones elsewhere.
#include <memory>

#include "game/services/clients.h"
#include "game/services/listeners.h"

namespace kv {

class SDKClientFactory {
public:
    static std::unique_ptr<SDKClient> GetISDKClient(ISDKListener& listener);
    static std::unique_ptr<IntertitialAdClient> GetIAdClient(IAdListener& listener);
    static std::unique_ptr<RewardedAdClient> GetRewardedAdClient(RAdListener& listener);
    static std::unique_ptr<BannerAdClient> GetIAdBannerClient();
};

}  // namespace kv
