// Plays ten minutes of the ring table headless against the offline server, as a journey does, and checks that the
// script mode runs the table at least 500 times faster than real time. A program of its own, like the census.

#include <chrono>
#include <cstdio>
#include <sstream>

#include "desktop/host/Folders.h"
#include "desktop/script/ScriptMode.h"

namespace {

constexpr double kLeastPace = 500;

/// A new guest sits down with his coins and the table plays on for ten minutes of game time.
constexpr const char* kScript = R"(see 按此馬上玩
gone logo_bg_bottom.png
tap 按此馬上玩
see 攜 入
wait 0.5
tap 攜 入
sent bring_in
wait 600
dump
)";

/// The game time of the last line that the script printed: each line starts with {"t":SECONDS.
double lastStamp(std::FILE* out) {
    std::rewind(out);
    double stamp = 0;
    char line[1 << 16];
    while (std::fgets(line, sizeof line, out)) std::sscanf(line, R"({"t":%lf)", &stamp);
    return stamp;
}

}  // namespace

int main() {
    const desktop::host::ScratchFolder data;
    const desktop::host::HostSetup setup{.frameSize = {1280, 720},
                                         .packageFolder = desktop::host::packageFolder(),
                                         .dataFolder = data.path(),
                                         .seed = 1};
    std::istringstream script{kScript};
    std::FILE* out = std::tmpfile();
    if (!out) return 1;
    const auto start = std::chrono::steady_clock::now();
    const int status = desktop::script::runScript(setup, script, "the table's pace", out);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double game = lastStamp(out);
    std::fclose(out);
    if (status != 0) return status;

    const double pace = game / wall.count();
    std::printf("%.0f s of the table in %.2f s: %.0f times real time (at least %.0f)\n", game, wall.count(), pace,
                kLeastPace);
    return pace >= kLeastPace ? 0 : 1;
}
