/*
 * Reaches Java from C++ by reflection and lets Java call C++ callbacks. An outgoing call gets the
 * thread's environment, opens a local frame, loads the class, has Choose pick a member, boxes the
 * arguments, invokes it, turns a pending exception into HostError and unboxes the result. The way
 * back starts in InvokeNative, which finds the callback by the handle that CreateProxy registered.
 * Host objects hold global references, so they outlive those frames and can be used from other
 * threads. Init has to finish before other calls, since it supplies the loader and the handler
 * class.
 */
#include "engine/bridge/jni/jni_host_bridge.h"

#include <climits>
#include <vector>

#include "engine/bridge/jni/jni_support.h"
#include "platform/log.h"

namespace kv {
namespace {

using jni::GetLang;
using jni::Lang;
using jni::LocalFrame;

// Detaches, when its thread ends, a thread this bridge attached: a thread
// that ends while attached keeps the VM from shutting down (and aborts on
// Android).
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};

// GetEnv succeeds for a thread the VM already knows, so that thread is used as it is. A null
// result means attaching failed: destructors then skip their work, while Env() throws.
JNIEnv* EnvFor(JavaVM* vm) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
#ifdef __ANDROID__
    // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**.
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
    // Reached only when this function did the attaching, so Java's own threads are never detached
    // from here.
    thread_local AttachedThread attached;
    attached.vm = vm;
    return env;
}

// Owns one global reference. A local one would end with the frame or native call that made it and
// would be valid on a single thread.
class JniObject : public HostObject {
public:
    JniObject(JavaVM* vm, JNIEnv* env, jobject obj) : vm_(vm), ref_(env->NewGlobalRef(obj)) {}
    ~JniObject() override {
        // The last owner may let go on another thread than the one that made the object, so the
        // environment is looked up again and not stored.
        if (JNIEnv* env = EnvFor(vm_)) env->DeleteGlobalRef(ref_);
    }
    // Gives the runtime class name. A HostError on the way becomes fixed text, because CallMethod
    // uses this description inside its own error messages.
    std::string Describe() const override {
        JNIEnv* env = EnvFor(vm_);
        if (!env) return "java object";
        LocalFrame frame(env);
        const Lang& l = GetLang(env);
        try {
            jobject cls = jni::Obj(env, ref_, l.objectGetClass);
            return jni::ToUtf8(env, static_cast<jstring>(jni::Obj(env, cls, l.classGetName)));
        } catch (const HostError&) {
            return "java object";
        }
    }
    jobject ref() const { return ref_; }

private:
    JavaVM* vm_;
    jobject ref_;
};

// Native callbacks live here, keyed by the handle their Java handler holds.
// Leaked on purpose: the host may call in while statics are destroyed.
struct ProxyRegistry {
    // Guards the map and the counter together, as Java may call in on one thread while another
    // adds or removes an entry.
    std::mutex mutex;
    std::map<jlong, std::shared_ptr<HostCallback>> callbacks;
    // Only grows, so a handle is not given out twice and a late call with a removed one finds
    // nothing instead of someone else's callback.
    jlong next = 1;

    jlong Add(HostCallback cb) {
        std::lock_guard lock(mutex);
        callbacks[next] = std::make_shared<HostCallback>(std::move(cb));
        return next++;
    }
    void Remove(jlong id) {
        std::lock_guard lock(mutex);
        callbacks.erase(id);
    }
    // Returns a shared copy and releases the lock before the callback runs, so a callback can
    // create or drop proxies itself without deadlocking.
    std::shared_ptr<HostCallback> Find(jlong id) {
        std::lock_guard lock(mutex);
        auto it = callbacks.find(id);
        return it == callbacks.end() ? nullptr : it->second;
    }
};

// A function-local static is initialised exactly once, even when several threads make the first
// call together.
ProxyRegistry& Registry() {
    static auto* registry = new ProxyRegistry;
    return *registry;
}

// Ties the registration to the C++ owner: when the last reference goes, the entry is removed first
// and the Java reference freed after it. Java may still hold the proxy then; its calls are logged
// and answered with null.
class JniProxy : public JniObject {
public:
    JniProxy(JavaVM* vm, JNIEnv* env, jobject obj, jlong id, std::string interfaceName)
        : JniObject(vm, env, obj), id_(id), interface_(std::move(interfaceName)) {}
    ~JniProxy() override { Registry().Remove(id_); }
    std::string Describe() const override { return "proxy:" + interface_; }

private:
    jlong id_;
    std::string interface_;
};

// Tests the object against each supported class in turn. Null gives a Null value, Short and Byte
// widen to Int, and a Character becomes a string of one UTF-16 unit. An object of another class is
// wrapped in a JniObject, whose own global reference keeps it valid after the caller's frame has
// gone.
HostValue Unbox(JNIEnv* env, JavaVM* vm, jobject o) {
    if (!o) return {};
    const Lang& l = GetLang(env);
    if (env->IsInstanceOf(o, l.string)) return jni::ToUtf8(env, static_cast<jstring>(o));
    // Unboxing a java.lang box cannot throw; the checks keep the JNI rules.
    auto checked = [env](auto v) {
        jni::ThrowIfPending(env, "host bridge: unboxing");
        return v;
    };
    if (env->IsInstanceOf(o, l.boolean))
        return checked(env->CallBooleanMethod(o, l.booleanValue) == JNI_TRUE);
    if (env->IsInstanceOf(o, l.integer))
        return checked(static_cast<std::int32_t>(env->CallIntMethod(o, l.intValue)));
    if (env->IsInstanceOf(o, l.long_))
        return checked(static_cast<std::int64_t>(env->CallLongMethod(o, l.longValue)));
    if (env->IsInstanceOf(o, l.float_))
        return checked(static_cast<float>(env->CallFloatMethod(o, l.floatValue)));
    if (env->IsInstanceOf(o, l.double_))
        return checked(static_cast<double>(env->CallDoubleMethod(o, l.doubleValue)));
    if (env->IsInstanceOf(o, l.short_))
        return checked(static_cast<std::int32_t>(env->CallShortMethod(o, l.shortValue)));
    if (env->IsInstanceOf(o, l.byte_))
        return checked(static_cast<std::int32_t>(env->CallByteMethod(o, l.byteValue)));
    if (env->IsInstanceOf(o, l.character)) {
        const jchar c = checked(env->CallCharMethod(o, l.charValue));
        LocalFrame frame(env);
        return jni::ToUtf8(env, env->NewString(&c, 1));
    }
    return HostObjectRef(std::make_shared<JniObject>(vm, env, o));
}

HostArgs UnboxAll(JNIEnv* env, JavaVM* vm, jobjectArray args) {
    HostArgs out;
    // java.lang.reflect.Proxy passes a null array for a method without parameters; it is read as
    // an empty list.
    const jsize n = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < n; ++i) {
        // A frame for each element frees its local reference at once, so a long list does not pile
        // them up.
        LocalFrame frame(env);
        out.push_back(Unbox(env, vm, env->GetObjectArrayElement(args, i)));
    }
    return out;
}

jobject JNICALL InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
    const std::string name = jni::ToUtf8(env, method);
    // Holding this pointer keeps the function alive to the end of the call, even if the callback
    // drops its own proxy.
    std::shared_ptr<HostCallback> cb = Registry().Find(handle);
    if (!cb) {
        LogWarning("host bridge: " + name + " called on a listener the game has released");
        return nullptr;
    }
    try {
        JavaVM* vm = nullptr;
        env->GetJavaVM(&vm);
        HostValue result = (*cb)(name, UnboxAll(env, vm, args));
        // The boxed result is a local reference that must still be valid on return to Java, so
        // this function opens no LocalFrame around it.
        return jni::Box(env, result, &JniHostBridge::Unwrap);
    } catch (const std::exception& e) {
        // A C++ exception must not unwind through the JVM's frames.
        env->ThrowNew(env->FindClass("java/lang/RuntimeException"), e.what());
    } catch (...) {
        env->ThrowNew(env->FindClass("java/lang/RuntimeException"), "native listener failed");
    }
    // ThrowNew only leaves the exception pending. Java raises it once this function returns and
    // ignores the null.
    return nullptr;
}

// How well a boxed value fits a parameter type: lower is better, -1 never.
int Cost(JNIEnv* env, const Lang& l, jclass param, const HostValue& v) {
    auto same = [&](jclass c) { return env->IsSameObject(param, c); };
    // True when the box can be passed as the parameter type: Integer fits Integer, Number and
    // Object.
    auto accepts = [&](jclass box) { return env->IsAssignableFrom(box, param); };
    const bool primitive = jni::Bool(env, param, l.classIsPrimitive);
    // Zero is an exact match, 1 and 2 are primitives reached by widening, and 3 is a box or one of
    // its supertypes. An Int therefore prefers f(int) to f(long), f(long) to f(double) and
    // f(double) to f(Object).
    switch (v.kind()) {
        case HostValue::Kind::Null:
            return primitive ? -1 : 0;
        case HostValue::Kind::Bool:
            return same(l.primBoolean) ? 0 : (!primitive && accepts(l.boolean)) ? 3 : -1;
        case HostValue::Kind::Int:
            // Method.invoke unboxes and widens by itself, so these primitives need no conversion
            // here. Narrower ones such as short are refused even when the number would fit.
            if (same(l.primInt)) return 0;
            if (same(l.primLong)) return 1;
            if (same(l.primFloat) || same(l.primDouble)) return 2;
            return (!primitive && accepts(l.integer)) ? 3 : -1;
        case HostValue::Kind::Long:
            // Reflection does not narrow, so a Long never matches an int parameter.
            if (same(l.primLong)) return 0;
            if (same(l.primFloat) || same(l.primDouble)) return 2;
            return (!primitive && accepts(l.long_)) ? 3 : -1;
        case HostValue::Kind::Float:
            if (same(l.primFloat)) return 0;
            if (same(l.primDouble)) return 1;
            return (!primitive && accepts(l.float_)) ? 3 : -1;
        case HostValue::Kind::Double:
            if (same(l.primDouble)) return 0;
            return (!primitive && accepts(l.double_)) ? 3 : -1;
        case HostValue::Kind::String:
            // Supertypes of String, such as CharSequence or Object, are accepted at cost 1.
            if (primitive || !accepts(l.string)) return -1;
            return same(l.string) ? 0 : 1;
        case HostValue::Kind::Object: {
            jobject o = JniHostBridge::Unwrap(*v.Get<HostObjectRef>());
            // Unwrap gives null for an object of another bridge, which then fits no parameter.
            // IsInstanceOf accepts superclasses and interfaces of the object's class.
            if (!o || primitive || !env->IsInstanceOf(o, param)) return -1;
            jobject cls = jni::Obj(env, o, l.objectGetClass);
            const bool exact = env->IsSameObject(cls, param);
            env->DeleteLocalRef(cls);
            return exact ? 0 : 1;
        }
    }
    return -1;
}

// The member (Method or Constructor) of `members` that fits `args` best;
// ties go to the one whose description sorts first, so the choice repeats.
jobject Choose(JNIEnv* env, jobjectArray members, const HostArgs& args, jmethodID paramTypes,
               const std::function<bool(jobject)>& eligible) {
    const Lang& l = GetLang(env);
    jobject best = nullptr;
    int bestCost = INT_MAX;
    std::string bestText;
    const jsize n = env->GetArrayLength(members);
    for (jsize i = 0; i < n; ++i) {
        jobject m = env->GetObjectArrayElement(members, i);
        jni::ThrowIfPending(env, "host bridge: members");
        if (!eligible(m)) {
            // Local references are limited and a class can list hundreds of methods, so each
            // rejected member is freed within the loop; only the best so far is kept.
            env->DeleteLocalRef(m);
            continue;
        }
        auto types = static_cast<jobjectArray>(jni::Obj(env, m, paramTypes));
        int total = -1;
        // The counts must be equal. A varargs method counts its trailing array as one parameter,
        // so its arguments are not spread here.
        if (env->GetArrayLength(types) == static_cast<jsize>(args.size())) {
            total = 0;
            for (std::size_t k = 0; k < args.size() && total >= 0; ++k) {
                auto t =
                    static_cast<jclass>(env->GetObjectArrayElement(types, static_cast<jsize>(k)));
                jni::ThrowIfPending(env, "host bridge: parameter types");
                const int c = Cost(env, l, t, args[k]);
                // One unfit argument makes the total -1, which ends the loop and rules the member
                // out. For (Int, String), the parameters (long, String) cost 1 + 0 = 1 and
                // (Object, CharSequence) cost 3 + 1 = 4, so the first wins.
                total = c < 0 ? -1 : total + c;
                env->DeleteLocalRef(t);
            }
        }
        env->DeleteLocalRef(types);
        // A worse total is dropped before its description is fetched; an equal one goes on to the
        // comparison of texts.
        if (total < 0 || total > bestCost) {
            env->DeleteLocalRef(m);
            continue;
        }
        auto text = static_cast<jstring>(jni::Obj(env, m, l.objectToString));
        std::string desc = jni::ToUtf8(env, text);
        env->DeleteLocalRef(text);
        // The first fitting member never meets the empty bestText, because its total is below
        // INT_MAX.
        if (total == bestCost && desc >= bestText) {
            env->DeleteLocalRef(m);
            continue;
        }
        if (best) env->DeleteLocalRef(best);
        best = m;
        bestCost = total;
        bestText = std::move(desc);
    }
    return best;
}

// Builds the Object[] that invoke and newInstance take. Null arguments leave null slots and
// numbers stay boxed, since reflection unboxes them. The array is a local reference that the
// caller's frame frees.
jobjectArray BoxAll(JNIEnv* env, const HostArgs& args) {
    const Lang& l = GetLang(env);
    jobjectArray arr = env->NewObjectArray(static_cast<jsize>(args.size()), l.object, nullptr);
    jni::ThrowIfPending(env, "host bridge: argument array");
    for (std::size_t i = 0; i < args.size(); ++i) {
        jobject boxed = jni::Box(env, args[i], &JniHostBridge::Unwrap);
        env->SetObjectArrayElement(arr, static_cast<jsize>(i), boxed);
        jni::ThrowIfPending(env, "host bridge: argument array");
        if (boxed) env->DeleteLocalRef(boxed);
    }
    return arr;
}

// Shows the kinds of the arguments and not their values, so error texts do not repeat the data
// passed. Member f of a.B with an Int and a String gives "a.B.f(int, String)".
std::string Signature(std::string_view owner, std::string_view member, const HostArgs& args) {
    std::string s = std::string(owner) + "." + std::string(member) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Indexed by the number of HostValue::Kind, so the order must follow that enum and a new
        // kind needs an entry here.
        static const char* const kKinds[] = {"null",  "boolean", "int",    "long",
                                             "float", "double",  "String", "object"};
        s += (i ? ", " : "") + std::string(kKinds[static_cast<int>(args[i].kind())]);
    }
    return s + ")";
}

}  // namespace

std::shared_ptr<JniHostBridge> JniHostBridge::Create(JavaVM* vm, JNIEnv* env, jobject activity) {
    // The constructor is private, which rules out make_shared. Init runs on a finished object, so
    // if it throws, the destructor still frees the global references made so far.
    std::shared_ptr<JniHostBridge> bridge(new JniHostBridge(vm));
    bridge->Init(env, activity);
    return bridge;
}

JniHostBridge::JniHostBridge(JavaVM* vm) : vm_(vm) {}

void JniHostBridge::Init(JNIEnv* env, jobject activity) {
    LocalFrame frame(env);
    const Lang& l = GetLang(env);
    jobject loader = nullptr;
    if (activity) {
        activity_ = std::make_shared<JniObject>(vm_, env, activity);
        jobject cls = jni::Obj(env, activity, l.objectGetClass);
        // The activity's loader knows the game's own classes. FindClass on a natively attached
        // Android thread would search only the system's.
        loader = jni::Obj(env, cls, l.classGetClassLoader);
    }
    // Also covers an activity class from the bootstrap loader, for which getClassLoader returns
    // null.
    if (!loader) loader = jni::StaticObj(env, l.classLoader, l.loaderGetSystem);
    loader_ = env->NewGlobalRef(loader);

    // Needs loader_, which LoadClass passes to Class.forName.
    handlerClass_ = LoadClass(env, kHandlerClass);
    // The descriptor must match the parameters of InvokeNative after its first two; the jclass
    // among those means the Java method is static.
    static const JNINativeMethod kNatives[] = {
        {const_cast<char*>("invokeNative"),
         const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&InvokeNative)},
    };
    // A failure normally leaves a Java exception, whose text is reported first; the plain error
    // covers a failure without one.
    if (env->RegisterNatives(handlerClass_, kNatives, 1) != JNI_OK) {
        jni::ThrowIfPending(env, "host bridge: registering the proxy handler");
        throw HostError("host bridge: registering the proxy handler failed");
    }
}

JniHostBridge::~JniHostBridge() {
    if (JNIEnv* env = EnvFor(vm_)) {
        // handlerClass_ is one of these entries, so it gets no deletion of its own. activity_
        // frees its reference as a member.
        for (auto& [name, cls] : classes_) env->DeleteGlobalRef(cls);
        if (loader_) env->DeleteGlobalRef(loader_);
    }
}

JNIEnv* JniHostBridge::Env() {
    JNIEnv* env = EnvFor(vm_);
    if (!env) throw HostError("host bridge: this thread cannot reach the Java VM");
    return env;
}

// The returned global reference belongs to classes_ and lasts as long as the bridge, so callers
// must not delete it. A failed lookup is not stored and is tried again next time.
jclass JniHostBridge::LoadClass(JNIEnv* env, std::string_view dottedName) {
    std::lock_guard lock(classMutex_);
    if (auto it = classes_.find(dottedName); it != classes_.end()) return it->second;
    LocalFrame frame(env);
    const Lang& l = GetLang(env);
    jstring name = jni::FromUtf8(env, dottedName);
    // Class.forName takes dotted names, with a $ before a nested class. JNI_TRUE also runs the
    // static initialisers now.
    jobject cls = env->CallStaticObjectMethod(l.clazz, l.classForName, name, JNI_TRUE, loader_);
    jni::ThrowIfPendingWith(env, [&] { return "host bridge: class " + std::string(dottedName); });
    auto global = static_cast<jclass>(env->NewGlobalRef(cls));
    classes_.emplace(std::string(dottedName), global);
    return global;
}

// The reference is borrowed: it is valid only while the host object lives and must not be deleted
// by the caller.
jobject JniHostBridge::Unwrap(const HostObjectRef& o) {
    auto* j = dynamic_cast<const JniObject*>(o.get());
    return j ? j->ref() : nullptr;
}

HostObjectRef JniHostBridge::Wrap(JNIEnv* env, jobject obj) {
    if (!obj) return nullptr;
    return std::make_shared<JniObject>(vm_, env, obj);
}

// getMethods lists public methods, inherited ones included, so a method that is not public is
// reported as absent.
HostValue JniHostBridge::CallStatic(std::string_view className, std::string_view method,
                                    const HostArgs& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env, 64);
    const Lang& l = GetLang(env);
    jclass cls = LoadClass(env, className);
    auto methods = static_cast<jobjectArray>(jni::Obj(env, cls, l.classGetMethods));
    jobject chosen = Choose(env, methods, args, l.methodGetParameterTypes, [&](jobject m) {
        auto name = static_cast<jstring>(jni::Obj(env, m, l.methodGetName));
        // The name is compared first, so the modifiers are only asked for when it matches.
        const bool match = jni::ToUtf8(env, name) == method &&
                           jni::StaticBool(env, l.modifier, l.modifierIsStatic,
                                           jni::Int(env, m, l.methodGetModifiers));
        env->DeleteLocalRef(name);
        return match;
    });
    if (!chosen)
        throw HostError("host bridge: no static method " + Signature(className, method, args));
    // Null stands for the missing receiver. A void method returns null from invoke, which Unbox
    // turns into a Null value.
    jobject result = env->CallObjectMethod(chosen, l.methodInvoke, nullptr, BoxAll(env, args));
    jni::ThrowIfPendingWith(env,
                            [&] { return "host bridge: " + Signature(className, method, args); });
    return Unbox(env, vm_, result);
}

// Searches the runtime class of the target, so methods that a declared interface would hide can be
// found too. Static methods are not filtered out; invoke ignores the receiver for those.
HostValue JniHostBridge::CallMethod(const HostObjectRef& target, std::string_view method,
                                    const HostArgs& args) {
    jobject obj = Unwrap(target);
    if (!obj) throw HostError("host bridge: " + std::string(method) + " on a null host object");
    JNIEnv* env = Env();
    LocalFrame frame(env, 64);
    const Lang& l = GetLang(env);
    jobject cls = jni::Obj(env, obj, l.objectGetClass);
    auto methods = static_cast<jobjectArray>(jni::Obj(env, cls, l.classGetMethods));
    jobject chosen = Choose(env, methods, args, l.methodGetParameterTypes, [&](jobject m) {
        auto name = static_cast<jstring>(jni::Obj(env, m, l.methodGetName));
        const bool match = jni::ToUtf8(env, name) == method;
        env->DeleteLocalRef(name);
        return match;
    });
    if (!chosen)
        throw HostError("host bridge: no method " + Signature(target->Describe(), method, args));
    jobject result = env->CallObjectMethod(chosen, l.methodInvoke, obj, BoxAll(env, args));
    jni::ThrowIfPendingWith(
        env, [&] { return "host bridge: " + Signature(target->Describe(), method, args); });
    return Unbox(env, vm_, result);
}

HostValue JniHostBridge::GetStaticField(std::string_view className, std::string_view field) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    const Lang& l = GetLang(env);
    jclass cls = LoadClass(env, className);
    auto context = [&] {
        return "host bridge: field " + std::string(className) + "." + std::string(field);
    };
    jobject f = env->CallObjectMethod(cls, l.classGetField, jni::FromUtf8(env, field));
    jni::ThrowIfPendingWith(env, context);
    // Null is the receiver for a static field. Field.get boxes primitives, so a static int of 5
    // arrives as an Integer and leaves as Int 5.
    jobject value = env->CallObjectMethod(f, l.fieldGet, nullptr);
    jni::ThrowIfPendingWith(env, context);
    return Unbox(env, vm_, value);
}

HostObjectRef JniHostBridge::NewObject(std::string_view className, const HostArgs& args) {
    JNIEnv* env = Env();
    LocalFrame frame(env, 64);
    const Lang& l = GetLang(env);
    jclass cls = LoadClass(env, className);
    // Public constructors only. They share one name, so each is eligible and the arguments alone
    // decide.
    auto ctors = static_cast<jobjectArray>(jni::Obj(env, cls, l.classGetConstructors));
    jobject chosen =
        Choose(env, ctors, args, l.ctorGetParameterTypes, [](jobject) { return true; });
    if (!chosen)
        throw HostError("host bridge: no constructor " + Signature(className, "<init>", args));
    jobject obj = env->CallObjectMethod(chosen, l.ctorNewInstance, BoxAll(env, args));
    jni::ThrowIfPendingWith(env,
                            [&] { return "host bridge: " + Signature(className, "<init>", args); });
    return Wrap(env, obj);
}

HostObjectRef JniHostBridge::CreateProxy(std::string_view interfaceName, HostCallback callback) {
    JNIEnv* env = Env();
    LocalFrame frame(env);
    jclass iface = LoadClass(env, interfaceName);
    jmethodID create =
        env->GetStaticMethodID(handlerClass_, "create", "(Ljava/lang/Class;J)Ljava/lang/Object;");
    jni::ThrowIfPending(env, "host bridge: proxy factory");
    // Registered before the Java object exists, because the handler is given its handle on
    // creation.
    const jlong id = Registry().Add(std::move(callback));
    jobject proxy = env->CallStaticObjectMethod(handlerClass_, create, iface, id);
    // Handles an exception and a null result alike. The entry must go again, as no JniProxy exists
    // yet to remove it.
    if (auto e = jni::TakeException(env); e || !proxy) {
        Registry().Remove(id);
        throw HostError("host bridge: proxy for " + std::string(interfaceName) + ": " +
                        e.value_or("no object"));
    }
    // From here the JniProxy owns the registration, so the caller has to keep this reference for
    // as long as it wants calls.
    return std::make_shared<JniProxy>(vm_, env, proxy, id, std::string(interfaceName));
}

}  // namespace kv
