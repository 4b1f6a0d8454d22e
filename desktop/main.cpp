// The desktop stand-in for the phone's host: plays the game in a window, or headless by a script.

#include <fstream>
#include <iostream>

#include "desktop/host/Folders.h"
#include "desktop/host/Options.h"
#include "desktop/host/WindowLoop.h"
#include "desktop/script/ScriptMode.h"
#include "desktop/script/ScriptRunner.h"
#include "engine/base/Log.h"

using namespace desktop;

namespace {

int play(const host::Options& options) {
    // A script without a data folder of its own starts from nothing, and leaves nothing behind.
    std::optional<host::ScratchFolder> scratch;
    std::filesystem::path dataFolder = options.dataFolder;
    if (dataFolder.empty() && options.runsScript()) {
        dataFolder = scratch.emplace().path();
    } else if (dataFolder.empty()) {
        dataFolder = host::userDataFolder();
    } else {
        // The engine tells the player's files from the package's by their absolute paths.
        dataFolder = std::filesystem::absolute(dataFolder);
        if (!host::makePrivateFolder(dataFolder)) dataFolder.clear();
    }
    if (dataFolder.empty()) {
        std::cerr << "morvo-desktop: no folder for the player's files\n";
        return 1;
    }
    const std::filesystem::path package = host::packageFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(package, error)) {
        engine::logWarning("no resource package at {}: build the target morvo-package", package.string());
    }
    const host::HostSetup setup{.frameSize = options.size,
                                .packageFolder = package,
                                .dataFolder = dataFolder,
                                .seed = options.seed,
                                .server = options.server};
    if (!options.runsScript()) return host::runWindow(setup);
    if (options.script == "-") return script::runScript(setup, std::cin, "stdin");
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "morvo-desktop: cannot read the script " << options.script << '\n';
        return 1;
    }
    return script::runScript(setup, file, options.script);
}

}  // namespace

int main(int argc, char** argv) {
    const host::ParsedOptions parsed = host::parseOptions(argc, argv, script::ScriptRunner::summary());
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return play(std::get<host::Options>(parsed));
}
