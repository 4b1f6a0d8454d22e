/*
 * Builds the one Java host on first entry and installs it; after a failed GetJavaVM the next entry
 * tries again.
 */
#include "core/bridge/java/JavaCalls.h"

#include <optional>

#include "core/bridge/java/JavaHost.h"

namespace morvo::java {

void enter(JNIEnv* env) {
    static std::optional<JavaHost> host;
    if (host) return;
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK) return;
    host.emplace(vm);
    HostBridge::install(&*host);
}

}  // namespace morvo::java
