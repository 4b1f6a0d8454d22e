#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The path of a file named `name` in the folder of `file`.
inline std::string besideFile(std::string_view file, std::string_view name) {
    const std::size_t slash = file.rfind('/');
    std::string path(slash == std::string_view::npos ? std::string_view() : file.substr(0, slash + 1));
    return path.append(name);
}

}  // namespace engine
