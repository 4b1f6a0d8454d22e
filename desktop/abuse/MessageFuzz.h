#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "desktop/abuse/Route.h"

namespace desktop::abuse {

struct FuzzPlan {
    std::uint64_t seed = 1;
    /// Spoilt messages in all.
    std::int64_t messages = 10000;
    /// Spoilt messages in each scene that a route leads to.
    std::int64_t perScene = 2000;
    /// The journeys whose traffic is recorded, and which lead the game to the scenes.
    std::vector<Route> routes;
    /// Played whole on a fresh folder at the end: a good hand.
    Route hand;
    /// Where the data folders go, in a folder of their own; nothing else in it may change.
    std::filesystem::path workFolder;
};

/// Records the offline server's traffic along every route, then feeds spoilt copies of it on every key, in the scenes
/// along the routes, and plays the good hand. The exit status: 0 when nothing broke.
int runMessageFuzz(const FuzzPlan& plan);

}  // namespace desktop::abuse
