/*
 * Converts text one code point at a time: `takeCharacter` reads one from UTF-8, `append` writes
 * one, and the UTF-16 functions add the handling of surrogate pairs. No conversion fails, since a
 * bad sequence turns into the replacement character and reading goes on. `length` and `prefix`
 * look at the bytes alone and validate nothing.
 */
#include "engine/base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isSurrogate(char32_t unit, char32_t half) {
    return unit >= half && unit < half + 0x400;
}

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && !isSurrogate(code, kHighSurrogates) && !isSurrogate(code, kLowSurrogates);
}

// Needs a non-empty text and takes at least one byte from it, so the loop in `decode` ends.
char32_t takeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: E2 has three, so E2 82 AC builds 2, then 82, then 20AC. A
    // single one marks a stray continuation byte.
    const int bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return kReplacement;

    char32_t code = lead & (0x7F >> bytes);
    for (int i = 1; i < bytes; ++i) {
        // The byte that breaks a sequence stays in the text and starts the next character: E2 41
        // gives U+FFFD, then A.
        if (text.empty() || !isContinuation(text.front())) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: C0 80 spells 0, below the 80 that two bytes must reach.
    return code >= kLowestOfLength[bytes] && isCharacter(code) ? code : kReplacement;
}

void append(std::string& text, char32_t code) {
    if (!isCharacter(code)) code = kReplacement;
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadBits[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) append(text, code);
    return text;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t code : decode(text)) {
        if (code < kFirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10));
            // Taking off 10000 leaves the low ten bits alone, so they come straight from `code`:
            // U+1F600 becomes D83D DE00.
            units += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // An unpaired half falls through to `append`, which replaces it.
        if (isSurrogate(code, kHighSurrogates) && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogates)) {
            code = kFirstPaired + ((code - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates);
        }
        append(text, code);
    }
    return text;
}

std::size_t length(std::string_view text) {
    return text.size() - std::ranges::count_if(text, isContinuation);
}

std::string_view prefix(std::string_view text, std::size_t count) {
    for (std::size_t end = 0; end < text.size(); ++end) {
        // The count drops only at the start of a character, so the cut never splits one.
        if (!isContinuation(text[end]) && count-- == 0) return text.substr(0, end);
    }
    return text;
}

}  // namespace engine::utf8
