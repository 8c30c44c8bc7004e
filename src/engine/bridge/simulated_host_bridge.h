#pragma once
// A stand-in for the publisher's Android host on desktop, so the start-up
// flow and the interstitials can be played and traced without a phone. Its
// answers come from a persistent scene object on real time, on the main
// thread, so runs repeat exactly.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/host_bridge.h"
#include "platform/reflect.h"

namespace kv {

class SimulatedHostBridge : public HostBridge,
                            public std::enable_shared_from_this<SimulatedHostBridge> {
public:
    explicit SimulatedHostBridge(SimulatedHostOptions options);

    HostObjectRef Activity() override { return activity_; }
    HostValue CallStatic(std::string_view className, std::string_view method,
                         const HostArgs& args) override;
    HostValue CallMethod(const HostObjectRef& target, std::string_view method,
                         const HostArgs& args) override;
    HostValue GetStaticField(std::string_view className, std::string_view field) override;
    HostObjectRef NewObject(std::string_view className, const HostArgs& args) override;
    HostObjectRef CreateProxy(std::string_view interfaceName, HostCallback callback) override;

    /// Runs the answers that are due; the host's clock object calls it.
    void Advance(double realSeconds);
    double now() const { return now_; }

private:
    struct Answer {
        double due;
        std::weak_ptr<HostObject> proxy;
        std::string method;
        HostArgs args;
    };
    void Later(const HostValue& proxy, std::string method, HostArgs args);
    void EnsureClock();

    SimulatedHostOptions options_;
    HostObjectRef activity_, context_, intent_;
    std::map<std::string, std::string, std::less<>> extras_;
    // Like the real host, one listener at a time; not kept alive by us.
    std::weak_ptr<HostObject> adListener_;
    std::deque<Answer> answers_;
    double now_ = 0;
};

/// The host's clock: a persistent object that advances the simulated host.
class SimulatedHostClock : public Component {
public:
    static constexpr const char* kClassName = "SimulatedHostClock";
    std::weak_ptr<SimulatedHostBridge> host;
    void Update() override;
};

}  // namespace kv
