#pragma once

#include <cstdio>

#include <fmt/format.h>

namespace desktop::server {

/// One line on standard error; the server stands for another machine, so it keeps a log of its own.
template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    fmt::print(stderr, "offline server: {}\n", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace desktop::server
