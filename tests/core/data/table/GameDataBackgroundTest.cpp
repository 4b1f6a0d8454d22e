/*
 * Checks what happens to table messages while the game is in the background. Posting
 * `GameEnterBackground` makes the data hold incoming messages back, and the player's own turn
 * raises a reminder through the host. After `GameEnterForeground` and a short delay the held
 * messages are replayed in order to the target, with sound held back. The recording host and the
 * recording target show which of the two was reached, and when.
 */
#include "tests/core/data/table/GameDataFixture.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using namespace gamedata_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class GameDataBackground : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        data().setTarget(&target);
    }
    void TearDown() override {
        // The target is a member of this fixture, so the data must let go of it, and this must
        // happen before the base class destroys the data model.
        data().setTarget(nullptr);
        GameDataTest::TearDown();
    }

    /// The user-interface requests as "code id" (the id of a reminder is the second text of its array, or the text).
    std::vector<std::string> reminders() const {
        std::vector<std::string> seen;
        for (const support::PostedMessage& posted : host.messages()) {
            std::string id;
            // The size is checked before the second text is read, and a text without a value
            // counts as empty. A request that carries neither form is logged with an empty id.
            if (const auto* texts = std::get_if<HostStrings>(&posted.object); texts && texts->size() > 1)
                id = (*texts)[1].value_or("");
            if (const auto* text = std::get_if<std::string>(&posted.object)) id = *text;
            seen.push_back(fmt::format("{} {}", static_cast<int>(posted.message), id));
        }
        return seen;
    }

    support::RecordingHost host;
    RecordingTarget target;
};

TEST_F(GameDataBackground, TheOwnTurnRaisesAReminderAndEverythingIsReplayedInOrderOnReturn) {
    post(GameEnterBackground);
    receive(SocketKey::TableCall, "2 400");
    receive(SocketKey::TablePlayerTurn, "3 1 15 5000 400 800");
    receive(SocketKey::TableWaitNextHand, "");

    // One turn makes two requests with the same id, 56 and then 55. The second carries the array
    // whose texts are checked below.
    EXPECT_THAT(reminders(), ElementsAre("56 30019", "55 30019"));
    const support::PostedMessage raised = host.messages()[1];
    EXPECT_EQ(raised.first, 0) << "at once";
    const HostStrings& texts = std::get<HostStrings>(raised.object);
    EXPECT_EQ(texts[0], "遊戲進行中,現在輪到你下注囉!");
    EXPECT_EQ(texts[4], "Music/Effect/e_youturn.mp3");
    EXPECT_THAT(drainQueue(), IsEmpty());
    EXPECT_THAT(target.told, IsEmpty());
    EXPECT_THAT(host.sentLines(), IsEmpty()) << "nothing is processed while away";

    // Forgets the reminder, so the checks after the return see only what the replay causes.
    host.clear();
    post(GameEnterForeground);
    // The replay comes about one second after the return: nothing at 0.9 seconds, everything at
    // 1.1.
    wait(0.9f);
    EXPECT_THAT(target.told, IsEmpty());
    wait(0.2f);
    EXPECT_THAT(target.told, ElementsAre(93, 91, 75));
    EXPECT_THAT(target.toldSilently, ElementsAre(93, 91, 75));
    // This message is told with sound on, so it must not join the silent list. It shows that the
    // replay lifted the hold when it ended.
    receive(SocketKey::TableFold, "2");
    EXPECT_THAT(target.toldSilently, ElementsAre(93, 91, 75)) << "sound is back after the replay";
    EXPECT_THAT(host.sentLines(), ElementsAre("!EXTRA"));
    EXPECT_THAT(reminders(), IsEmpty()) << "the replayed turn raises no second reminder";
}

TEST_F(GameDataBackground, AnotherPlayersTurnRaisesNoReminder) {
    post(GameEnterBackground);
    // The second number marks the own turn, as the "1" in "3 1 15" above. A 0, a missing number,
    // an empty value and a text all count as another player's turn, yet the four messages are
    // still kept and replayed.
    for (std::string_view value : {"3 0 15 5000 400 800", "3", "", "3 x"}) receive(SocketKey::TablePlayerTurn, value);
    EXPECT_THAT(host.messages(), IsEmpty());
    post(GameEnterForeground);
    wait(1.1f);
    EXPECT_THAT(target.told, ElementsAre(91, 91, 91, 91));
}

TEST_F(GameDataBackground, InTheForegroundATurnIsQueuedWithoutReminder) {
    receive(SocketKey::TablePlayerTurn, "3 1 15 5000 400 800");
    EXPECT_THAT(host.messages(), IsEmpty());
    // The queue keeps the value as received, behind its key number 91.
    EXPECT_THAT(drainQueue(), ElementsAre("91 3 1 15 5000 400 800"));
}

}  // namespace
