/*
 * Copies texts and byte arrays between Java and C++, converting texts between UTF-16 and UTF-8;
 * the C++ results own their memory.
 */
#include "core/bridge/java/JavaText.h"

#include "engine/base/Utf8.h"

namespace morvo::java {

std::optional<std::string> toText(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    // Copying the characters out makes no reference that would have to be given back.
    std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    // The length counts UTF-16 units, not characters: one emoji outside the basic plane takes two
    // units here and four bytes as UTF-8.
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return engine::utf8::fromUtf16(units);
}

std::string toTextOrEmpty(JNIEnv* env, jstring text) {
    return toText(env, text).value_or(std::string());
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = engine::utf8::toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::optional<std::vector<std::uint8_t>> toBytes(JNIEnv* env, jbyteArray array) {
    if (!array) return std::nullopt;
    // An empty array gives an empty vector, which stays distinct from the nothing that null gives.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(env->GetArrayLength(array)));
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

}  // namespace morvo::java
