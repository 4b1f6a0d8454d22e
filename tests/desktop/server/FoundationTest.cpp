/*
 * Checks three building blocks of the server on their own: the outbox that holds messages against
 * a game clock, the seeded random numbers, and the parser that splits a command line. Each test
 * builds its own objects, and time moves only when a test advances the clock, so nothing here
 * really waits.
 */
#include <set>

#include <gmock/gmock.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/Outbox.h"
#include "desktop/server/ServerRandom.h"

namespace desktop::server {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> valuesOf(const std::vector<Message>& messages) {
    std::vector<std::string> values;
    values.reserve(messages.size());
    for (const Message& message : messages) values.push_back(message.value);
    return values;
}

TEST(Outbox, HoldsEachMessageUntilItIsDueAndKeepsTheOrderOfThoseDueTogether) {
    GameClock clock;
    Outbox outbox(clock);
    outbox.send(SocketKey::TableCall, "late", 2);
    outbox.send(SocketKey::TableCall, "first", 1);
    outbox.send(SocketKey::TableCall, "second", 1);
    outbox.send(SocketKey::TableCall, "now");
    // A delay that is not a number counts as no delay: the message comes out at once, in its place
    // behind "now".
    outbox.send(SocketKey::TableCall, "bad delay", std::nan(""));
    EXPECT_THAT(valuesOf(outbox.takeDue()), ElementsAre("now", "bad delay"));
    clock.advance(0.5);
    EXPECT_THAT(outbox.takeDue(), IsEmpty());
    // Two steps of 0.5 add up to exactly 1, so this also checks that a message is due at its very
    // second, not just after it.
    clock.advance(0.5);
    EXPECT_THAT(valuesOf(outbox.takeDue()), ElementsAre("first", "second"));
    clock.advance(-10);
    clock.advance(std::nan(""));
    EXPECT_EQ(clock.now(), 1) << "the clock never runs back";
    clock.advance(5);
    EXPECT_THAT(valuesOf(outbox.takeDue()), ElementsAre("late"));
    EXPECT_TRUE(outbox.empty());
}

TEST(ServerRandom, GivesEveryNumberOfTheRangeAndNoOther) {
    ServerRandom random(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 400; ++i) {
        // The bounds are given high first on purpose: between must take them in either order.
        const std::int64_t number = random.between(6, 1);
        ASSERT_GE(number, 1);
        ASSERT_LE(number, 6);
        seen.insert(number);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.between(3, 3), 3);
    ServerRandom again(7);
    EXPECT_EQ(again.between(1, 6), ServerRandom(7).between(1, 6));
}

TEST(Command, SplitsTheWordFromItsArguments) {
    // A word ends at a blank or at an opening bracket, and blanks around the line are dropped.
    const std::pair<std::string_view, Command> cases[] = {
        {"sit 3 2000", {"sit", "3 2000"}},
        {"  session_status [1]\n", {"session_status", "[1]"}},
        {"session_status[1]", {"session_status", "[1]"}},
        {"getDealerInfo {\"is_show\":0}", {"getDealerInfo", "{\"is_show\":0}"}},
        {"lobby_banner", {"lobby_banner", ""}},
        {"", {"", ""}},
    };
    for (const auto& [line, expected] : cases) {
        const Command command = Command::parse(line);
        EXPECT_EQ(command.word, expected.word) << line;
        EXPECT_EQ(command.arguments, expected.arguments) << line;
    }
}

}  // namespace
}  // namespace desktop::server
