#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <json/value.h>

#include "core/data/SocketKey.h"
#include "core/toolbox/text/JsonValues.h"

namespace morvo {

/// A login reply as the server sends it: a JSON array of a result flag and texts, read by position.
class ProfileDataReply {
public:
    /// Nothing, and a warning, when the value does not parse or has fewer elements than the reply needs.
    static std::optional<ProfileDataReply> read(SocketKey key, std::string_view value, Json::ArrayIndex leastElements) {
        std::optional<Json::Value> parsed = CodeUtility::parseJson(value);
        if (!parsed) return std::nullopt;
        if (!parsed->isArray() || parsed->size() < leastElements) {
            logWarning("The reply of key {} is not a list of at least {} elements; it is ignored",
                       static_cast<int>(key), leastElements);
            return std::nullopt;
        }
        return ProfileDataReply(std::move(*parsed));
    }

    Json::ArrayIndex size() const { return value_.size(); }
    /// The result flag: 1 is success; a missing one reads as 0.
    int result() const { return CodeUtility::getIntValueByJsonValue(CodeUtility::jsonElement(value_, 0)); }
    bool succeeded() const { return result() == kSuccess; }
    /// An element as text, empty when it is missing.
    std::string text(Json::ArrayIndex index) const {
        return CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(value_, index));
    }

private:
    static constexpr int kSuccess = 1;

    explicit ProfileDataReply(Json::Value value) : value_(std::move(value)) {}

    Json::Value value_;
};

}  // namespace morvo
