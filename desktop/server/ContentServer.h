#pragma once

#include <string>
#include <string_view>

namespace desktop::server {

/// Where the content server keeps pictures, by path; the desktop host serves the same paths from the package.
inline constexpr std::string_view kContentServer = "http://content.morvo.example/morvo9/";

inline std::string contentAddress(std::string_view path) {
    return std::string(kContentServer).append(path);
}

}  // namespace desktop::server
