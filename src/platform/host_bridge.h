#pragma once
// The bridge to the host runtime (the Android activity and the publisher's
// service classes). Game code reaches the host only through this: calling a
// static method of a named host class with boxed arguments, and creating an
// object that implements a named host interface whose methods the host then
// calls back. A few plain helpers (instance calls, static fields, new objects)
// cover the host's own platform classes: toasts, intents, the package name.
//
// Where no host exists (desktop, headless runner) no bridge is installed and
// GetHostBridge() returns null; callers fall back to offline behaviour.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv {

/// An object living in the host runtime (the activity, a context, an intent,
/// a proxy made by CreateProxy). The host object stays referenced while any
/// copy of the handle lives.
class HostObject {
public:
    virtual ~HostObject() = default;
    /// A short description for logs and test records ("activity", "proxy:...").
    virtual std::string Describe() const = 0;
};
using HostObjectRef = std::shared_ptr<HostObject>;

/// One boxed value crossing the bridge: null, bool, int, long, float, double,
/// string or a host object. Ints and longs stay distinct because the host
/// picks its method overload by them.
class HostValue {
public:
    enum class Kind { Null, Bool, Int, Long, Float, Double, String, Object };

    HostValue() = default;
    HostValue(std::nullptr_t) {}  // NOLINT: implicit on purpose, like every box below
    HostValue(bool v) : v_(v) {}
    HostValue(std::int32_t v) : v_(v) {}
    HostValue(std::int64_t v) : v_(v) {}
    HostValue(float v) : v_(v) {}
    HostValue(double v) : v_(v) {}
    HostValue(std::string v) : v_(std::move(v)) {}
    HostValue(std::string_view v) : v_(std::string(v)) {}
    HostValue(const char* v) : v_(std::string(v)) {}
    HostValue(HostObjectRef v) {
        if (v) v_ = std::move(v);
    }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return kind() == Kind::Null; }

    /// The boxed value when it has exactly that kind, else null.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&v_);
    }
    /// Convenience readers: the value when it has that kind, else `fallback`.
    bool AsBool(bool fallback = false) const;
    std::int32_t AsInt(std::int32_t fallback = 0) const;
    std::int64_t AsLong(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string fallback = {}) const;
    HostObjectRef AsObject() const;

    /// Kind and value as one token: null, bool:true, int:193, long:5, float:1.5,
    /// double:2.5, string:"text", object:<description>.
    std::string Describe() const;

    bool operator==(const HostValue& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                 HostObjectRef>
        v_;
};

using HostArgs = std::vector<HostValue>;

/// Called when the host invokes a method of a proxy; returns the method's
/// result (null for void methods). Runs on the thread the host calls from.
using HostCallback = std::function<HostValue(std::string_view method, const HostArgs& args)>;

/// A failure inside the host (missing class or method, or the host method
/// threw). what() carries the host's message.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// The current activity, the object the service calls receive as their
    /// activity argument. May be null when the host has none.
    virtual HostObjectRef Activity() = 0;

    /// Calls the public static method `method` of the host class `className`
    /// (fully qualified, dotted) with `args` in order; the overload is chosen
    /// by the kinds of the arguments. Returns the boxed result, null for void.
    /// Throws HostError on failure.
    virtual HostValue CallStatic(std::string_view className, std::string_view method,
                                 const HostArgs& args) = 0;

    /// Calls a public method of a host object. Throws HostError on failure.
    virtual HostValue CallMethod(const HostObjectRef& target, std::string_view method,
                                 const HostArgs& args) = 0;

    /// Reads a public static field. Throws HostError on failure.
    virtual HostValue GetStaticField(std::string_view className, std::string_view field) = 0;

    /// Creates an object with a public constructor. Throws HostError on failure.
    virtual HostObjectRef NewObject(std::string_view className, const HostArgs& args) = 0;

    /// Creates an object implementing the host interface `interfaceName`. The
    /// host's calls of its methods reach `callback` while the returned handle
    /// (or a copy) lives; later calls are logged and answered with null.
    /// Throws HostError on failure.
    virtual HostObjectRef CreateProxy(std::string_view interfaceName, HostCallback callback) = 0;
};

/// The bridge of this process, or null when no host exists. The engine
/// installs one at start on Android; tests install fakes. Clients keep the
/// shared pointer, so a bridge outlives every client made while installed.
std::shared_ptr<HostBridge> GetHostBridge();
void SetHostBridge(std::shared_ptr<HostBridge> bridge);

/// How the desktop stand-in for the publisher's host behaves: it answers
/// the service start with "onFinish" and every interstitial load with
/// "onLoaded" (or "onError" when `adsFill` is off) after `answerSeconds` of
/// real time, returns `promotion` as the promotion list, logs every call
/// ("Host: Class.method(args)") and shows toasts over the game.
struct SimulatedHostOptions {
    double answerSeconds = 1.5;
    bool adsFill = true;
    std::string promotion;
    std::string sdkClass, adsClass;  // App and AdConfig class names
    /// False for a host that takes every call and never answers (a phone
    /// whose services hang), so the start-up screen's waits can be tried.
    bool answers = true;
};
/// Installs the simulated host as this process's bridge (desktop only; the
/// game installs it when its settings ask for it).
void InstallSimulatedHost(const SimulatedHostOptions& options);

/// Masks an identifier or key for logs: all but the last four characters
/// become '*'; values of eight characters or fewer are masked entirely.
std::string MaskSecret(std::string_view secret);

}  // namespace kv
