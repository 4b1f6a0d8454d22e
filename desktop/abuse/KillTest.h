#pragma once

#include <cstdint>
#include <filesystem>

#include "desktop/abuse/Route.h"

namespace desktop::abuse {

struct KillPlan {
    /// Chooses the moments of the kills.
    std::uint64_t seed = 1;
    int kills = 20;
    /// What the game plays while it is killed: a route that writes the settings and the player file.
    Route route;
    std::filesystem::path workFolder;
};

/// Plays the route in a child process again and again on one data folder, with a spell of writing the settings and the
/// offline player file on every frame after it, kills it at a random moment each time, and checks that the game then
/// reads both files whole. The exit status: 0 when it did.
int runKillTest(const KillPlan& plan);

}  // namespace desktop::abuse
