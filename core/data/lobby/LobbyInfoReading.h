#pragma once

#include <string>
#include <string_view>

#include <json/value.h>

#include "core/toolbox/text/JsonValues.h"

// Small readings shared by the lobby's data classes.

namespace morvo::lobby {

/// The own account is one that the server restricts: it sees no adverts, banners, notices, activities nor
/// invitations. False before the data model exists.
bool isBlackAccount();

/// The own account's name; empty before the data model exists.
std::string ownAccount();

/// An array of at least that many elements.
inline bool hasElements(const Json::Value& value, Json::ArrayIndex count) {
    return value.isArray() && value.size() >= count;
}

/// The element or the member as text; empty when it is missing or no text.
inline std::string textAt(const Json::Value& array, Json::ArrayIndex index) {
    return CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(array, index));
}
inline std::string textOf(const Json::Value& object, std::string_view name) {
    return CodeUtility::getStringValueByJsonValue(CodeUtility::jsonMember(object, name));
}

/// Whether a file of the writable folder is there; false for an empty path.
bool fileExists(std::string_view path);

}  // namespace morvo::lobby
