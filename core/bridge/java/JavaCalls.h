#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include <jni.h>

#include "core/Prelude.h"

// What every exported function does around its entry: make the host reachable, and let no exception out to Java,
// where it would take the VM down.

namespace morvo::java {

/// Installs the Java host, once, for the VM that `env` belongs to.
void enter(JNIEnv* env);

/// Runs the entry; on an exception, logs it and gives `fallback`.
template <class Result, class Entry>
Result guarded(JNIEnv* env, std::string_view name, Result fallback, Entry&& entry) {
    try {
        enter(env);
        return std::forward<Entry>(entry)();
    } catch (const std::exception& failure) {
        logWarning("the entry {} failed: {}", name, failure.what());
    } catch (...) {
        logWarning("the entry {} failed", name);
    }
    return fallback;
}

template <class Entry>
void guarded(JNIEnv* env, std::string_view name, Entry&& entry) {
    guarded(env, name, 0, [&] {
        std::forward<Entry>(entry)();
        return 0;
    });
}

}  // namespace morvo::java
