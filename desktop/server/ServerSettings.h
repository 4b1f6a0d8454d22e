#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace desktop::server {

struct ServerSettings {
    /// Where the players' file lies; made when missing.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;
    /// Seconds since 1970.
    std::function<double()> wallClock;
    /// A member account that a fresh data folder starts with; an empty name or password means none.
    std::string demoAccount = "demo";
    std::string demoPassword = "morvo123";
};

}  // namespace desktop::server
