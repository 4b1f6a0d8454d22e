#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <json/json.h>

namespace desktop::server {

/// A password as the store keeps it: a random salt and the key stretched from both. The password itself is never kept.
class PasswordHash {
public:
    static PasswordHash of(std::string_view password);
    /// Nothing when the record is not a well-formed hash.
    static std::optional<PasswordHash> fromJson(const Json::Value& record);

    bool matches(std::string_view password) const;
    Json::Value toJson() const;

private:
    PasswordHash(std::string salt, std::string hash) : salt_(std::move(salt)), hash_(std::move(hash)) {}

    // Both in lower-case hexadecimal.
    std::string salt_;
    std::string hash_;
};

}  // namespace desktop::server
