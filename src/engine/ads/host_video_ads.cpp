/*
 * Forwards ad requests to a host class through static bridge calls and turns what its listener
 * reports into results for the game. The listener only queues a placement and its result under the
 * mutex; Poll empties that queue and runs the callbacks kept by Show, on whatever thread called
 * it. Initialize must succeed first, since it creates the listener that Show passes to the host.
 */
#include "engine/ads/host_video_ads.h"

#include "platform/log.h"

namespace kv {

HostVideoAdsService::HostVideoAdsService(std::shared_ptr<HostBridge> bridge, std::string hostClass,
                                         std::string hostListener)
    : bridge_(std::move(bridge)),
      class_(std::move(hostClass)),
      listenerInterface_(std::move(hostListener)) {}

ShowResult HostVideoAdsService::ParseResult(std::string_view text) {
    // The match is exact: "finished" in lower case gives Failed, and so does the empty text used
    // for a missing argument.
    if (text == "FINISHED") return ShowResult::Finished;
    if (text == "SKIPPED") return ShowResult::Skipped;
    return ShowResult::Failed;
}

void HostVideoAdsService::Initialize(std::string_view gameId) {
    if (initialized_) return;
    try {
        listener_ = bridge_->CreateProxy(
            listenerInterface_, [this](std::string_view method, const HostArgs& args) {
                if (method == "onFinish") {
                    std::lock_guard lock(mutex_);
                    arrived_.emplace_back(args.empty() ? "" : args[0].AsString(),
                                          ParseResult(args.size() > 1 ? args[1].AsString() : ""));
                }
                return HostValue();
            });
        bridge_->CallStatic(class_, "initialize", {bridge_->Activity(), gameId});
        // Set last, so a throw from either bridge call leaves the service uninitialized and a
        // later Initialize tries again.
        initialized_ = true;
    } catch (const HostError& e) {
        LogWarning(std::string("video ads: ") + e.what());
    }
}

bool HostVideoAdsService::IsReady(std::string_view placement) {
    Poll();
    if (!initialized_) return false;
    try {
        return bridge_->CallStatic(class_, "isReady", {placement}).AsBool();
    } catch (const HostError& e) {
        LogWarning(std::string("video ads: ") + e.what());
        return false;
    }
}

void HostVideoAdsService::Show(std::string_view placement,
                               std::function<void(ShowResult)> onResult) {
    Poll();
    if (!initialized_) {
        if (onResult) onResult(ShowResult::Failed);
        return;
    }
    try {
        // Stored before the host call, because the result may arrive while that call is still
        // running; the Poll at the end then finds its callback.
        waiting_[std::string(placement)] = std::move(onResult);
        bridge_->CallStatic(class_, "show", {bridge_->Activity(), placement, listener_});
    } catch (const HostError& e) {
        LogWarning(std::string("video ads: ") + e.what());
        auto it = waiting_.find(placement);
        if (it != waiting_.end()) {
            auto cb = std::move(it->second);
            waiting_.erase(it);
            if (cb) cb(ShowResult::Failed);
        }
    }
    Poll();
}

void HostVideoAdsService::Poll() {
    std::deque<std::pair<std::string, ShowResult>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapped out under the lock so that callbacks run without it: one of them may call Show,
        // which polls again and would block on a mutex already held.
        ready.swap(arrived_);
    }
    for (auto& [placement, result] : ready) {
        auto it = waiting_.find(placement);
        // A result for a placement nobody waits for is dropped.
        if (it == waiting_.end()) continue;
        auto cb = std::move(it->second);
        // Erased before the call, so the callback can show the same placement again without its
        // new entry being removed.
        waiting_.erase(it);
        if (cb) cb(result);
    }
}

}  // namespace kv
