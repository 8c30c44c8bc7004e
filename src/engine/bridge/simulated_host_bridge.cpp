/*
 * Answers host bridge calls in-process by matching class and method names. A call either returns a
 * value at once or queues a callback through Later, which runs when Advance reaches its due time.
 * Advance is driven by a SimulatedHostClock component on a persistent scene object, so a callback
 * arrives in a later step and not inside the call that queued it. Proxies and the ad listener are
 * held weakly, so the caller must keep them alive to hear an answer.
 */
#include "engine/bridge/simulated_host_bridge.h"

#include "engine/ads/toast.h"
#include "engine/scene/world.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/time.h"

namespace kv {
namespace {

// The name is both the label printed in the log and the tag by which CallMethod recognises a
// toast.
class SimObject : public HostObject {
public:
    explicit SimObject(std::string name, std::string text = {})
        : name(std::move(name)), text(std::move(text)) {}
    std::string Describe() const override { return name; }
    std::string name;
    std::string text;  // a toast's message
};

// Carries the callback that Advance invokes; a queued target of another type is dropped without a
// call.
class SimProxy : public HostObject {
public:
    SimProxy(std::string iface, HostCallback cb)
        : iface(std::move(iface)), callback(std::move(cb)) {}
    std::string Describe() const override { return "proxy:" + iface; }
    std::string iface;
    HostCallback callback;
};

// Formats a call for the log. Strings longer than 16 characters go through MaskSecret, so one of
// 16 is described as it is and one of 17 is masked.
std::string Line(std::string_view owner, std::string_view method, const HostArgs& args) {
    std::string s = "Host: " + std::string(owner) + "." + std::string(method) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        s += i ? ", " : "";
        // Identifiers and keys stay masked in the log.
        s += args[i].kind() == HostValue::Kind::String && args[i].AsString().size() > 16
                 ? "string:\"" + MaskSecret(args[i].AsString()) + "\""
                 : args[i].Describe();
    }
    return s + ")";
}

}  // namespace

SimulatedHostBridge::SimulatedHostBridge(SimulatedHostOptions options)
    : options_(std::move(options)),
      activity_(std::make_shared<SimObject>("activity")),
      context_(std::make_shared<SimObject>("context")),
      intent_(std::make_shared<SimObject>("intent")) {}

// Runs on each queued answer because the bridge can exist before a world does. Without a world no
// clock is made, and queued answers wait until a later call creates one. The clock gets only a
// weak pointer, so it does not keep the host alive.
void SimulatedHostBridge::EnsureClock() {
    if (!World::Current() || Scene::Find(SimulatedHostClock::kClassName)) return;
    GameObject* obj = Scene::CreateObject(SimulatedHostClock::kClassName);
    Scene::DontDestroyOnLoad(obj);
    if (auto* clock = static_cast<SimulatedHostClock*>(
            obj->AddComponentByName(SimulatedHostClock::kClassName)))
        clock->host = weak_from_this();
}

// Drops the answer if the proxy is null or the host is set to be silent. The delay is the same for
// each answer, so the queue stays sorted by due time and Advance need only look at its front. With
// now_ at 2.0 and a delay of 0.5, the answer is due at 2.5.
void SimulatedHostBridge::Later(const HostValue& proxy, std::string method, HostArgs args) {
    HostObjectRef p = proxy.AsObject();
    if (!p || !options_.answers) return;
    EnsureClock();
    answers_.push_back({now_ + options_.answerSeconds, p, std::move(method), std::move(args)});
}

void SimulatedHostBridge::Advance(double realSeconds) {
    now_ += realSeconds;
    while (!answers_.empty() && answers_.front().due <= now_) {
        // The answer leaves the queue before its callback runs, because the callback may call the
        // bridge again and append to the same queue. With a delay of zero, such a new answer is
        // already due and runs in this same loop.
        Answer a = std::move(answers_.front());
        answers_.pop_front();
        if (auto p = std::dynamic_pointer_cast<SimProxy>(a.proxy.lock()))
            p->callback(a.method, a.args);
    }
}

HostValue SimulatedHostBridge::CallStatic(std::string_view className, std::string_view method,
                                          const HostArgs& args) {
    Log(Line(className, method, args));
    if (className == options_.sdkClass) {
        // The callback proxy is the sixth argument, and the first is echoed back as a number; the
        // size check guards both reads.
        if (method == "init" && args.size() >= 6)
            Later(args[5], "onFinish", {args[0].AsInt(), "simulated host ready"});
        if (method == "start" && args.size() >= 3)
            Later(args[2], "onFinish", {args[1].AsInt(), "simulated host started"});
        return {};
    }
    if (className == options_.adsClass) {
        if (method == "setAdListener" && !args.empty()) adListener_ = args[0].AsObject();
        // Locked after a possible replacement just above. If the listener is unset or gone,
        // loadAds and showAds queue nothing.
        HostObjectRef listener = adListener_.lock();
        if (method == "loadAds" && args.size() == 2 && listener) {
            const std::string param = args[0].AsString();
            if (options_.adsFill)
                Later(listener, "onLoaded", {param});
            else
                Later(listener, "onError", {param, "no fill"});
        }
        if (method == "showAds" && args.size() == 2 && listener)
            Later(listener, "onDismissed", {args[0].AsString()});
        // An empty promotion is reported as a default HostValue, not as an empty string.
        if (method == "getMoreApp")
            return options_.promotion.empty() ? HostValue() : HostValue(options_.promotion);
        if (method == "isExitAdLoaded") return false;
        if (method == "getRatingDialog") return "";
        return {};
    }
    // The message is stored in the returned object, as a later CallMethod on it receives only the
    // object.
    if (className == "android.widget.Toast" && method == "makeText" && args.size() >= 2)
        return HostObjectRef(std::make_shared<SimObject>("toast", args[1].AsString()));
    return {};
}

HostValue SimulatedHostBridge::CallMethod(const HostObjectRef& target, std::string_view method,
                                          const HostArgs& args) {
    // A null target throws, whereas an unknown method on a real target is just logged and returns
    // a default value.
    if (!target) throw HostError("simulated host: " + std::string(method) + " on null");
    if (target == activity_) {
        if (method == "getPackageName") return Application::identifier();
        if (method == "getApplicationContext") return context_;
        if (method == "getIntent") return intent_;
    }
    // Extras live in a map in memory, so putExtra and removeExtra affect later reads on this
    // bridge only. A call without arguments falls through to the general log line.
    if (target == intent_ && !args.empty()) {
        const std::string name = args[0].AsString();
        if (method == "hasExtra") return extras_.count(name) > 0;
        if (method == "getStringExtra") {
            auto it = extras_.find(name);
            return it == extras_.end() ? HostValue() : HostValue(it->second);
        }
        if (method == "removeExtra") extras_.erase(name);
        if (method == "putExtra" && args.size() > 1) extras_[name] = args[1].AsString();
        return {};
    }
    if (auto* toast = dynamic_cast<SimObject*>(target.get()); toast && toast->name == "toast") {
        Log("Host toast: " + toast->text);
        ToastCard::Show(toast->text);
        return {};
    }
    Log(Line(target->Describe(), method, args));
    return {};
}

HostValue SimulatedHostBridge::GetStaticField(std::string_view className, std::string_view field) {
    if (className == "android.widget.Toast" && field == "LENGTH_SHORT") return 0;
    return {};
}

// Constructor arguments are ignored; the class name becomes the label in later log lines.
HostObjectRef SimulatedHostBridge::NewObject(std::string_view className, const HostArgs&) {
    return std::make_shared<SimObject>(std::string(className));
}

HostObjectRef SimulatedHostBridge::CreateProxy(std::string_view interfaceName,
                                               HostCallback callback) {
    return std::make_shared<SimProxy>(std::string(interfaceName), std::move(callback));
}

void SimulatedHostClock::Update() {
    // Unscaled time keeps the answer delay independent of the game's time scale. Once the host is
    // gone, the update does nothing.
    if (auto h = host.lock()) h->Advance(Time::unscaledDeltaTime());
}

void InstallSimulatedHost(const SimulatedHostOptions& options) {
    if (options.answers)
        Log("Host: simulated (answers after " + std::to_string(options.answerSeconds) + " s)");
    else
        Log("Host: simulated, silent (never answers)");
    // The bridge must be owned by a shared_ptr, since EnsureClock hands out weak_from_this.
    SetHostBridge(std::make_shared<SimulatedHostBridge>(options));
}

KV_COMPONENT(SimulatedHostClock);

}  // namespace kv
