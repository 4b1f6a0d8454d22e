#include "desktop/abuse/KillTest.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/services/Settings.h"

namespace desktop::abuse {
namespace {

/// The status of a child that found a damaged file.
constexpr int kDamaged = 3;
constexpr int kCannotStart = 4;
/// The frames after the route in which both files are written on every frame.
constexpr int kWritingFrames = 300;
constexpr std::string_view kRoundSetting = "KillTestRound";
constexpr std::int64_t kFirstCoins = 100000;

/// Runs `work` in a child process and gives its pid; the child ends with the status that `work` gives.
pid_t spawn(const std::function<int()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(work());
    return child;
}

int statusOf(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Plays the route, then changes a setting and the offline player's coins on every frame for a while, so that the
/// kill is as likely to come in the middle of writing either file as anywhere else.
int play(const KillPlan& plan, const std::filesystem::path& dataFolder) {
    engine::setLogSink([](std::string_view) {});
    std::string error;
    const std::unique_ptr<AbuseRun> run = AbuseRun::open({.seed = plan.route.seed, .dataFolder = dataFolder}, error);
    if (!run) return kCannotStart;
    (void)playRoute(*run, plan.route, plan.route.lines.size());
    for (int round = 0; round < kWritingFrames; ++round) {
        engine::settings().setInt(kRoundSetting, round);
        run->host().setPlayerCoins(kFirstCoins + round);
        run->stepFrames(1);
    }
    return 0;
}

/// Starts the game on the folder as a player would, and tells whether it found its files damaged.
int readBack(const KillPlan& plan, const std::filesystem::path& dataFolder) {
    bool damaged = false;
    engine::setLogSink([&damaged](std::string_view line) {
        if (line.find("damaged") != std::string_view::npos) {
            damaged = true;
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    });
    std::string error;
    const std::unique_ptr<AbuseRun> run = AbuseRun::open({.seed = plan.route.seed, .dataFolder = dataFolder}, error);
    if (!run) return kCannotStart;
    run->stepFrames(1);
    // The settings are read when the first is asked for.
    (void)engine::settings().getBool("UserDefaultMusic");
    return damaged ? kDamaged : 0;
}

}  // namespace

int runKillTest(const KillPlan& plan) {
    const std::filesystem::path dataFolder = plan.workFolder / "data";
    std::mt19937_64 random(plan.seed);

    // A whole run, unkilled, tells how long the kills may wait.
    const auto start = std::chrono::steady_clock::now();
    if (const int status = statusOf(spawn([&] { return play(plan, dataFolder); })); status != 0) {
        std::fprintf(stderr, "morvo-fuzz: the route to kill could not be played (status %d)\n", status);
        return 1;
    }
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    int damaged = 0;
    for (int kill = 1; kill <= plan.kills; ++kill) {
        const pid_t child = spawn([&] { return play(plan, dataFolder); });
        const auto moment =
            std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, span.count())(random));
        std::this_thread::sleep_for(moment);
        ::kill(child, SIGKILL);
        statusOf(child);
        const int status = statusOf(spawn([&] { return readBack(plan, dataFolder); }));
        if (status != 0) {
            std::fprintf(stderr,
                         "morvo-fuzz: after the kill %d at %.3f s the game could not read its files (status %d)\n",
                         kill, static_cast<double>(moment.count()) / 1e6, status);
            ++damaged;
        }
    }
    std::printf("%d kills, %d left files that the game could not read\n", plan.kills, damaged);
    return damaged == 0 ? 0 : 1;
}

}  // namespace desktop::abuse
