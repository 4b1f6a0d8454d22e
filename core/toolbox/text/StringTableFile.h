#pragma once

#include <map>
#include <string>
#include <string_view>

namespace morvo {

using StringTable = std::map<std::string, std::string, std::less<>>;

/// The entries of a table file: `"key" = "value";` a line, a backslash and an "n" standing for a line break. Lines
/// that hold "/*", "//" or "*/" (so a value cannot hold a web address), and those without "=", are skipped; of two
/// lines with one key the first counts.
StringTable parseStringTable(std::string_view text);

}  // namespace morvo
