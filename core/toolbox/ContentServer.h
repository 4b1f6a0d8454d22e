#pragma once

#include <string_view>

namespace morvo::CodeUtility {

/// The deployment's server of downloadable pictures and items; each download names a path below it.
inline constexpr std::string_view kContentServer = "https://content.morvo.example";

}  // namespace morvo::CodeUtility
