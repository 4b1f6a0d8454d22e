#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "desktop/host/Host.h"
#include "desktop/host/Surface.h"
#include "desktop/script/ScriptReport.h"
#include "desktop/script/ScriptRunner.h"

namespace desktop::script {

/// The game on an invisible surface, in virtual time that starts at the same instant every run, with the script's
/// report and commands: what a script, and every tool that drives the game headless, plays on.
class HeadlessRun {
public:
    /// Null, with the reason in `error`, when no surface can be had. The report prints to `out`, or nowhere when it is
    /// null.
    static std::unique_ptr<HeadlessRun> open(const host::HostSetup& setup, std::FILE* out, std::string& error,
                                             const host::GameFactory& makeGame = host::createGame);

    HeadlessRun(const HeadlessRun&) = delete;
    HeadlessRun& operator=(const HeadlessRun&) = delete;

    ScriptRunner& runner() { return runner_; }
    ScriptReport& report() { return report_; }
    host::Host& host() { return runner_.host(); }
    double seconds() const { return clock_.seconds(); }

private:
    HeadlessRun(std::unique_ptr<host::Surface> surface, const host::HostSetup& setup, std::FILE* out,
                const host::GameFactory& makeGame);

    std::unique_ptr<host::Surface> surface_;
    VirtualClock clock_;
    host::HostSetup setup_;
    ScriptReport report_;
    ScriptRunner runner_;
};

}  // namespace desktop::script
