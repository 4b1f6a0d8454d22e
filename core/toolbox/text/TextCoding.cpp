/*
 * Converts between raw bytes and their text forms: base64, URL escapes and a hexadecimal digest.
 * Both base64 directions share one scheme: `bits` collects input at its low end, and `pending`
 * counts how many of its low bits are still to be written. Older bits above those are not cleared
 * but masked or cast away on output, so the shifts may push them out of the 32-bit word.
 */
#include "core/toolbox/text/TextCoding.h"

#include <array>
#include <optional>

#include <openssl/evp.h>

namespace morvo::CodeUtility {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kUpperHex = "0123456789ABCDEF";
constexpr int kBitsPerSymbol = 6;
constexpr int kBitsPerByte = 8;

/// The value of a base64 symbol, or -1 for a character outside the alphabet.
constexpr std::array<int, 256> kBase64Values = [] {
    std::array<int, 256> values{};
    // Zero is the value of "A", so unused places need a different mark.
    values.fill(-1);
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i) {
        values[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int>(i);
    }
    return values;
}();

std::optional<std::uint8_t> hexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::string base64_encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounded up to whole groups of four: 4 bytes take 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int pending = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << kBitsPerByte | byte;
        pending += kBitsPerByte;
        while (pending >= kBitsPerSymbol) {
            pending -= kBitsPerSymbol;
            text += kBase64Alphabet[bits >> pending & 0x3F];
        }
    }
    // The leftover bits are filled with zeros on the right. The single byte 0x4D gives 010011,
    // "T", and leaves 01, which becomes 010000, "Q"; padding makes it "TQ==".
    if (pending > 0) text += kBase64Alphabet[bits << (kBitsPerSymbol - pending) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string base64_encode(std::string_view bytes) {
    return base64_encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Bytes base64_decode(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char symbol : text) {
        const int value = kBase64Values[static_cast<unsigned char>(symbol)];
        if (value < 0) break;  // "=" is outside the alphabet too
        bits = bits << kBitsPerSymbol | static_cast<std::uint32_t>(value);
        pending += kBitsPerSymbol;
        // One symbol adds six bits to at most six left over, so no more than one byte is ready at
        // a time. For "TQ==", 6 and then 12 bits are pending; 0x4D is written and the last four
        // fill bits are dropped.
        if (pending >= kBitsPerByte) {
            pending -= kBitsPerByte;
            bytes.push_back(static_cast<std::uint8_t>(bits >> pending));
        }
    }
    return bytes;
}

std::string getURLEncodeString(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == ' ') {
            encoded += "%20";
        } else if (byte >= 0x80) {
            // The two UTF-8 bytes of "é", 0xC3 and 0xA9, become "%C3%A9". A "%" already in the
            // text stays as it is, so existing escapes are not escaped twice.
            encoded += '%';
            encoded += kUpperHex[byte >> 4];
            encoded += kUpperHex[byte & 0xF];
        } else {
            encoded += character;
        }
    }
    return encoded;
}

std::string getURLDecodedString(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            bytes += ' ';
        } else if (text[i] != '%') {
            bytes += text[i];
        } else {
            // Both digits must lie within the text: "%4" is refused, while "%41" just fits and
            // gives "A".
            if (i + 2 >= text.size()) return {};
            const auto high = hexDigit(text[i + 1]);
            const auto low = hexDigit(text[i + 2]);
            if (!high || !low) return {};
            bytes += static_cast<char>(*high << 4 | *low);
            i += 2;
        }
    }
    // Read back as characters, as the host does, so that broken escapes cannot hand on broken UTF-8.
    return utf8::encode(utf8::decode(bytes));
}

std::string getMD5StringByString(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // `EVP_Digest` returns 1 on success. A failure gives an empty string, which cannot be confused
    // with a digest, since even an empty text has one.
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        logWarning("MD5 is not available");
        return {};
    }
    std::string hex;
    hex.reserve(std::size_t{length} * 2);
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace morvo::CodeUtility
