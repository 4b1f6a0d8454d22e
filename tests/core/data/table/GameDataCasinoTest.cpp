/*
 * Checks the replies for slots, jackpot, scratch cards, bonus table, winner ticker and bet-off.
 * Each test passes raw values to `receive` and compares the notices in `heard` with the figures
 * that `GameData` has stored. The two can differ: some replies are stored without a notice, others
 * are dropped whole. The log has only notices that the fixture or the test listens to, in the
 * order they were posted.
 */
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/table/WinnerMarqueeParam.h"
#include "tests/core/data/table/GameDataFixture.h"

using namespace morvo;
using namespace gamedata_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Puts commas between the texts only: "3" and "5" give "3,5", and an empty array gives an empty
// line.
std::string joined(const Array& texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.items.size(); ++i) line += (i ? "," : "") + texts.textAt(i);
    return line;
}

class GameDataCasino : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        listen(SlotFreeEvent, joined);
        listen(SlotCmdFaTsai, joined);
        listen(SlotCmdHorse, joined);
        listenToText(JackpotPool);
        listen(UpdateSlotFree);
        listenToText(ScratchBtnCountDown);
        listen(ScratchIsReady);
        listen(ShowScratchLayer);
        listen(GoBonus);
    }
};

TEST_F(GameDataCasino, ASpinResultStoresItsFiguresAndTellsItsMachine) {
    // The first token picks the machine, 0 for FaTsai and 1 for Horse. The six tokens after it go
    // out unchanged, so even the "x" at the end is passed on, and the win of 9000000000 needs 64
    // bits.
    receive(SocketKey::SlotSpinResult, "0 3 5 7 9000000000 2 x");
    EXPECT_THAT(heard, ElementsAre("NotifySlotCmd_FaTsai 3,5,7,9000000000,2,x"));
    EXPECT_EQ(data().getSlotStop1(), "3");
    EXPECT_EQ(data().getSlotStop3(), "7");
    EXPECT_EQ(data().getSlotWinMoney(), 9'000'000'000);
    EXPECT_EQ(data().getSlotResultType(), 2);

    heard.clear();
    receive(SocketKey::SlotSpinResult, "1 a b c 5 1 0");
    EXPECT_THAT(heard, ElementsAre("NotifySlotCmd_Horse a,b,c,5,1,0"));

    // Another machine keeps the figures and tells nobody; six tokens are not a result at all.
    heard.clear();
    receive(SocketKey::SlotSpinResult, "2 4 4 4 10 3 0");
    EXPECT_EQ(data().getSlotStop2(), "4");
    EXPECT_EQ(data().getSlotWinMoney(), 10);
    // With one token too few nothing is stored, not even the stops that did arrive: the second
    // stop stays "4" and does not become "9".
    receive(SocketKey::SlotSpinResult, "0 9 9 9 99 9");
    EXPECT_EQ(data().getSlotStop2(), "4");
    EXPECT_THAT(heard, IsEmpty());
}

// An end time of -1 means that no event runs, so the notice has no payload. Otherwise it gives
// system, start and end time in that order, here 150,100,200, and missing times count as 0.
TEST_F(GameDataCasino, TheFreeSpinEventGivesItsTimesUnlessNoneRuns) {
    receive(SocketKey::SlotFreeEvent, R"({"FreePlay_1":3,"SlotPromote":"2","EventEndTime":"-1"})");
    receive(SocketKey::SlotFreeEvent,
            R"({"FreePlay_1":1,"EventStartTime":"100","EventEndTime":"200","SystemTime":"150"})");
    receive(SocketKey::SlotFreeEvent, R"({"FreePlay_1":7})");
    EXPECT_THAT(heard,
                ElementsAre("NotifySlotFreeEvent", "NotifySlotFreeEvent 150,100,200", "NotifySlotFreeEvent 0,0,0"));
    EXPECT_EQ(data().getFreePlay_1(), 7);
    // The first reply set this to 2. The later ones leave the field out, which puts it back to 0
    // and does not keep the old value.
    EXPECT_EQ(data().getSlotPromote(), 0);

    heard.clear();
    // An array in place of an object is dropped without a notice, so the one notice below comes
    // from the ticket reply, whose count may be a text.
    receive(SocketKey::SlotFreeEvent, "[1,2]");
    receive(SocketKey::SlotFreeTickets, R"({"FreePlay_1":"12"})");
    EXPECT_THAT(heard, ElementsAre("NotifyUpdateSlotFree"));
    EXPECT_EQ(data().getFreePlay_1(), 12);
}

TEST_F(GameDataCasino, TheJackpotIsPostedAsTheTextItCameAs) {
    receive(SocketKey::SlotJackpotPool, R"({"v":12345678901})");
    receive(SocketKey::SlotJackpotPool, R"({"v":""})");
    receive(SocketKey::SlotJackpotPool, R"({"v":"12345678901"})");
    receive(SocketKey::SlotJackpotPool, R"({"v":42})");
    // Four replies give two notices: the empty text posts nothing, 12345678901 is heard once, and
    // the number 42 is posted as its digits.
    EXPECT_THAT(heard, ElementsAre("NotifyJackpotPool 12345678901", "NotifyJackpotPool 42"));
}

TEST_F(GameDataCasino, TheScratchCardsFigures) {
    struct Case {
        std::string_view value;
        int wait;
    };
    // The first token tells how to read the second: "-1 30" gives -1 whatever follows, while "1
    // 30" gives the 30 seconds. In the last row the "x" is no number and the wait is 0.
    for (const Case& row : {Case{"-1 30", -1}, Case{"1 30", 30}, Case{"0 x", 0}}) {
        receive(SocketKey::ScratchCountdown, row.value);
        EXPECT_EQ(data().getScratchWaitSec(), row.wait) << row.value;
    }
    receive(SocketKey::ScratchCountdown, "5");
    EXPECT_EQ(data().getScratchWaitSec(), 0) << "one token changes nothing";

    // A result needs five tokens. This one has four and is dropped, so the scratch layer is
    // announced once, by the next line.
    receive(SocketKey::ScratchResult, "card 5000000000 10 20");
    receive(SocketKey::ScratchResult, "card 5000000000 10 20 30");
    receive(SocketKey::ScratchReady, "");
    EXPECT_EQ(data().getScratchWinMoney(), 5'000'000'000);
    EXPECT_EQ(data().getScratchFakeMoney1(), 10);
    EXPECT_EQ(data().getScratchFakeMoney3(), 30);
    EXPECT_THAT(heard, ElementsAre("NotifyScratchBtnCountDown -1", "NotifyScratchBtnCountDown 30",
                                   "NotifyScratchBtnCountDown 0", "NotifyShowScratchLayer", "NotifyScratchIsReady"));

    receive(SocketKey::ScratchError, "anything");
    // The alert text is fixed and does not depend on the value received.
    ASSERT_THAT(platform.alerts, ElementsAre("伺服器發生錯誤 請稍候再試。"));
}

TEST_F(GameDataCasino, TheBonusTableTakesThePlayerInOnOne) {
    // Only the number 1 and the text "1" let the player in, so seven replies give two notices.
    for (std::string_view value : {"0", "[1]", "{}", "2", "oops", "1", "\"1\""})
        receive(SocketKey::BonusJoinResult, value);
    EXPECT_THAT(heard, ElementsAre("GoBonus", "GoBonus"));
    // These replies are handled at once and do not go through the message queue.
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
}

TEST_F(GameDataCasino, WinnersGoToTheTickerInTheirColour) {
    listen(ShowWinner, [](const WinnerMarqueeParam& winner) {
        return fmt::format("{} {},{},{}", winner.text, winner.color.r, winner.color.g, winner.color.b);
    });
    receive(SocketKey::SlotWinner, R"({"msg":"%E8%B4%8F","R":255,"G":"300","B":-1})");
    receive(SocketKey::SlotWinner, R"({"msg":"plain"})");
    receive(SocketKey::SlotWinner, R"({"msg":"","R":1})");
    // A colour part is cut to one byte: 300 becomes 300 - 256 = 44 and -1 becomes 255. Missing
    // parts are 0, and a winner with an empty message is not shown.
    EXPECT_THAT(heard, ElementsAre("NotifyShowWinner 贏 255,44,255", "NotifyShowWinner plain 0,0,0"));
}

TEST_F(GameDataCasino, ABetOffAsksForMoreChips) {
    // The dialog type is logged as its number, so the 8 below is the type and "1萬" the dialog's
    // text.
    listen(ShowLobbyDialog, [](const LobbyDialogParam& dialog) {
        return fmt::format("{} {}", static_cast<int>(dialog.getDialogType()), dialog.getDialogString());
    });
    listen(BetOff);
    receive(SocketKey::SlotBetOff, "0");
    receive(SocketKey::SlotBetOff, "");
    receive(SocketKey::SlotBetOff, "1");
    // The three replies together give one dialog and one bet-off notice, the dialog first.
    EXPECT_THAT(heard, ElementsAre("NotifyShowLobbyDialog 8 1萬", "NotifyBetOff"));
}

}  // namespace
