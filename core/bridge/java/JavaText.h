#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <jni.h>

// Values across the Java boundary. Texts travel as UTF-16, so that characters outside the basic plane (emoji)
// survive; the modified UTF-8 of the JNI's own text functions would split them.

namespace morvo::java {

/// The text as UTF-8; nothing for a null reference.
std::optional<std::string> toText(JNIEnv* env, jstring text);

/// The text, with null read as the empty text.
std::string toTextOrEmpty(JNIEnv* env, jstring text);

/// A new local Java string; null when the VM cannot make one (an exception is then pending).
jstring toJava(JNIEnv* env, std::string_view text);

/// The bytes; nothing for a null array.
std::optional<std::vector<std::uint8_t>> toBytes(JNIEnv* env, jbyteArray array);

}  // namespace morvo::java
