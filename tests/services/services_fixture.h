#pragma once
// A world fixture that also resets the run-wide service state: the host
// bridge, ConstantSdk, the settings, the video service, toasts, the clock.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/fake_host_bridge.h"
#include "game/services/sdk_control.h"
#include "game/services/utils.h"
#include "game/state/constant_sdk.h"
#include "log_lines.h"
#include "platform/ads.h"
#include "platform/time.h"
#include "support/test_world.h"

namespace kv::test {

/// A video service whose answers the test decides.
class ScriptedVideoAds : public VideoAdsService {
public:
    bool ready = true;
    int shows = 0;
    std::function<void(ShowResult)> pending;

    void Initialize(std::string_view id) override {
        initialized = true;
        gameId = std::string(id);
    }
    bool IsInitialized() const override { return initialized; }
    bool IsReady(std::string_view) override { return ready; }
    void Show(std::string_view, std::function<void(ShowResult)> onResult) override {
        ++shows;
        pending = std::move(onResult);
    }
    /// Ends the video being shown with `r`.
    void End(ShowResult r) {
        auto cb = std::exchange(pending, {});
        ASSERT_TRUE(cb) << "no video is showing";
        cb(r);
    }
    bool initialized = false;
    std::string gameId;
};

class ServicesFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Reset();
        SetToastHandler([this](std::string_view m) { toasts.emplace_back(m); });
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Reset();
    }
    static void Reset() {
        SetHostBridge(nullptr);
        ConstantSdk::sdkControl.reset();
        ConstantSdk::listMoreApp.reset();
        ConstantSdk::rewardAds.reset();
        ConstantSdk::IDRewarded.clear();
        Utils::SetSettings(ServiceSettings{});
        SetVideoAdsService(nullptr);
        ConfigureVideoAds({});
        SetToastHandler({});
        WallClock::SetSource({});
    }
    /// Uses the recording bridge as the host for the rest of the test.
    FakeHostBridge& UseHost() {
        host = std::make_shared<FakeHostBridge>();
        SetHostBridge(host);
        return *host;
    }
    /// Lines the host received whose text starts with `prefix`.
    std::vector<std::string> HostCalls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& l : host->CallLines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    void Seconds(double s) { Ticks(static_cast<int>(s / 0.02 + 0.5)); }

    LogLines log;
    std::shared_ptr<FakeHostBridge> host;
    std::vector<std::string> toasts;
};

}  // namespace kv::test
