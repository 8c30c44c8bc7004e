#pragma once
// A host bridge for tests: records every call in order, answers with scripted
// results and lets a test call the proxies back the way the host would.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/host_bridge.h"

namespace kv {

/// A named stand-in for a host object ("activity", "context", ...).
class FakeHostObject : public HostObject {
public:
    explicit FakeHostObject(std::string name) : name_(std::move(name)) {}
    std::string Describe() const override { return name_; }

private:
    std::string name_;
};

class FakeHostBridge : public HostBridge {
public:
    enum class CallKind { Static, Method, Field, New, Proxy };
    struct Call {
        CallKind kind;
        std::string owner;  // class name, target description or interface name
        std::string member;
        HostArgs args;
        /// "owner.member(arg, arg)" with each argument as HostValue::Describe.
        std::string Describe() const;
    };
    /// Answers a recorded call; may throw HostError to play a failing host.
    using Script = std::function<HostValue(const HostArgs&)>;

    FakeHostBridge();

    HostObjectRef Activity() override { return activity_; }
    HostValue CallStatic(std::string_view className, std::string_view method,
                         const HostArgs& args) override;
    HostValue CallMethod(const HostObjectRef& target, std::string_view method,
                         const HostArgs& args) override;
    HostValue GetStaticField(std::string_view className, std::string_view field) override;
    HostObjectRef NewObject(std::string_view className, const HostArgs& args) override;
    HostObjectRef CreateProxy(std::string_view interfaceName, HostCallback callback) override;

    /// Scripts the answer of a static call, instance call (owner = target's
    /// description), field or constructor (member = "<init>").
    void Answer(std::string owner, std::string member, Script script);
    void Answer(std::string owner, std::string member, HostValue value);

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> CallLines() const;
    void ClearCalls() { calls_.clear(); }
    const HostObjectRef& activity() const { return activity_; }

    /// Calls a proxy's method as the host would; null result when the proxy
    /// is gone (its owner dropped it) or is not one of ours. Accepts the
    /// proxies found in recorded arguments and those of LastProxy.
    HostValue Fire(const HostObjectRef& proxy, std::string_view method, const HostArgs& args);
    /// The most recent live proxy made for the interface, or null. Holding the
    /// result does not keep the registration alive, as with the real host.
    HostObjectRef LastProxy(std::string_view interfaceName) const;
    /// How many proxies made so far are still referenced by their owners.
    int LiveProxyCount() const;

private:
    struct ProxyEntry {
        std::string interfaceName;
        std::weak_ptr<HostObject> object;
        std::shared_ptr<HostCallback> callback;
    };
    HostValue Answered(const std::string& owner, const std::string& member, const HostArgs& args);

    HostObjectRef activity_;
    std::vector<Call> calls_;
    std::map<std::pair<std::string, std::string>, Script> scripts_;
    std::vector<ProxyEntry> proxies_;
};

}  // namespace kv
