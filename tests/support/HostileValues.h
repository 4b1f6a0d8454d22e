#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// The piece that many times over.
std::string repeated(std::string_view piece, int times);

/// Values that a broken or hostile server might send for any key: empty, truncated, wrongly typed, huge and deeply
/// nested ones.
std::vector<std::string> hostileValues();

}  // namespace support
