// On Android the bridge runs on SDL's JNI environment and activity; the
// engine calls InstallAndroidHostBridge once at start.
#ifdef __ANDROID__
#include <SDL.h>

#include "engine/bridge/jni/jni_host_bridge.h"
#include "platform/log.h"

namespace kv {

bool InstallAndroidHostBridge() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (!env || !activity) {
        LogError("host bridge: SDL gave no JNI environment or activity");
        return false;
    }
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    try {
        SetHostBridge(JniHostBridge::Create(vm, env, activity));
    } catch (const HostError& e) {
        LogError(e.what());
        env->DeleteLocalRef(activity);
        return false;
    }
    // SDL hands out a local reference; the bridge keeps its own global one.
    env->DeleteLocalRef(activity);
    return true;
}

}  // namespace kv
#endif
