#pragma once
// Small JNI helpers for the host bridge: local frames, text, exceptions,
// boxing between HostValue and java.lang objects.
#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/host_bridge.h"

namespace kv::jni {

/// Frees every local reference made inside its scope. Threads attached from
/// native code never return to Java, so without frames their locals pile up.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 32) : env_(env) {
        env_->PushLocalFrame(capacity);
    }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

/// Classes and methods of java.lang and java.lang.reflect the bridge uses,
/// resolved once per process (global references).
struct Lang {
    jclass object, string, boolean, integer, long_, float_, double_, short_, byte_, character;
    jclass clazz, method, constructor, field, modifier, classLoader, throwable, invocationTarget;
    jmethodID booleanValueOf, integerValueOf, longValueOf, floatValueOf, doubleValueOf;
    jmethodID booleanValue, intValue, longValue, floatValue, doubleValue, shortValue, byteValue,
        charValue;
    jmethodID classGetName, classGetMethods, classGetConstructors, classGetField, classIsPrimitive,
        classIsAssignableFrom, classForName, classGetClassLoader;
    jmethodID methodGetName, methodGetModifiers, methodGetParameterTypes, methodInvoke;
    jmethodID ctorGetParameterTypes, ctorNewInstance, fieldGet;
    jmethodID modifierIsStatic, loaderGetSystem, objectGetClass, objectToString;
    jmethodID throwableToString, invocationTargetGetCause;
    jclass primBoolean, primInt, primLong, primFloat, primDouble;
};
/// Throws HostError if the runtime lacks one of them (never on a sound VM).
const Lang& GetLang(JNIEnv* env);

std::string ToUtf8(JNIEnv* env, jstring s);
/// A new local string; invalid UTF-8 bytes become U+FFFD.
jstring FromUtf8(JNIEnv* env, std::string_view utf8);

/// Clears a pending exception and describes it ("java.lang.X: message"),
/// looking through InvocationTargetException to its cause.
std::optional<std::string> TakeException(JNIEnv* env);
/// Throws HostError("<context>: <exception>") if an exception is pending.
void ThrowIfPending(JNIEnv* env, std::string_view context);
/// The same with the context built only on failure.
template <class Context>
void ThrowIfPendingWith(JNIEnv* env, Context&& context) {
    if (env->ExceptionCheck()) ThrowIfPending(env, context());
}

// Calls that check for a Java exception at once and turn it into HostError,
// so that no JNI call ever runs with an exception pending.
template <class... A>
jobject Obj(JNIEnv* env, jobject o, jmethodID m, A... a) {
    jobject r = env->CallObjectMethod(o, m, a...);
    ThrowIfPending(env, "host bridge");
    return r;
}
template <class... A>
jobject StaticObj(JNIEnv* env, jclass c, jmethodID m, A... a) {
    jobject r = env->CallStaticObjectMethod(c, m, a...);
    ThrowIfPending(env, "host bridge");
    return r;
}
template <class... A>
bool Bool(JNIEnv* env, jobject o, jmethodID m, A... a) {
    const jboolean r = env->CallBooleanMethod(o, m, a...);
    ThrowIfPending(env, "host bridge");
    return r == JNI_TRUE;
}
template <class... A>
bool StaticBool(JNIEnv* env, jclass c, jmethodID m, A... a) {
    const jboolean r = env->CallStaticBooleanMethod(c, m, a...);
    ThrowIfPending(env, "host bridge");
    return r == JNI_TRUE;
}
template <class... A>
jint Int(JNIEnv* env, jobject o, jmethodID m, A... a) {
    const jint r = env->CallIntMethod(o, m, a...);
    ThrowIfPending(env, "host bridge");
    return r;
}

/// HostValue → a new local java.lang box (or the object itself, or null).
/// `unwrap` gives the Java object behind a host object.
jobject Box(JNIEnv* env, const HostValue& v, jobject (*unwrap)(const HostObjectRef&));

}  // namespace kv::jni
