#include "desktop/abuse/AbuseRun.h"

#include <fstream>
#include <set>
#include <sstream>

#include "desktop/host/Folders.h"
#include "engine/base/Numbers.h"

namespace desktop::abuse {
namespace {

/// The wall clock's reading when a run starts, as for scripts: 2026-01-01 00:00 UTC.
constexpr double kRunEpoch = 1767225600;

const std::set<std::string, std::less<>> kLeftOut{"shot", "dump"};
constexpr std::string_view kOptions = "#options:";

std::unique_ptr<host::Surface>& surface() {
    static std::unique_ptr<host::Surface> opened;
    return opened;
}

}  // namespace

std::optional<Route> readRoute(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Route route{.name = file.stem().string()};
    std::string text;
    for (bool first = true; std::getline(in, text); first = false) {
        if (first && text.starts_with(kOptions)) {
            // A journey asks for its options on its first line; the offline server and a seed are all that a run has.
            std::istringstream options(text.substr(kOptions.size()));
            for (std::string word; options >> word;) {
                if (word == "--server") return std::nullopt;
                if (word == "--seed" && options >> word) route.seed = engine::parseNumber<std::uint64_t>(word);
            }
        }
        std::optional<script::ScriptLine> line = script::splitLine(text, &script::ScriptRunner::maxArguments);
        // Screenshots and dumps are for the journey's reader, and would land outside the data folder.
        if (line && !kLeftOut.contains(line->command)) route.lines.push_back(std::move(*line));
    }
    return route;
}

bool openSurface(engine::Size size, std::string& error) {
    if (!surface()) surface() = host::Surface::open(host::SurfaceKind::Headless, size, error);
    return surface() != nullptr;
}

AbuseRun::AbuseRun(const std::filesystem::path& dataFolder, std::uint64_t seed, host::Host::MessageWatcher watcher)
    : silence_(std::fopen("/dev/null", "w")),
      report_(silence_, [this] { return clock_.seconds(); }),
      watcher_(std::move(watcher)) {
    host::makePrivateFolder(dataFolder);
    const host::HostSetup setup{.frameSize = surface()->pixelSize(),
                                .packageFolder = host::packageFolder(),
                                .dataFolder = dataFolder,
                                .seed = seed,
                                .audible = false,
                                .wallClock = [this] { return kRunEpoch + clock_.seconds(); }};
    runner_ = std::make_unique<script::ScriptRunner>(
        [this, setup] {
            auto made = std::make_unique<host::Host>(setup, &report_);
            made->watchMessages(watcher_);
            return made;
        },
        report_, clock_);
}

AbuseRun::~AbuseRun() {
    runner_.reset();
    std::fclose(silence_);
}

void AbuseRun::stepFrame() {
    clock_.tick();
    host().step(static_cast<float>(script::VirtualClock::kFrame));
}

void AbuseRun::stepSeconds(double seconds) {
    for (double passed = 0; passed < seconds; passed += script::VirtualClock::kFrame) stepFrame();
}

script::ScriptRunner::Failure AbuseRun::play(const Route& route, std::size_t count) {
    for (std::size_t at = 0; at < std::min(count, route.lines.size()); ++at) {
        script::ScriptRunner::Failure failure = runner_->run(route.lines[at]);
        if (!failure.empty()) return fmt::format("{}, command {}: {}", route.name, at + 1, failure);
        if (host().isQuitting()) break;
    }
    return {};
}

}  // namespace desktop::abuse
