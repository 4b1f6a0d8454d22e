/*
 * Checks the queue between the message rules and the screen that shows the table. receive passes a
 * message to its rule, which may queue it and tell the registered target; the target, or
 * drainQueue, then pops the messages in the order they came. Entering a table empties the queue,
 * and messages that arrive in the background are held back until the game is in the foreground
 * again.
 */
#include "tests/core/data/table/GameDataFixture.h"

using namespace morvo;
using namespace gamedata_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using GameDataQueue = GameDataTest;

TEST_F(GameDataQueue, MessagesComeOutInTheirOrderAndAnEmptyQueueLeavesTheRecordAlone) {
    data().addNewQueueElement(SocketKey::TableCall, "A");
    data().addNewQueueElement(SocketKey::TableFold, "B");
    data().addNewQueueElement(SocketKey::TableRaise, "C");
    EXPECT_THAT(drainQueue(), ElementsAre("93 A", "95 B", "99 C"));

    KeyValueParam untouched{SocketKey::TableChat, "kept"};
    EXPECT_FALSE(data().popQueuedMessage(&untouched));
    EXPECT_EQ(untouched.key, SocketKey::TableChat);
    EXPECT_EQ(untouched.value, "kept");

    data().addNewQueueElement(SocketKey::TableCall, "dropped");
    data().addNewQueueElement(SocketKey::TableFold, "next");
    // A null record still takes the oldest message off the queue, which is how a message is thrown
    // away.
    EXPECT_TRUE(data().popQueuedMessage(nullptr));
    EXPECT_THAT(drainQueue(), ElementsAre("95 next"));
}

TEST_F(GameDataQueue, TheTargetIsToldTheTableKeyOrZeroForTheCasinoScreens) {
    RecordingTarget target;
    data().setTarget(&target);
    receive(SocketKey::TableCall, "1 200");
    receive(SocketKey::BonusAnteOpen, "5");
    receive(SocketKey::BlackJackTurn, "");
    // Key 93 belongs to the table and is told as it is; 156 and 190 are told as 0 but keep their
    // number in the queue.
    EXPECT_THAT(target.told, ElementsAre(93, 0, 0));
    EXPECT_THAT(drainQueue(), ElementsAre("93 1 200", "156 5", "190 "));
    // The target is a local object, so the pointer to it is withdrawn before it goes out of scope.
    data().setTarget(nullptr);
}

TEST_F(GameDataQueue, AMessageWithoutATargetWaitsAndIsPoppedFirstOnceThereIsOne) {
    receive(SocketKey::TableHandStart, "0 1 2");
    RecordingTarget target;
    data().setTarget(&target);
    receive(SocketKey::TableMyCards, "11 12");
    EXPECT_THAT(drainQueue(), ElementsAre("89 0 1 2", "90 11 12"));
    data().setTarget(nullptr);
}

TEST_F(GameDataQueue, APumpMayTakeTheMessageBeforeTheEntryReturns) {
    struct Pump final : TargetNotifier {
        virtual ~Pump() = default;
        void notifyNewMessage(int) override {
            // Pops from inside the notification, so the message must already be queued when the
            // target is told, and the queue may be empty again when the call returns.
            KeyValueParam message;
            while (GameGlobal::dataModal->gameData->popQueuedMessage(&message)) taken.push_back(message.value);
        }
        std::vector<std::string> taken;
    } pump;
    data().setTarget(&pump);
    receive(SocketKey::TableCall, "1 200");
    EXPECT_THAT(pump.taken, ElementsAre("1 200"));
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    data().setTarget(nullptr);
}

TEST_F(GameDataQueue, KeysWithoutARuleHereChangeNothing) {
    RecordingTarget target;
    data().setTarget(&target);
    for (int key : {0, 16, 62, 65, 69, 74, 81, 115, 116, 119, 134, 199, 200, -1}) receive(SocketKey{key}, "1 2 3");
    EXPECT_THAT(target.told, IsEmpty());
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    data().setTarget(nullptr);
}

TEST_F(GameDataQueue, EveryValueHasAToken) {
    // Keys queued "when there is at least one token" take empty and blank values alike, kept as they came.
    receive(SocketKey::TableChat, "");
    // The expected text is the key, one separating space and the two blanks of the value.
    receive(SocketKey::Key082, "  ");
    receive(SocketKey::TableCardAnalysisStrength, "");
    EXPECT_THAT(drainQueue(), ElementsAre("121 ", "82   ", "150 "));
}

TEST_F(GameDataQueue, EnteringATableDropsWhatWasQueued) {
    listen(ToGame);
    receive(SocketKey::TableCall, "1 200");
    receive(SocketKey::TableEnter, "15 7");
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    EXPECT_THAT(heard, ElementsAre("NotifyToGame"));
}

TEST_F(GameDataQueue, InTheBackgroundAMessageWaitsForTheReplay) {
    listen(ToGame);
    post(GameEnterBackground);
    receive(SocketKey::TableEnter, "15 4");
    receive(SocketKey::TableInit, "");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    EXPECT_EQ(data().getGameType(), GameData::kBasicTable);

    post(GameEnterForeground);
    // The replay keeps the order of arrival: TableEnter sets type 4 first, and TableInit then
    // opens the sit-and-go. The other way round it would stay closed.
    wait(1.1f);
    EXPECT_THAT(heard, ElementsAre("NotifyToGame"));
    EXPECT_EQ(data().getGameType(), GameData::kSitAndGo);
    EXPECT_TRUE(data().getIsSNGopen());
    EXPECT_THAT(drainQueue(), ElementsAre("78 "));
}

}  // namespace
