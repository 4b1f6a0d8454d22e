#pragma once

#include <map>
#include <string>

#include <jni.h>

#include "core/bridge/HostBridge.h"

namespace morvo::java {

/// The host's Java classes, reached through the JNI. Every call comes on the frame thread, which the VM has
/// attached, since all game code runs inside calls from Java. It lives as long as the library, and so do the
/// classes it holds: at the process's end the VM may be gone before it.
class JavaHost : public HostBridge {
public:
    explicit JavaHost(JavaVM* vm) : vm_(vm) {}
    ~JavaHost() override = default;
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    std::optional<HostValue> call(std::string_view className, std::string_view method, std::string_view signature,
                                  std::span<const HostValue> arguments) override;

private:
    JNIEnv* environment() const;
    /// A global reference to the class, null when the host lacks it; both remembered.
    jclass findClass(JNIEnv* env, std::string_view className);
    /// Null when the class lacks the method; remembered too.
    jmethodID findMethod(JNIEnv* env, jclass type, std::string_view className, std::string_view method,
                         std::string_view signature);

    JavaVM* vm_;
    std::map<std::string, jclass, std::less<>> classes_;
    std::map<std::string, jmethodID, std::less<>> methods_;
};

}  // namespace morvo::java
