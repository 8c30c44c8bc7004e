/*
 * Records host calls in calls_ and replies from scripts that Answer stored under an owner and
 * member pair; without a script the reply is an empty HostValue. Proxies follow a second path:
 * CreateProxy returns the owning handle and keeps only a weak reference beside the callback, and
 * Fire runs that callback while the handle lives. Scripts must be in place before the calls they
 * are to answer.
 */
#include "engine/bridge/fake_host_bridge.h"

namespace kv {
namespace {
// The handle the owner of a proxy holds; its lifetime is the registration.
class FakeProxy : public FakeHostObject {
public:
    FakeProxy(std::string name, int id) : FakeHostObject(std::move(name)), id(id) {}
    const int id;
};

// What the host keeps of a proxy handed to it: the object, not the
// registration. Recorded calls hold these so that recording does not keep
// a dropped listener registered.
class ProxyView : public FakeHostObject {
public:
    ProxyView(std::string name, int id) : FakeHostObject(std::move(name)), id(id) {}
    const int id;
};

// Accepts the owner's handle or a recorded view, so Fire works with either. Ids start at 1, which
// leaves 0 for null and for objects that are not proxies.
int ProxyId(const HostObjectRef& o) {
    if (auto* p = dynamic_cast<const FakeProxy*>(o.get())) return p->id;
    if (auto* v = dynamic_cast<const ProxyView*>(o.get())) return v->id;
    return 0;
}

// Copies the arguments and swaps owning proxies for views with the same id and text. Otherwise the
// entry in calls_ would hold a strong reference, and LiveProxyCount would still count a listener
// its owner had dropped.
HostArgs AsRecorded(const HostArgs& args) {
    HostArgs out = args;
    for (HostValue& v : out)
        if (HostObjectRef o = v.AsObject(); o && dynamic_cast<const FakeProxy*>(o.get()))
            v = HostValue(std::make_shared<ProxyView>(o->Describe(), ProxyId(o)));
    return out;
}
}  // namespace

// Gives one line such as `activity.finish(1, 2)`, with the arguments in their own Describe form.
std::string FakeHostBridge::Call::Describe() const {
    std::string out = owner + "." + member + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i].Describe();
    }
    return out + ")";
}

FakeHostBridge::FakeHostBridge() : activity_(std::make_shared<FakeHostObject>("activity")) {}

HostValue FakeHostBridge::Answered(const std::string& owner, const std::string& member,
                                   const HostArgs& args) {
    auto it = scripts_.find({owner, member});
    if (it == scripts_.end()) return {};
    return it->second(args);
}

HostValue FakeHostBridge::CallStatic(std::string_view className, std::string_view method,
                                     const HostArgs& args) {
    calls_.push_back(
        {CallKind::Static, std::string(className), std::string(method), AsRecorded(args)});
    // The script receives the original arguments, not the recorded copies, so it sees the real
    // proxy handles. The call is recorded first and stays listed even if the script throws.
    return Answered(calls_.back().owner, calls_.back().member, args);
}

HostValue FakeHostBridge::CallMethod(const HostObjectRef& target, std::string_view method,
                                     const HostArgs& args) {
    // Tested before recording, since the next line dereferences the target; a refused call leaves
    // no entry.
    if (!target) throw HostError("call of " + std::string(method) + " on a null host object");
    // The owner is the target's description, so two objects with the same text share a script.
    calls_.push_back({CallKind::Method, target->Describe(), std::string(method), AsRecorded(args)});
    return Answered(calls_.back().owner, calls_.back().member, args);
}

HostValue FakeHostBridge::GetStaticField(std::string_view className, std::string_view field) {
    calls_.push_back({CallKind::Field, std::string(className), std::string(field), {}});
    return Answered(calls_.back().owner, calls_.back().member, {});
}

HostObjectRef FakeHostBridge::NewObject(std::string_view className, const HostArgs& args) {
    calls_.push_back({CallKind::New, std::string(className), "<init>", AsRecorded(args)});
    HostValue v = Answered(calls_.back().owner, "<init>", args);
    // A scripted constructor may supply the object; an answer that holds none falls through to a
    // fresh fake.
    if (HostObjectRef o = v.AsObject()) return o;
    return std::make_shared<FakeHostObject>("new:" + std::string(className));
}

HostObjectRef FakeHostBridge::CreateProxy(std::string_view interfaceName, HostCallback callback) {
    calls_.push_back({CallKind::Proxy, std::string(interfaceName), "<proxy>", {}});
    // The id is the entry's index plus one, and Fire relies on that. Entries must stay in place
    // after a proxy dies, or later ids would point at the wrong callback.
    const int id = static_cast<int>(proxies_.size()) + 1;
    auto proxy = std::make_shared<FakeProxy>(
        "proxy:" + std::string(interfaceName) + "#" + std::to_string(id), id);
    proxies_.push_back(
        {std::string(interfaceName), proxy, std::make_shared<HostCallback>(std::move(callback))});
    return proxy;
}

void FakeHostBridge::Answer(std::string owner, std::string member, Script script) {
    // A second answer for the same pair replaces the first.
    scripts_[{std::move(owner), std::move(member)}] = std::move(script);
}

void FakeHostBridge::Answer(std::string owner, std::string member, HostValue value) {
    Answer(std::move(owner), std::move(member), [value](const HostArgs&) { return value; });
}

std::vector<std::string> FakeHostBridge::CallLines() const {
    std::vector<std::string> out;
    for (const Call& c : calls_) out.push_back(c.Describe());
    return out;
}

HostValue FakeHostBridge::Fire(const HostObjectRef& proxy, std::string_view method,
                               const HostArgs& args) {
    const int id = ProxyId(proxy);
    // Rejects the 0 of a non-proxy, and ids this bridge has not handed out, before indexing.
    if (id <= 0 || id > static_cast<int>(proxies_.size())) return {};
    const ProxyEntry& e = proxies_[static_cast<std::size_t>(id - 1)];
    // Once the owner has let go, the event is dropped and the callback does not run.
    if (e.object.expired()) return {};
    // Copy the callback so a handler that drops its own proxy stays safe.
    std::shared_ptr<HostCallback> cb = e.callback;
    return (*cb)(method, args);
}

HostObjectRef FakeHostBridge::LastProxy(std::string_view interfaceName) const {
    // Searches newest first and passes over dropped proxies. The result is a view, so holding it
    // does not keep the listener registered.
    for (auto it = proxies_.rbegin(); it != proxies_.rend(); ++it)
        if (it->interfaceName == interfaceName)
            if (HostObjectRef o = it->object.lock())
                return std::make_shared<ProxyView>(o->Describe(), ProxyId(o));
    return nullptr;
}

int FakeHostBridge::LiveProxyCount() const {
    int n = 0;
    // Dead entries remain in proxies_, so its size alone would overstate the count.
    for (const ProxyEntry& e : proxies_) n += e.object.expired() ? 0 : 1;
    return n;
}

}  // namespace kv
