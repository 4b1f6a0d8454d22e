#pragma once

#include <string>
#include <string_view>

// Conversions between the game's UTF-8 and other encodings. Whatever is malformed becomes U+FFFD.

namespace engine::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view units);

/// The number of characters: every byte that does not continue one.
std::size_t length(std::string_view text);

/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);

}  // namespace engine::utf8
