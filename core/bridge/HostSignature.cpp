/*
 * Reads JNI signatures into lists of types and checks host values against those types. `parse`
 * consumes the text from the front, one type at a time, and `fits` then judges a single value, so
 * a caller can test arguments and result separately.
 */
#include "core/bridge/HostSignature.h"

#include <array>
#include <utility>

namespace morvo {
namespace {

// No code is the beginning of another, so the first match is the right one whatever the order of
// the rows. A new row has to keep that true.
constexpr std::array<std::pair<std::string_view, JavaType>, 10> kTypes{{
    {"V", JavaType::Void},
    {"Z", JavaType::Boolean},
    {"I", JavaType::Int},
    {"J", JavaType::Long},
    {"D", JavaType::Double},
    {"Ljava/lang/String;", JavaType::String},
    {"Ljava/lang/Object;", JavaType::Object},
    {"[Ljava/lang/String;", JavaType::StringArray},
    {"[F", JavaType::FloatArray},
    {"[B", JavaType::ByteArray},
}};

/// Reads one type from the front of `text` and drops it there.
std::optional<JavaType> takeType(std::string_view& text) {
    for (const auto& [code, type] : kTypes) {
        if (text.starts_with(code)) {
            text.remove_prefix(code.size());
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace

// "(Ljava/lang/String;I)Z" gives the parameters String and Int and the result Boolean.
std::optional<HostSignature> HostSignature::parse(std::string_view signature) {
    if (!signature.starts_with('(')) return std::nullopt;
    signature.remove_prefix(1);
    HostSignature parsed;
    // A signature without its closing parenthesis still ends the loop: once the text is used up,
    // `takeType` finds nothing and the parse fails.
    while (!signature.starts_with(')')) {
        const std::optional<JavaType> type = takeType(signature);
        // Void is in the table for the result's sake and is refused as a parameter.
        if (!type || *type == JavaType::Void) return std::nullopt;
        parsed.parameters.push_back(*type);
    }
    signature.remove_prefix(1);
    const std::optional<JavaType> result = takeType(signature);
    // Text left after the result makes the signature malformed, as in "()VI".
    if (!result || !signature.empty()) return std::nullopt;
    parsed.result = *result;
    return parsed;
}

// Numbers aren't widened: a 32-bit value doesn't fit Long, nor an Int a Double.
bool fits(JavaType type, const HostValue& value) {
    const bool isNull = std::holds_alternative<std::nullptr_t>(value);
    switch (type) {
    case JavaType::Void: return std::holds_alternative<std::monostate>(value);
    case JavaType::Boolean: return std::holds_alternative<bool>(value);
    case JavaType::Int: return std::holds_alternative<std::int32_t>(value);
    case JavaType::Long: return std::holds_alternative<std::int64_t>(value);
    case JavaType::Double: return std::holds_alternative<double>(value);
    case JavaType::String: return isNull || std::holds_alternative<std::string>(value);
    case JavaType::StringArray: return isNull || std::holds_alternative<HostStrings>(value);
    case JavaType::FloatArray: return isNull || std::holds_alternative<std::vector<float>>(value);
    case JavaType::ByteArray: return isNull || std::holds_alternative<Bytes>(value);
    // Works by exclusion, so an alternative added to `HostValue` would count as an Object until it
    // is listed here.
    case JavaType::Object:
        return !std::holds_alternative<std::monostate>(value) && !std::holds_alternative<bool>(value) &&
               !std::holds_alternative<std::int32_t>(value) && !std::holds_alternative<std::int64_t>(value) &&
               !std::holds_alternative<double>(value);
    }
    return false;
}

}  // namespace morvo
