// The message fuzzer and the kill test: the real game, headless against the offline server, fed spoilt server
// messages in every scene, or killed while it writes its files.

#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include "desktop/abuse/KillTest.h"
#include "desktop/abuse/MessageFuzz.h"
#include "desktop/host/Folders.h"
#include "engine/base/Numbers.h"

using namespace desktop;

namespace {

// Must stay a whole literal, since main passes its data() to fputs, which needs the closing null.
constexpr std::string_view kUsage =
    "usage: morvo-fuzz [--seed N] [--messages N] [--per-scene N] --hand JOURNEY JOURNEY...\n"
    "       morvo-fuzz [--seed N] --kills N JOURNEY\n"
    "The first records the offline server's traffic along the journeys, feeds spoilt copies of it on every key in\n"
    "scenes along them, and then plays the hand. The second kills the game at random moments while it plays the\n"
    "journey, and checks that it reads its settings and player file afterwards.\n";

// With the defaults, fuzzing takes 10000 / 2000 = 5 scenes; 4500 messages would take three, of
// 2000, 2000 and 500.
struct Arguments {
    std::uint64_t seed = 1;
    std::int64_t messages = 10000;
    std::int64_t perScene = 2000;
    int kills = 0;
    std::string hand;
    std::vector<std::string> journeys;
};

template <class T>
bool readNumber(const char* text, T& number) {
    const std::optional<T> read = engine::parseNumber<T>(text);
    // A failed read leaves `number` as it was. For the unsigned seed the comparison with zero is
    // never true, so there only the parser can refuse.
    if (!read || *read < 0) return false;
    number = *read;
    return true;
}

std::optional<Arguments> parse(int argc, char** argv) {
    Arguments arguments;
    for (int at = 1; at < argc; ++at) {
        const std::string_view word = argv[at];
        // Null after the last word, so an option without its value matches no branch that needs
        // one and ends in the refusal below.
        const char* next = at + 1 < argc ? argv[at + 1] : nullptr;
        bool read = true;
        if (word == "--seed" && next)
            read = readNumber(next, arguments.seed);
        else if (word == "--messages" && next)
            read = readNumber(next, arguments.messages);
        else if (word == "--per-scene" && next)
            read = readNumber(next, arguments.perScene) && arguments.perScene > 0;
        else if (word == "--kills" && next)
            read = readNumber(next, arguments.kills);
        else if (word == "--hand" && next)
            arguments.hand = next;
        else if (!word.starts_with("--")) {
            // A journey is a single word, so it skips the step at the end of the loop that passes
            // over an option's value.
            arguments.journeys.emplace_back(word);
            continue;
        } else {
            return std::nullopt;
        }
        if (!read) return std::nullopt;
        ++at;
    }
    // Both modes need a journey, and fuzzing needs a hand as well. "--kills 0" counts as not
    // asking for kills.
    if (arguments.journeys.empty() || (arguments.kills == 0 && arguments.hand.empty())) return std::nullopt;
    return arguments;
}

// Reports the failure itself, so callers need only stop.
std::optional<abuse::Route> route(const std::string& file) {
    std::optional<abuse::Route> read = abuse::readRoute(file);
    if (!read)
        std::fprintf(stderr, "morvo-fuzz: %s cannot be read, or plays without the offline server\n", file.c_str());
    return read;
}

int run(const Arguments& arguments, const std::filesystem::path& work) {
    // Kills take precedence: a hand given with them is not used, and only the first journey is
    // played.
    if (arguments.kills > 0) {
        std::optional<abuse::Route> played = route(arguments.journeys.front());
        if (!played) return 1;
        return abuse::runKillTest(
            {.seed = arguments.seed, .kills = arguments.kills, .route = std::move(*played), .workFolder = work});
    }
    abuse::FuzzPlan plan{
        .seed = arguments.seed, .messages = arguments.messages, .perScene = arguments.perScene, .workFolder = work};
    for (const std::string& file : arguments.journeys) {
        if (std::optional<abuse::Route> read = abuse::readRoute(file)) plan.routes.push_back(std::move(*read));
    }
    std::optional<abuse::Route> hand = route(arguments.hand);
    if (!hand || plan.routes.empty()) return 1;
    plan.hand = std::move(*hand);
    std::string error;
    // Only fuzzing opens the surface here; the kill test has returned by now and starts each of
    // its games in a child process.
    if (!abuse::openSurface({1280, 720}, error)) {
        std::fprintf(stderr, "morvo-fuzz: %s\n", error.c_str());
        return 1;
    }
    return abuse::runMessageFuzz(plan);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = parse(argc, argv);
    if (!arguments) {
        std::fputs(kUsage.data(), stderr);
        // Status 2 means a wrong command line, while 1 means that the run could not start or found
        // failures.
        return 2;
    }
    // The journeys are read before the game moves into a fresh folder of its own, where whatever it wrote outside
    // its data folder would show.
    Arguments inWork = *arguments;
    // Only the paths are settled here; run opens the files after the chdir, when a relative path
    // would be looked up in the scratch folder.
    for (std::string& file : inWork.journeys) file = std::filesystem::absolute(file).string();
    // The kill test may come without a hand, and an empty path has no absolute form to give.
    if (!inWork.hand.empty()) inWork.hand = std::filesystem::absolute(inWork.hand).string();
    // Has to outlive run, whose data folders all lie inside it.
    const desktop::host::ScratchFolder work;
    if (work.path().empty() || ::chdir(work.path().c_str()) != 0) {
        std::fprintf(stderr, "morvo-fuzz: no folder to work in\n");
        return 1;
    }
    return run(inWork, work.path());
}
