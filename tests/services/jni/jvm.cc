/*
 * Starts the process's one Java VM and gives the tests their helpers on it. The VM is created on
 * the first request; the thread's environment, the test activity and the drained call log all
 * build on it. A failed start shows as a null VM and a null environment, so it must be checked
 * before an activity is requested.
 */
#include "jvm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace kv::test {

JavaVM* EmbeddedJvm() {
    // The static initialiser runs once, even with several threads, and a failed start is
    // remembered as null, not retried.
    static JavaVM* vm = [] {
        // The option points into this string, so it must live until JNI_CreateJavaVM returns.
        std::string classPath = std::string("-Djava.class.path=") + KV_JNI_CLASSES_DIR;
        std::vector<JavaVMOption> options;
        options.push_back({classPath.data(), nullptr});
        // The JVM keeps its hands off the process's signals (gtest's death
        // handling and sanitizers own them).
        options.push_back({const_cast<char*>("-Xrs"), nullptr});
        if (const char* check = std::getenv("KV_JNI_CHECK"); check && *check == '1')
            options.push_back({const_cast<char*>("-Xcheck:jni"), nullptr});
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

JNIEnv* JvmEnv() {
    JavaVM* vm = EmbeddedJvm();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK) return env;
    vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    return env;
}

jobject NewTestActivity() {
    JNIEnv* env = JvmEnv();
    jclass cls = env->FindClass("org/kavelor/host/TestActivity");
    if (!cls) {
        env->ExceptionDescribe();
        return nullptr;
    }
    jmethodID ctor = env->GetMethodID(cls, "<init>", "()V");
    jobject local = env->NewObject(cls, ctor);
    // A local reference belongs to this thread; the global one can be kept and used from others,
    // and the caller must delete it.
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    env->DeleteLocalRef(cls);
    return global;
}

std::vector<std::string> TakeHostCalls(HostBridge& bridge) {
    const std::string text = bridge.CallStatic("org.kavelor.host.HostLog", "take", {}).AsString();
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace kv::test
