// The message fuzzer and the kill test. The fuzzer records the offline server's traffic along the journeys it is
// given, then feeds spoilt copies of it on every key in scenes along them, and plays a good hand after; it ends with
// status 1 when the game crashed, hung, wrote outside its data folder or could no longer play. The kill test kills the
// game at random moments while it plays a journey, and checks that it reads its settings and player file afterwards.

#include <cstdio>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "desktop/abuse/KillTest.h"
#include "desktop/abuse/MessageFuzz.h"
#include "desktop/abuse/RunWitness.h"
#include "desktop/host/Folders.h"

using namespace desktop;

namespace {

std::optional<abuse::Route> route(const std::string& file) {
    std::optional<abuse::Route> read = abuse::readRoute(file);
    if (!read)
        std::fprintf(stderr, "morvo-fuzz: %s cannot be read, or plays without the offline server\n", file.c_str());
    return read;
}

}  // namespace

int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape): an unforeseen failure aborts loudly, as a crash
    CLI::App app{"Feeds the game spoilt server messages in every scene, or kills it while it writes its files.",
                 "morvo-fuzz"};
    abuse::FuzzPlan plan;
    abuse::KillPlan kills{.kills = 0};
    std::string hand;
    std::vector<std::string> journeys;
    app.add_option("--seed", plan.seed, "Chooses the spoilt messages, where they go and when the kills come")
        ->capture_default_str();
    app.add_option("--messages", plan.messages, "Spoilt messages in all")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--per-scene", plan.perScene, "Spoilt messages in each scene that a journey leads to")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--hand", hand, "The journey of a good hand, played whole after the fuzzing")
        ->check(CLI::ExistingFile);
    app.add_option("--kills", kills.kills, "Kills the game this many times while it plays the first journey instead")
        ->check(CLI::PositiveNumber);
    app.add_option("journeys", journeys, "Journeys whose traffic is recorded and whose scenes are fuzzed")
        ->required()
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);
    // A crash names the seed and the spoilt message under way.
    abuse::installCrashWitness("morvo-fuzz");
    if (kills.kills == 0 && hand.empty()) {
        std::fputs("morvo-fuzz: the fuzzer needs --hand\n", stderr);
        return 2;
    }

    // The game runs in a fresh folder of its own, where whatever it wrote outside its data folder would show.
    std::vector<abuse::Route> routes;
    for (const std::string& file : journeys) {
        if (std::optional<abuse::Route> read = route(file)) routes.push_back(std::move(*read));
    }
    std::optional<abuse::Route> good = hand.empty() ? std::nullopt : route(hand);
    const host::ScratchFolder work;
    if (routes.empty() || (kills.kills == 0 && !good) || work.path().empty() || ::chdir(work.path().c_str()) != 0)
        return 1;
    if (kills.kills > 0) {
        kills.seed = plan.seed;
        kills.route = std::move(routes.front());
        kills.workFolder = work.path();
        return abuse::runKillTest(kills);
    }
    plan.routes = std::move(routes);
    plan.hand = std::move(*good);
    plan.workFolder = work.path();
    return abuse::runMessageFuzz(plan);
}
