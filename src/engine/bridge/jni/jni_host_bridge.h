#pragma once
// The host bridge over JNI. Host classes are found through the activity's
// class loader (the system loader when there is no activity), methods by
// reflection from the kinds of the boxed arguments, and interface proxies are
// java.lang.reflect.Proxy objects whose handler
// (org.kavelor.bridge.NativeInvocationHandler, shipped with the game) calls
// back into native code. Any thread may call; threads not yet known to the
// VM are attached on first use.
#include <jni.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/host_bridge.h"

namespace kv {

class JniHostBridge : public HostBridge, public std::enable_shared_from_this<JniHostBridge> {
public:
    /// `activity` may be null (no activity argument available). The handler
    /// class must be loadable through the activity's class loader.
    /// Throws HostError when the handler class is missing.
    static std::shared_ptr<JniHostBridge> Create(JavaVM* vm, JNIEnv* env, jobject activity);
    ~JniHostBridge() override;

    HostObjectRef Activity() override { return activity_; }
    HostValue CallStatic(std::string_view className, std::string_view method,
                         const HostArgs& args) override;
    HostValue CallMethod(const HostObjectRef& target, std::string_view method,
                         const HostArgs& args) override;
    HostValue GetStaticField(std::string_view className, std::string_view field) override;
    HostObjectRef NewObject(std::string_view className, const HostArgs& args) override;
    HostObjectRef CreateProxy(std::string_view interfaceName, HostCallback callback) override;

    /// Wraps a Java object (a new global reference) as a host object.
    HostObjectRef Wrap(JNIEnv* env, jobject obj);
    /// The Java object behind a host object made by this bridge, or null.
    static jobject Unwrap(const HostObjectRef& o);

    static constexpr const char* kHandlerClass = "org.kavelor.bridge.NativeInvocationHandler";

private:
    JniHostBridge(JavaVM* vm);
    void Init(JNIEnv* env, jobject activity);
    JNIEnv* Env();
    jclass LoadClass(JNIEnv* env, std::string_view dottedName);

    JavaVM* vm_;
    jobject loader_ = nullptr;  // global ref
    jclass handlerClass_ = nullptr;
    HostObjectRef activity_;
    std::mutex classMutex_;
    std::map<std::string, jclass, std::less<>> classes_;  // global refs
};

#ifdef __ANDROID__
/// Installs the bridge over SDL's JNI environment and activity; false (and a
/// log line) when SDL has none, and the game then runs with offline clients.
bool InstallAndroidHostBridge();
#endif

}  // namespace kv
