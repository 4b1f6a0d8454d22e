// The soak: hand after hand at one poker table, then trips from the lobby into every game and back, against the
// offline server, headless. It checks the money after every hand and the live objects, textures and memory after
// every trip, and ends with 1 when it found anything.

#include "desktop/abuse/Soak.h"

#include <charconv>
#include <cstdio>
#include <iostream>

using namespace desktop;

namespace {

constexpr std::string_view kUsage =
    "usage: morvo-soak [--seed N] [--hands N] [--trips N]\n"
    "  plays N hands at a table (10000) and N trips into each game (500), seed 1 unless one is given\n";

template <typename Number>
bool readNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    abuse::AbuseSetup setup;
    abuse::SoakCounts counts;
    // Each option takes the word after it as its value.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        const std::string_view value = i + 1 < argc ? argv[i + 1] : "";
        const bool read = (option == "--seed" && readNumber(value, setup.seed)) ||
                          (option == "--hands" && readNumber(value, counts.hands)) ||
                          (option == "--trips" && readNumber(value, counts.trips));
        if (!read) {
            std::cerr << kUsage;
            return option == "--help" ? 0 : 2;
        }
    }
    std::string error;
    const std::unique_ptr<abuse::AbuseRun> run = abuse::AbuseRun::open(setup, error);
    if (!run) {
        std::cerr << "morvo-soak: " << error << '\n';
        return 1;
    }
    // A long round is watched as it goes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    abuse::Soak soak(*run, setup.seed, stdout);
    return soak.play(counts) == 0 ? 0 : 1;
}
