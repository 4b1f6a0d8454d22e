// The offline server as a process of its own, for a Java host that reaches it over its standard input and output, as
// a phone's host reaches the game server over its connection. It runs on the clock that the host gives it, so a seed
// and a host's frames replay exactly.
//
// usage: morvo-pipe-server DATA-FOLDER SEED
//
// One request a line:
//   guest                     logs the device's guest in
//   send LINE                 a command line of the game
//   tick SECONDS              lets the clock run; the answer is every message due, "KEY VALUE" a line, then "."
//   books                     the logged-in player: "coins C hands H running 0|1 seats S", or "none"
// A value's backslashes, line feeds and carriage returns go as \\, \n and \r.

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "desktop/server/OfflineServer.h"

namespace {

using desktop::server::OfflineServer;

/// The server's wall clock starts here, a Monday at noon, and runs only as the host ticks it.
constexpr double kStartOfClock = 1767614400.0;

std::string escaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        default: text += c;
        }
    }
    return text;
}

std::string books(const OfflineServer& server) {
    const auto ledger = server.ledger();
    if (!ledger) return "none";
    return fmt::format("coins {} hands {} running {} seats {}", ledger->coins, ledger->hands,
                       ledger->handRunning ? 1 : 0, ledger->stacks.size());
}

/// Answers one request; false for one that it does not know.
bool answer(OfflineServer& server, double& clock, std::string_view request) {
    const std::size_t blank = request.find(' ');
    const std::string_view word = request.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : request.substr(blank + 1);
    if (word == "guest") {
        server.loginAsGuest();
    } else if (word == "send") {
        server.receive(rest);
    } else if (word == "tick") {
        const double seconds = std::strtod(std::string(rest).c_str(), nullptr);
        if (!(seconds >= 0)) return false;
        clock += seconds;
        server.advance(seconds);
        for (const auto& message : server.takeMessages()) {
            fmt::print("{} {}\n", static_cast<int>(message.key), escaped(message.value));
        }
        fmt::print(".\n");
    } else if (word == "books") {
        fmt::print("{}\n", books(server));
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: morvo-pipe-server DATA-FOLDER SEED\n");
        return 2;
    }
    double clock = kStartOfClock;
    OfflineServer server(
        {.dataFolder = argv[1], .seed = std::stoull(argv[2]), .wallClock = [&clock] { return clock; }});
    std::string request;
    while (std::getline(std::cin, request)) {
        if (!answer(server, clock, request)) {
            fmt::print(stderr, "morvo-pipe-server: no such request: {}\n", request.substr(0, request.find(' ')));
            return 1;
        }
    }
    return 0;
}
