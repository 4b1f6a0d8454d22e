#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

// Splitting, replacing, measuring and formatting texts.

namespace morvo::CodeUtility {

/// Replaces every occurrence of `from`, scanning on after each replacement, which is never searched again. An empty
/// `from` changes nothing.
void replaceString(std::string& text, std::string_view from, std::string_view to);

/// The pieces between the delimiters: "" gives one empty piece, "a," gives "a" and "".
std::vector<std::string> splitString(std::string_view text, char delimiter);

/// The pieces between occurrences of the separator, the rest after the last one always last (possibly empty). An
/// empty separator gives the whole text as one piece.
std::vector<std::string> splitStringByString(std::string_view text, std::string_view separator);

/// The number of characters of a UTF-8 text.
inline std::size_t getUTF8StringLength(std::string_view text) {
    return utf8::length(text);
}

/// The text without a last character that a cut has left incomplete.
std::string_view withoutBrokenEnd(std::string_view text);

/// Formats into a buffer, always ending it with a zero; a result too long for it is cut before a whole character.
/// Nothing happens for an empty buffer.
template <class... Args>
void setStringWithFormat(std::span<char> buffer, fmt::format_string<Args...> format, Args&&... args) {
    if (buffer.empty()) return;
    const std::size_t room = buffer.size() - 1;
    const auto result = fmt::format_to_n(buffer.data(), room, format, std::forward<Args>(args)...);
    const std::string_view written(buffer.data(), std::min(result.size, room));
    buffer[result.size > room ? withoutBrokenEnd(written).size() : written.size()] = '\0';
}

/// The longest text that `stringWithFormat` gives, in bytes.
inline constexpr std::size_t kFormattedTextLimit = 1023;

/// The formatted text, cut before a whole character to at most `kFormattedTextLimit` bytes.
template <class... Args>
std::string stringWithFormat(fmt::format_string<Args...> format, Args&&... args) {
    std::string text = fmt::format(format, std::forward<Args>(args)...);
    if (text.size() > kFormattedTextLimit) {
        text.resize(kFormattedTextLimit);
        text.resize(withoutBrokenEnd(text).size());
    }
    return text;
}

}  // namespace morvo::CodeUtility
