#pragma once
// One embedded JVM per test process, with the Java stand-ins of the host on
// its class path, and a fixture that installs a JNI bridge over it.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bridge/jni/jni_host_bridge.h"

namespace kv::test {

/// Starts the JVM on first use (set KV_JNI_CHECK=1 for -Xcheck:jni).
JavaVM* EmbeddedJvm();
/// The calling thread's environment, attaching it if needed.
JNIEnv* JvmEnv();
/// A new org.kavelor.host.TestActivity (a global reference).
jobject NewTestActivity();
/// Calls recorded by the stand-ins since the last take, one per call.
std::vector<std::string> TakeHostCalls(HostBridge& bridge);

}  // namespace kv::test
