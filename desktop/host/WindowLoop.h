#pragma once

#include "desktop/host/Host.h"

namespace desktop::host {

/// Plays the game in a window until it is closed, and gives the exit status.
int runWindow(const HostSetup& setup, const GameFactory& makeGame = createGame);

}  // namespace desktop::host
