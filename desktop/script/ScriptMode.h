#pragma once

#include <cstdio>
#include <istream>
#include <string_view>

#include "desktop/host/Host.h"
#include "desktop/script/ScriptRunner.h"

namespace desktop::script {

/// Plays a whole script headless, printing to `out`, and gives the exit status. `name` names the script in complaints;
/// `watch`, if given, hears the frame thread's time for every frame.
int runScript(const host::HostSetup& setup, std::istream& script, std::string_view name, std::FILE* out = stdout,
              const host::GameFactory& makeGame = host::createGame, const ScriptRunner::FrameWatch& watch = {});

}  // namespace desktop::script
