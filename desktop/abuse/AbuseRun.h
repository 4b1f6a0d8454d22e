#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/host/Host.h"
#include "desktop/host/Surface.h"
#include "desktop/script/ScriptRunner.h"

namespace desktop::abuse {

/// A player's way through the game: the commands of a journey.
struct Route {
    std::string name;
    std::vector<script::ScriptLine> lines;
    /// The seed that the journey plays on, when it names one.
    std::optional<std::uint64_t> seed;
};

/// The journey in the file, without its screenshots; empty when it cannot be read, or plays without the offline server.
std::optional<Route> readRoute(const std::filesystem::path& file);

/// The real game, headless, on its own data folder against the offline server, in virtual time.
class AbuseRun {
public:
    /// `watcher` sees every message that the server sends.
    AbuseRun(const std::filesystem::path& dataFolder, std::uint64_t seed, host::Host::MessageWatcher watcher = {});
    ~AbuseRun();
    AbuseRun(const AbuseRun&) = delete;
    AbuseRun& operator=(const AbuseRun&) = delete;

    host::Host& host() { return runner_->host(); }
    void stepFrame();
    void stepSeconds(double seconds);
    /// Plays the route's first `count` commands; the failure of the first that failed, or empty.
    script::ScriptRunner::Failure play(const Route& route, std::size_t count);

private:
    script::VirtualClock clock_;
    std::FILE* silence_;
    script::ScriptReport report_;
    host::Host::MessageWatcher watcher_;
    std::unique_ptr<script::ScriptRunner> runner_;
};

/// The headless surface that every run draws on; opened once for the process.
bool openSurface(engine::Size size, std::string& error);

}  // namespace desktop::abuse
