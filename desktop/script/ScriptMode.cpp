#include "desktop/script/ScriptMode.h"

#include "desktop/host/Surface.h"
#include "desktop/script/ScriptRunner.h"

namespace desktop::script {
namespace {

/// The wall clock's reading when a script starts, so that runs repeat: 2026-01-01 00:00 UTC.
constexpr double kScriptEpoch = 1767225600;

}  // namespace

int runScript(const host::HostSetup& setup, std::istream& script, std::string_view name, std::FILE* out,
              const host::GameFactory& makeGame, const ScriptRunner::FrameWatch& watch) {
    std::string error;
    const std::unique_ptr<host::Surface> surface =
        host::Surface::open(host::SurfaceKind::Headless, setup.frameSize, error);
    if (!surface) {
        std::fprintf(stderr, "morvo-desktop: %s\n", error.c_str());
        return 1;
    }
    VirtualClock clock;
    ScriptReport report(out, [&clock] { return clock.seconds(); });
    host::HostSetup scriptSetup = setup;
    scriptSetup.frameSize = surface->pixelSize();
    scriptSetup.audible = false;
    scriptSetup.wallClock = [&clock] { return kScriptEpoch + clock.seconds(); };
    ScriptRunner runner([&] { return std::make_unique<host::Host>(scriptSetup, &report, makeGame); }, report, clock);
    runner.watchFrames(watch);

    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const std::optional<ScriptLine> line = splitLine(text, &ScriptRunner::maxArguments);
        if (!line) continue;
        const ScriptRunner::Failure failure = runner.run(*line);
        std::fflush(out);
        if (!failure.empty()) {
            std::fprintf(stderr, "%.*s:%d: %s\n", static_cast<int>(name.size()), name.data(), number, failure.c_str());
            return 1;
        }
        if (runner.host().isQuitting()) break;
    }
    return 0;
}

}  // namespace desktop::script
