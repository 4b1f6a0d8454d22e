#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "desktop/host/Folders.h"
#include "desktop/script/HeadlessRun.h"

namespace desktop::abuse {

struct AbuseSetup {
    /// Seeds the game and the offline server, so that the same seed plays the same run.
    std::uint64_t seed = 1;
    engine::Size frameSize{1280, 720};
    /// Where the report of the game's calls goes; null for nowhere.
    std::FILE* log = nullptr;
    host::GameFactory makeGame = host::createGame;
    /// The player's files; empty for a fresh folder that goes with the run.
    std::filesystem::path dataFolder;
    /// Sees each server message just before the game takes it; empty for none.
    std::function<void(const server::Message&)> watchMessages;
};

/// The game as the abuse tools run it: headless, in virtual time, on a fresh data folder of its own that goes with it
/// (or on the one that the setup names), against the offline server, from the launch scene on.
class AbuseRun {
public:
    /// Null, with the reason in `error`, when no data folder or surface can be had.
    static std::unique_ptr<AbuseRun> open(const AbuseSetup& setup, std::string& error);

    host::Host& host() { return headless_->host(); }
    script::ScriptRunner& runner() { return headless_->runner(); }
    script::ScriptReport& report() { return headless_->report(); }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    /// Virtual seconds since the run started.
    double seconds() const { return headless_->seconds(); }

    void stepFrames(int frames);
    /// Carries out one line of a script, such as "tap 登入"; why it failed, or empty.
    script::ScriptRunner::Failure command(std::string_view line);

private:
    AbuseRun(std::unique_ptr<host::ScratchFolder> scratch, std::filesystem::path dataFolder,
             std::unique_ptr<script::HeadlessRun> headless);

    std::unique_ptr<host::ScratchFolder> scratch_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<script::HeadlessRun> headless_;
};

/// Where the player is, by the class names of the running scene, its top page and its topmost open dialog, such as
/// "LobbyScene/PurchaseLayer+LobbyDialogLayer", and at the table its game type; a screen that lands later is named
/// without being listed anywhere.
std::string placeName();

/// Whether the running scene's loading overlay is up.
bool isLoading();

}  // namespace desktop::abuse
