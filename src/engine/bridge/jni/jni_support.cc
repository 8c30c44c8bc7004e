/*
 * Supplies the JNI groundwork for the bridge: a table of runtime classes and method IDs, string
 * conversion between UTF-16 and UTF-8, boxing, and the translation of Java exceptions into
 * HostError. GetLang fills the table on first use, and Box and TakeException read it from there.
 * Exceptions are cleared before further work, because most JNI functions must not be called while
 * one is pending.
 */
#include "engine/bridge/jni/jni_support.h"

#include <mutex>
#include <vector>

namespace kv::jni {
namespace {

// FindClass returns a local reference that ends with the native call, so a global one is kept for
// the static table. A failed search leaves an exception pending, which must be cleared before the
// C++ error travels on.
jclass GlobalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        env->ExceptionClear();
        throw HostError(std::string("JNI: missing runtime class ") + name);
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// A method ID stays valid while its class is loaded. The table's global class references ensure
// that, so the IDs can be cached and shared between threads.
jmethodID Method(JNIEnv* env, jclass c, const char* name, const char* sig) {
    jmethodID id = env->GetMethodID(c, name, sig);
    if (!id) {
        env->ExceptionClear();
        throw HostError(std::string("JNI: missing runtime method ") + name);
    }
    return id;
}

jmethodID Static(JNIEnv* env, jclass c, const char* name, const char* sig) {
    jmethodID id = env->GetStaticMethodID(c, name, sig);
    if (!id) {
        env->ExceptionClear();
        throw HostError(std::string("JNI: missing runtime method ") + name);
    }
    return id;
}

// FindClass cannot find primitive types, but each box class holds its own in the static field
// TYPE: Integer.TYPE is int.class.
jclass PrimitiveClass(JNIEnv* env, jclass box) {
    jfieldID f = env->GetStaticFieldID(box, "TYPE", "Ljava/lang/Class;");
    if (!f) {
        env->ExceptionClear();
        throw HostError("JNI: missing primitive class");
    }
    jobject local = env->GetStaticObjectField(box, f);
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// Classes come first, since the IDs are looked up on them, and the primitive types last, since
// they are read from the boxes. A missing entry throws, so a table that is returned is complete.
Lang Resolve(JNIEnv* env) {
    Lang l{};
    l.object = GlobalClass(env, "java/lang/Object");
    l.string = GlobalClass(env, "java/lang/String");
    l.boolean = GlobalClass(env, "java/lang/Boolean");
    l.integer = GlobalClass(env, "java/lang/Integer");
    l.long_ = GlobalClass(env, "java/lang/Long");
    l.float_ = GlobalClass(env, "java/lang/Float");
    l.double_ = GlobalClass(env, "java/lang/Double");
    l.short_ = GlobalClass(env, "java/lang/Short");
    l.byte_ = GlobalClass(env, "java/lang/Byte");
    l.character = GlobalClass(env, "java/lang/Character");
    l.clazz = GlobalClass(env, "java/lang/Class");
    l.method = GlobalClass(env, "java/lang/reflect/Method");
    l.constructor = GlobalClass(env, "java/lang/reflect/Constructor");
    l.field = GlobalClass(env, "java/lang/reflect/Field");
    l.modifier = GlobalClass(env, "java/lang/reflect/Modifier");
    l.classLoader = GlobalClass(env, "java/lang/ClassLoader");
    l.throwable = GlobalClass(env, "java/lang/Throwable");
    l.invocationTarget = GlobalClass(env, "java/lang/reflect/InvocationTargetException");

    // The descriptor picks the overload: Integer.valueOf also exists for strings, and (I) selects
    // the one taking an int. A wrong descriptor shows up only at run time, as a failed lookup.
    l.booleanValueOf = Static(env, l.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
    l.integerValueOf = Static(env, l.integer, "valueOf", "(I)Ljava/lang/Integer;");
    l.longValueOf = Static(env, l.long_, "valueOf", "(J)Ljava/lang/Long;");
    l.floatValueOf = Static(env, l.float_, "valueOf", "(F)Ljava/lang/Float;");
    l.doubleValueOf = Static(env, l.double_, "valueOf", "(D)Ljava/lang/Double;");
    l.booleanValue = Method(env, l.boolean, "booleanValue", "()Z");
    l.intValue = Method(env, l.integer, "intValue", "()I");
    l.longValue = Method(env, l.long_, "longValue", "()J");
    l.floatValue = Method(env, l.float_, "floatValue", "()F");
    l.doubleValue = Method(env, l.double_, "doubleValue", "()D");
    l.shortValue = Method(env, l.short_, "shortValue", "()S");
    l.byteValue = Method(env, l.byte_, "byteValue", "()B");
    l.charValue = Method(env, l.character, "charValue", "()C");

    l.classGetName = Method(env, l.clazz, "getName", "()Ljava/lang/String;");
    l.classGetMethods = Method(env, l.clazz, "getMethods", "()[Ljava/lang/reflect/Method;");
    l.classGetConstructors =
        Method(env, l.clazz, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    l.classGetField =
        Method(env, l.clazz, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    l.classIsPrimitive = Method(env, l.clazz, "isPrimitive", "()Z");
    l.classIsAssignableFrom = Method(env, l.clazz, "isAssignableFrom", "(Ljava/lang/Class;)Z");
    l.classForName = Static(env, l.clazz, "forName",
                            "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    l.classGetClassLoader = Method(env, l.clazz, "getClassLoader", "()Ljava/lang/ClassLoader;");
    l.methodGetName = Method(env, l.method, "getName", "()Ljava/lang/String;");
    l.methodGetModifiers = Method(env, l.method, "getModifiers", "()I");
    l.methodGetParameterTypes = Method(env, l.method, "getParameterTypes", "()[Ljava/lang/Class;");
    l.methodInvoke = Method(env, l.method, "invoke",
                            "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;");
    l.ctorGetParameterTypes =
        Method(env, l.constructor, "getParameterTypes", "()[Ljava/lang/Class;");
    l.ctorNewInstance =
        Method(env, l.constructor, "newInstance", "([Ljava/lang/Object;)Ljava/lang/Object;");
    l.fieldGet = Method(env, l.field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
    l.modifierIsStatic = Static(env, l.modifier, "isStatic", "(I)Z");
    l.loaderGetSystem =
        Static(env, l.classLoader, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    l.objectGetClass = Method(env, l.object, "getClass", "()Ljava/lang/Class;");
    l.objectToString = Method(env, l.object, "toString", "()Ljava/lang/String;");
    l.throwableToString = Method(env, l.throwable, "toString", "()Ljava/lang/String;");
    l.invocationTargetGetCause =
        Method(env, l.invocationTarget, "getCause", "()Ljava/lang/Throwable;");

    l.primBoolean = PrimitiveClass(env, l.boolean);
    l.primInt = PrimitiveClass(env, l.integer);
    l.primLong = PrimitiveClass(env, l.long_);
    l.primFloat = PrimitiveClass(env, l.float_);
    l.primDouble = PrimitiveClass(env, l.double_);
    return l;
}

// Expects a code point up to 0x10FFFF that is no surrogate, which ToUtf8 ensures. U+20AC takes the
// three-byte branch: 0xE0 | 0x2, 0x80 | 0x02 and 0x80 | 0x2C give E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

const Lang& GetLang(JNIEnv* env) {
    static std::once_flag once;
    static Lang lang;
    static std::string failure;
    // The error is caught inside, because an exception leaving call_once would let the next call
    // run Resolve again. Its text is kept instead, so later calls throw the same error without
    // another attempt.
    std::call_once(once, [env] {
        try {
            lang = Resolve(env);
        } catch (const HostError& e) {
            failure = e.what();
        }
    });
    if (!failure.empty()) throw HostError(failure);
    return lang;
}

// Works on the UTF-16 units because GetStringUTFChars returns modified UTF-8, which writes a
// surrogate pair as two three-byte sequences and U+0000 as two bytes. A null string gives an empty
// one.
std::string ToUtf8(JNIEnv* env, jstring s) {
    if (!s) return {};
    const jsize n = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    std::string out;
    out.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        char32_t c = chars[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of i skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A half without its partner has no UTF-8 form and becomes the replacement character.
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    env->ReleaseStringChars(s, chars);
    return out;
}

// Decodes by hand because NewStringUTF expects modified UTF-8. The result is a local reference, or
// null with an exception pending when Java has no memory for it.
jstring FromUtf8(JNIEnv* env, std::string_view utf8) {
    std::vector<jchar> units;
    units.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot
        // start a character.
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        // Keeps the payload bits of the lead byte; the loop below adds six from each following
        // byte. E2 82 AC goes 0x2, 0x82, 0x20AC.
        char32_t c = extra == 0   ? b
                     : extra == 1 ? (b & 0x1F)
                     : extra == 2 ? (b & 0x0F)
                                  : (b & 0x07);
        // The last following byte must lie inside the text. With E2 82 at the very end, i + 2
        // equals the size and the sequence is refused.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            // Moves on by one byte only, so valid text after a broken sequence is still read. A
            // cut-off E2 82 gives two replacement characters.
            units.push_back(0xFFFD);
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits are 0x3D and lower ten 0x200, so the
            // units are D83D and DE00.
            c -= 0x10000;
            units.push_back(static_cast<jchar>(0xD800 + (c >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(c));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::optional<std::string> TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    jthrowable t = env->ExceptionOccurred();
    // Must come before the calls below, which are not allowed while an exception is pending.
    env->ExceptionClear();
    const Lang& l = GetLang(env);
    // Reflection wraps whatever the invoked method threw. The cause replaces the wrapper, so the
    // message names the real error; without a cause the wrapper itself is described.
    if (env->IsInstanceOf(t, l.invocationTarget)) {
        auto cause = static_cast<jthrowable>(env->CallObjectMethod(t, l.invocationTargetGetCause));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            cause = nullptr;
        }
        if (cause) {
            env->DeleteLocalRef(t);
            t = cause;
        }
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(t, l.throwableToString));
    // toString runs Java code that may throw as well; a fixed word is used then, and the second
    // exception is cleared too.
    const bool failed = env->ExceptionCheck();
    env->ExceptionClear();
    std::string out = failed ? "exception" : ToUtf8(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(t);
    return out;
}

// Belongs directly after a JNI call that can throw, before its result is used. Without a pending
// exception it does nothing.
void ThrowIfPending(JNIEnv* env, std::string_view context) {
    if (auto e = TakeException(env)) throw HostError(std::string(context) + ": " + *e);
}

// Gives null or a local reference that the caller may delete. The unwrap function is passed in, so
// this code need not know the bridge's object class.
jobject Box(JNIEnv* env, const HostValue& v, jobject (*unwrap)(const HostObjectRef&)) {
    const Lang& l = GetLang(env);
    switch (v.kind()) {
        case HostValue::Kind::Null:
            return nullptr;
        case HostValue::Kind::Bool:
            return StaticObj(env, l.boolean, l.booleanValueOf,
                             static_cast<jboolean>(*v.Get<bool>()));
        case HostValue::Kind::Int:
            return StaticObj(env, l.integer, l.integerValueOf,
                             static_cast<jint>(*v.Get<std::int32_t>()));
        case HostValue::Kind::Long:
            return StaticObj(env, l.long_, l.longValueOf,
                             static_cast<jlong>(*v.Get<std::int64_t>()));
        case HostValue::Kind::Float:
            return StaticObj(env, l.float_, l.floatValueOf, static_cast<jfloat>(*v.Get<float>()));
        case HostValue::Kind::Double:
            return StaticObj(env, l.double_, l.doubleValueOf,
                             static_cast<jdouble>(*v.Get<double>()));
        case HostValue::Kind::String: {
            jstring str = FromUtf8(env, *v.Get<std::string>());
            ThrowIfPending(env, "host bridge: string");
            return str;
        }
        case HostValue::Kind::Object: {
            jobject o = unwrap(*v.Get<HostObjectRef>());
            // Passing the null on would reach Java as a null argument and hide the mistake.
            if (!o) throw HostError("JNI: a host object of another bridge cannot cross this one");
            // A fresh local reference lets BoxAll delete the result like any other, while the host
            // object keeps its global one.
            return env->NewLocalRef(o);
        }
    }
    return nullptr;
}

}  // namespace kv::jni
