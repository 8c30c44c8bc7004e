#pragma once
// The video-ads service of the Android host, reached through the bridge.
// Results may arrive on a host thread; they are queued and delivered on the
// main thread at the next IsReady/Show call or frame poll.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ads.h"
#include "platform/host_bridge.h"

namespace kv {

class HostVideoAdsService : public VideoAdsService {
public:
    HostVideoAdsService(std::shared_ptr<HostBridge> bridge, std::string hostClass,
                        std::string hostListener);
    void Initialize(std::string_view gameId) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, std::function<void(ShowResult)> onResult) override;
    void Poll() override;

    static ShowResult ParseResult(std::string_view text);

private:
    std::shared_ptr<HostBridge> bridge_;
    std::string class_, listenerInterface_;
    bool initialized_ = false;
    HostObjectRef listener_;
    std::map<std::string, std::function<void(ShowResult)>, std::less<>> waiting_;
    std::mutex mutex_;
    std::deque<std::pair<std::string, ShowResult>> arrived_;
};

}  // namespace kv
