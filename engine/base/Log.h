#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Sends log lines somewhere else than standard error; an empty sink sends them there again.
void setLogSink(LogSink sink);

void logLine(std::string_view line);

/// Reports, in one line, something that went wrong and was survived. Never log a secret.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
