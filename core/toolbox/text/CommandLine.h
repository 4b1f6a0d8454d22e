#pragma once

#include <string>
#include <string_view>

#include <json/value.h>

#include "core/Prelude.h"

// The lines that go to the server: a command, then its argument.

namespace morvo::CodeUtility {

/// A value as compact JSON on one line: line breaks and other control characters inside strings are escaped, and
/// UTF-8 text stays readable.
std::string jsonText(const Json::Value& value);

/// "add_friend {\"account\":\"...\"}": the command, a blank and its argument as compact JSON, never more than a line,
/// whatever the texts inside hold.
std::string commandLine(std::string_view command, const Json::Value& argument);

/// Whether a text can go out as one line: it holds neither a line feed nor a carriage return.
bool isSingleLine(std::string_view line);

}  // namespace morvo::CodeUtility
