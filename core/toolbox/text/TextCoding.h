#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"

// Base64, URL escapes and digests, as the server and the content hosts use them.

namespace morvo::CodeUtility {

/// Standard base64 with "=" padding.
std::string base64_encode(std::span<const std::uint8_t> bytes);
std::string base64_encode(std::string_view bytes);

/// The bytes up to the first "=" or the first character outside the alphabet; a last group of two or three characters
/// gives one or two bytes.
Bytes base64_decode(std::string_view text);

/// Every byte from 0x80 up as "%" and two upper-case hexadecimal digits, a blank as "%20"; every other byte, reserved
/// characters included, stays as it is.
std::string getURLEncodeString(std::string_view text);

/// A form-encoded text decoded: "+" is a blank and escapes are UTF-8 bytes, a malformed sequence of them becoming
/// U+FFFD. Empty when an escape is cut short or is not two hexadecimal digits, as the host's form decoder refuses
/// those.
std::string getURLDecodedString(std::string_view text);

/// The MD5 digest of the text's bytes, as 32 lower-case hexadecimal digits.
std::string getMD5StringByString(std::string_view text);

}  // namespace morvo::CodeUtility
