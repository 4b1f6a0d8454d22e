/*
 * Turns a password into a salted PBKDF2-HMAC-SHA256 key and later checks a typed password by
 * deriving the key again with the stored salt. Salt and key live as lower-case hexadecimal text,
 * in memory as in JSON, and records read back must have exactly that form.
 */
#include "desktop/server/PasswordHash.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "desktop/server/ServerLog.h"

namespace desktop::server {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// Enough stretching to make guessing slow, little enough for a login to feel instant on a phone-sized machine.
constexpr int kIterations = 20000;

// Each byte gives two digits, zero-padded: 10 becomes "0a". The fixed width is what lets isHex
// check the length.
std::string hex(const std::uint8_t* bytes, std::size_t size) {
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) text += fmt::format("{:02x}", bytes[i]);
    return text;
}

bool isHex(std::string_view text, std::size_t bytes) {
    return text.size() == bytes * 2 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The salt goes in as its 32 characters of text, not as the 16 bytes behind them. Changing that,
// the iteration count or the digest would make every stored hash stop matching.
std::string stretched(std::string_view password, std::string_view salt) {
    std::array<std::uint8_t, kHashBytes> key{};
    const int done = PKCS5_PBKDF2_HMAC(
        password.data(), static_cast<int>(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
        static_cast<int>(salt.size()), kIterations, EVP_sha256(), static_cast<int>(key.size()), key.data());
    if (done != 1) logWarning("a password could not be hashed");
    return hex(key.data(), key.size());
}

}  // namespace

PasswordHash PasswordHash::of(std::string_view password) {
    std::array<std::uint8_t, kSaltBytes> salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) logWarning("the system gave no random salt");
    std::string saltText = hex(salt.data(), salt.size());
    std::string hash = stretched(password, saltText);
    return PasswordHash(std::move(saltText), std::move(hash));
}

std::optional<PasswordHash> PasswordHash::fromJson(const Json::Value& record) {
    if (!record.isObject() || !record["salt"].isString() || !record["hash"].isString()) return std::nullopt;
    std::string salt = record["salt"].asString();
    std::string hash = record["hash"].asString();
    // 16 and 32 bytes mean 32 and 64 characters; upper-case digits are refused too.
    if (!isHex(salt, kSaltBytes) || !isHex(hash, kHashBytes)) return std::nullopt;
    return PasswordHash(std::move(salt), std::move(hash));
}

bool PasswordHash::matches(std::string_view password) const {
    const std::string candidate = stretched(password, salt_);
    // The comparison takes the same time wherever the texts differ. It reads hash_.size()
    // characters of both, which relies on each being 64 long.
    return CRYPTO_memcmp(candidate.data(), hash_.data(), hash_.size()) == 0;
}

Json::Value PasswordHash::toJson() const {
    Json::Value record(Json::objectValue);
    record["salt"] = salt_;
    record["hash"] = hash_;
    return record;
}

}  // namespace desktop::server
