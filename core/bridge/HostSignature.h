#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/bridge/HostBridge.h"

namespace morvo {

/// The Java types that pass between the core and the host.
enum class JavaType { Void, Boolean, Int, Long, Double, String, Object, StringArray, FloatArray, ByteArray };

/// A method's JNI signature, such as "(Ljava/lang/String;IIJJ)V", read into its types.
struct HostSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;

    /// Nothing for a signature with a type that the core does not pass, or a malformed one.
    static std::optional<HostSignature> parse(std::string_view signature);
};

/// Whether the value can stand for a Java value of that type: a reference type also takes null, and an Object takes
/// a text or any of the arrays.
bool fits(JavaType type, const HostValue& value);

}  // namespace morvo
