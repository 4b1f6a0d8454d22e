#pragma once

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/SessionService.h"
#include "tests/desktop/server/ServerFixture.h"

namespace server_test {

using desktop::server::Command;
using desktop::server::CommandTable;
using desktop::server::PokerTableService;
using desktop::server::ServerState;
using desktop::server::SessionService;

/// The game's frame, by which the tests that play the table move the clock.
inline constexpr double kFrame = 0.05;

/// The words of a message's value.
inline std::vector<std::string> tokensOf(const std::string& text) {
    std::vector<std::string> tokens;
    std::istringstream in(text);
    std::string token;
    while (in >> token) tokens.push_back(token);
    return tokens;
}

/// The first message of that key; fails the test when there is none.
inline const Message& messageOf(const std::vector<Message>& messages, SocketKey key) {
    static const Message kNone{};
    const auto found = std::ranges::find(messages, key, &Message::key);
    EXPECT_NE(found, messages.end()) << "no message of key " << static_cast<int>(key);
    return found == messages.end() ? kNone : *found;
}

/// The server's state on a data folder of its own, with its commands and the session, and the clock in the test's
/// hand; a fixture adds the services that it tries, and signs a player in.
class ServiceTest : public ::testing::Test {
protected:
    explicit ServiceTest(std::uint64_t seed)
        : state({.dataFolder = folder.path, .seed = seed, .wallClock = [] { return kNewYear2027; }}),
          session(state, commands) {}

    void say(std::string_view line) { commands.run(Command::parse(line)); }

    /// The messages that went out at once.
    std::vector<Message> answered(std::string_view line) {
        say(line);
        return state.outbox.takeDue();
    }

    std::int64_t coins() const { return state.player()->coins; }

    DataFolder folder;
    ServerState state;
    CommandTable commands;
    SessionService session;
};

/// The poker table's service beside the session, with a signed-in guest.
class TableServiceTest : public ServiceTest {
protected:
    explicit TableServiceTest(std::uint64_t seed = kSeed) : ServiceTest(seed), table(state, commands) {
        session.loginAsGuest();
        play(2);
    }

    /// Lets the clock run frame by frame, handing each frame's messages to `look`, which may answer them and returns
    /// false to stop.
    template <typename Look>
    void play(double seconds, Look&& look) {
        for (double t = 0; t < seconds; t += kFrame) {
            state.clock.advance(kFrame);
            table.update();
            for (const Message& message : state.outbox.takeDue()) {
                if (!look(message)) return;
            }
        }
    }
    void play(double seconds) {
        play(seconds, [](const Message&) { return true; });
    }

    PokerTableService table;
};

}  // namespace server_test
