#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/abuse/AbuseRun.h"
#include "desktop/script/ScriptLine.h"

namespace desktop::abuse {

/// A player's way through the game: the commands of a journey, without its screenshots and dumps.
struct Route {
    std::string name;
    std::vector<script::ScriptLine> lines;
    /// The seed that the journey plays on: the one that it names, or 1.
    std::uint64_t seed = 1;
};

/// The journey in the file; empty when it cannot be read, or plays without the offline server.
std::optional<Route> readRoute(const std::filesystem::path& file);

/// Plays the route's first `count` commands, telling `starting` of each; the failure of the first that failed, or
/// empty.
script::ScriptRunner::Failure playRoute(AbuseRun& run, const Route& route, std::size_t count,
                                        const std::function<void(std::size_t command)>& starting = {});

}  // namespace desktop::abuse
