// The monkey: plays the game headless against the offline server by random presses, taps, drags, typing, back keys,
// trips to the background and lost connections, seed after seed, and prints the places that each run reached. It ends
// with status 1 on the first run that leaves the player stuck, and a crash names its seed and event.

#include "desktop/abuse/Monkey.h"

#include <csignal>
#include <cstdio>
#include <set>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "desktop/abuse/RunWitness.h"
#include "desktop/host/Options.h"

using namespace desktop;

namespace {

struct MonkeyOptions {
    std::uint64_t firstSeed = 1;
    int seeds = 1;
    long events = 1000;
    std::string size = "1280x720";
    abuse::MonkeyLimits limits;
    bool trace = false;
    /// A picture of the screen where a run got stuck, named after its seed: FOLDER/stuck-SEED.png.
    std::string shots;
};

/// The places that every run together reached, and the events spent in each.
using Tally = std::map<std::string, long>;

void printPlaces(const char* title, const Tally& places) {
    std::printf("%s: %zu places\n", title, places.size());
    for (const auto& [place, events] : places) std::printf("  %8ld  %s\n", events, place.c_str());
}

/// One seed's run; false when it found the player stuck.
bool playSeed(std::uint64_t seed, const MonkeyOptions& options, engine::Size size, Tally& tally) {
    std::string error;
    const std::unique_ptr<abuse::AbuseRun> run = abuse::AbuseRun::open({.seed = seed, .frameSize = size}, error);
    if (!run) {
        std::fprintf(stderr, "morvo-monkey: %s\n", error.c_str());
        return false;
    }
    abuse::Monkey monkey(*run, seed, options.limits);
    std::optional<abuse::MonkeyFinding> finding;
    while (!finding && monkey.events() < options.events) {
        abuse::witness(seed, monkey.events() + 1);
        finding = monkey.playEvent();
        if (options.trace) {
            std::printf("%ld %s -> %s%s\n", monkey.events(), monkey.lastMove().c_str(), abuse::placeName().c_str(),
                        abuse::isLoading() ? " (loading)" : "");
        }
    }
    for (const auto& [place, events] : monkey.places()) tally[place] += events;
    std::printf("seed %llu: %ld events, %.0f s of game time, %zu places, %d restarts\n",
                static_cast<unsigned long long>(seed), monkey.events(), run->seconds(), monkey.places().size(),
                monkey.restarts());
    if (finding && !options.shots.empty()) run->command(fmt::format("shot {}/stuck-{}.png", options.shots, seed));
    if (finding) {
        std::printf("STUCK at seed %llu, event %ld: %s\n", static_cast<unsigned long long>(seed), finding->event,
                    finding->what.c_str());
    }
    std::fflush(stdout);
    return !finding;
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): an unforeseen failure aborts loudly, as a crash
    CLI::App app{"Plays the game by a seeded monkey and prints the places that it reached.", "morvo-monkey"};
    MonkeyOptions options;
    app.add_option("--seed", options.firstSeed, "The first run's seed; each further run takes the next")
        ->capture_default_str();
    app.add_option("--seeds", options.seeds, "How many runs, each on a fresh data folder")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--events", options.events, "The events of each run")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--size", options.size, "The headless surface, WxH in pixels")
        ->check([](const std::string& text) {
            return host::parseSize(text) ? std::string() : fmt::format("'{}' is not a size WxH", text);
        })
        ->capture_default_str();
    app.add_option("--stuck-seconds", options.limits.stuckSeconds,
                   "Game seconds in one place before the monkey checks that there is a way out")
        ->capture_default_str();
    app.add_option("--loading-seconds", options.limits.loadingSeconds,
                   "Game seconds that the loading overlay may stay up before the player counts as stuck")
        ->capture_default_str();
    app.add_option("--shots", options.shots, "A folder for a picture of each place where a run got stuck")
        ->type_name("DIR");
    app.add_flag("--trace", options.trace, "Prints every event and the place after it");
    CLI11_PARSE(app, argc, argv);

    abuse::installCrashWitness("morvo-monkey");
    const engine::Size size = *host::parseSize(options.size);
    Tally tally;
    int stuck = 0;
    for (int run = 0; run < options.seeds; ++run) {
        if (!playSeed(options.firstSeed + static_cast<std::uint64_t>(run), options, size, tally)) ++stuck;
    }
    long events = 0;
    for (const auto& [place, count] : tally) events += count;
    printPlaces(fmt::format("{} events over {} seeds", events, options.seeds).c_str(), tally);
    std::printf("%d of %d runs stuck\n", stuck, options.seeds);
    return stuck == 0 ? 0 : 1;
}
