/*
 * Drives the room list page from session status JSON to rows, dialogs and join commands. status()
 * fills the profile data, open() builds a page from it, and the tests then press headers or rows
 * by calling the page's own handlers. What comes out is caught in three places: the recording host
 * keeps the commands sent, the recording stack the page changes, and an observer the dialogs asked
 * for. Sorting lives in the shared `roomSort`, which each new page resets.
 */
#include <gmock/gmock.h>

#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/pages/RoomCell.h"
#include "lobby/pages/RoomLayer.h"
#include "lobby/pages/RoomSort.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HostileValues.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// A page stack that records what it is asked to do.
class RecordingStack : public PageStackScene {
public:
    // The base class is not called, so a request is only written down and the page under test
    // stays where it is.
    void pushToLayerByFlag(PushLayer code, bool force, bool animate) override {
        asked.push_back(fmt::format("flag {} {} {}", static_cast<int>(code), force, animate));
    }
    std::vector<std::string> asked;
};

// Five levels: a VIP one, three basic ones, and one of a kind the lists never show.
constexpr std::string_view kNormalRooms = R"({
    "a":{"name":"Vip","smallblind":500,"bigblind":1000,"min_bring_in":50000,"max_bring_in":100000,"gametype":1,
         "hot_rating":100,"cannot_sit":{"res":2}},
    "b":{"name":"Low","smallblind":10,"bigblind":20,"min_bring_in":400,"max_bring_in":2000,"gametype":0,
         "hot_rating":1.5},
    "c":{"name":"Mid","smallblind":100,"bigblind":200,"min_bring_in":9000,"max_bring_in":20000,"gametype":0,
         "hot_rating":50,"cannot_sit":{"res":3,"res_value":2,"msg":"Lv6"}},
    "d":{"name":"High","smallblind":1000,"bigblind":2000,"min_bring_in":4000,"max_bring_in":200000,"gametype":0,
         "hot_rating":20,"cannot_sit":{"res":1}},
    "e":{"name":"Odd","smallblind":5,"bigblind":10,"gametype":2}})";

class RoomLayerTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameGlobal::initDataModal();
        stack = make<RecordingStack>();
        director().replaceScene(stack);
        wait(support::kFrame);
        listener.observe(ShowLobbyDialog, [this](LobbyDialogParam* param) {
            // Kept as the type's number and the text, so "3 4,000" is a box of type 3 that says
            // 4,000.
            dialogs.push_back(fmt::format("{} {}", static_cast<int>(param->getDialogType()), param->getDialogString()));
        });
    }

    void TearDown() override {
        listener.stopObservingAll();
        // The page and the stack are released, and a frame runs, before the data model that the
        // page reads is destroyed.
        page = nullptr;
        stack = nullptr;
        wait(support::kFrame);
        GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    static ProfileParam& profile() { return *GameGlobal::dataModal->profileData->profileParam; }

    // `level` is read at the time of the call, so a test must change it before calling status().
    // The two arguments fill the normal and the quick list; leaving out the second gives an empty
    // quick list. Doubled braces in the format stand for single ones in the JSON.
    void status(std::string_view normal, std::string_view quick = "{}") {
        GameGlobal::dataModal->profileData->processKeyValue(
            SocketKey::SessionStatus,
            fmt::format(R"({{"fetch_ok":1,"level":{},"tmoney":12345,"remind_payment_message":"Buy VIP",)"
                        R"("set_fee_settings":{},"set_fee_settings_fast":{}}})",
                        level, normal, quick));
    }

    // Opening again replaces only the reference: the earlier page stays a child of the stack
    // unless the test removes it.
    void open(bool quick) {
        page = RoomLayer::create(quick);
        ASSERT_NE(page, nullptr);
        stack->addChild(page);
        wait(support::kFrame);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        TableView& table = *page->getTableView();
        for (int row = 0; row < table.getCellCount(); ++row) {
            // A row for which the table has no cell gives null and is left out, so the result
            // covers only rows with a live cell.
            if (auto* cell = dynamic_cast<RoomCell*>(table.cellAtIndex(row))) {
                shown.push_back(cell->getLabel(0)->getString());
            }
        }
        return shown;
    }

    // The index must belong to a row with a live cell, since the cast is not checked.
    RoomCell& row(int index) const { return *dynamic_cast<RoomCell*>(page->getTableView()->cellAtIndex(index)); }

    // Calls the page's handler directly, so neither touch positions nor scrolling matter.
    void tapRow(int index) { page->tableCellTouched(*page->getTableView(), row(index)); }

    int level = 5;
    support::RecordingHost host;
    Ref<RecordingStack> stack;
    Ref<RoomLayer> page;
    engine::Observer listener;
    std::vector<std::string> dialogs;
};

TEST_F(RoomLayerTest, VipRoomsComeFirstAndTheBlindsHeaderFlipsTheOrder) {
    status(kNormalRooms);
    open(false);
    // A level-5 player starts from the largest blinds; the level the lists never show is left out.
    EXPECT_EQ(page->numberOfCellsInTableView(*page->getTableView()), 4);
    // By blinds alone the VIP room, with 500, would stand between High with 1000 and Mid with 100.
    // It is kept on top whatever the order.
    EXPECT_THAT(names(), ElementsAre("Vip", "High", "Mid", "Low"));
    EXPECT_EQ(page->getSortArrow()->getScaleY(), 1);

    // Blinds are already the active key, so the press turns the order round instead of choosing a
    // key. The arrow is mirrored to match, and the VIP room does not move.
    page->menuSortBarClick(*page->getSortButton(1));
    EXPECT_THAT(names(), ElementsAre("Vip", "Low", "Mid", "High"));
    EXPECT_EQ(page->getSortArrow()->getScaleY(), -1);
    EXPECT_FLOAT_EQ(page->getSortArrow()->getPosition().x, roomColumns.start(1) + roomColumns.width(1) - 10);

    // Another header sorts by its own key, largest first.
    page->menuSortBarClick(*page->getSortButton(2));
    // The key is now the smallest bring-in: 9000 for Mid, 4000 for High, 400 for Low. High asks
    // for less than Mid here, which tells this order apart from the one by blinds.
    EXPECT_THAT(names(), ElementsAre("Vip", "Mid", "High", "Low"));
    EXPECT_EQ(page->getSortArrow()->getScaleY(), 1);
    EXPECT_FLOAT_EQ(page->getSortArrow()->getPosition().x, roomColumns.start(2) + roomColumns.width(2) - 10);
    page->menuSortBarClick(*page->getSortButton(3));
    // Sorted by hot rating: 50, 20 and 1.5. The order happens to equal the one before.
    EXPECT_THAT(names(), ElementsAre("Vip", "Mid", "High", "Low"));
}

TEST_F(RoomLayerTest, ABeginnerSeesSmallBlindsFirstAndEveryNewListStartsAgain) {
    // At level 3 the list starts with the smallest blinds; the tests at levels 4 and 5 start with
    // the largest.
    level = 3;
    status(kNormalRooms, kNormalRooms);
    open(false);
    EXPECT_THAT(names(), ElementsAre("Vip", "Low", "Mid", "High"));
    page->menuSortBarClick(*page->getSortButton(3));
    // Header 3 stands for key 2, so keys count from 0 while headers count from 1. `roomSort`
    // outlives the page, which is why a new list has to set it back.
    EXPECT_EQ(roomSort.key, 2);

    open(true);
    EXPECT_EQ(roomSort.key, 0);
    EXPECT_TRUE(roomSort.ascending);
    EXPECT_THAT(names(), ElementsAre("Vip", "Low", "Mid", "High"));
}

TEST_F(RoomLayerTest, RowsShowBlindsLocksAndHowBusyTheRoomIs) {
    status(kNormalRooms);
    open(false);
    const RoomCell& vip = row(0);
    EXPECT_EQ(vip.getLabel(1)->getString(), "500/1K");
    EXPECT_TRUE(vip.getVipBackground()->isVisible());
    EXPECT_TRUE(vip.getVipWord()->isVisible());
    EXPECT_FALSE(vip.getLock()->isVisible());
    EXPECT_TRUE(vip.getHotBar()->isVisible());
    // A rating of 100 fills the whole column, less 24 of margin.
    EXPECT_FLOAT_EQ(vip.getHotBar()->getContentSize().width, roomColumns.width(3) - 24);
    EXPECT_FALSE(vip.getStripe()->isVisible());

    // Row 2 is Mid, as the order is Vip, High, Mid, Low. The `msg` of its refusal takes the place
    // of the bring-in of 9000.
    const RoomCell& levelLocked = row(2);
    EXPECT_EQ(levelLocked.getLabel(2)->getString(), "Lv6");
    EXPECT_TRUE(levelLocked.getLock()->isVisible());
    EXPECT_FALSE(levelLocked.getVipWord()->isVisible());

    // Low has a rating of 1.5, too little for any bar.
    const RoomCell& quiet = row(3);
    EXPECT_FALSE(quiet.getHotBar()->isVisible());
    EXPECT_FALSE(quiet.getLock()->isVisible());
    EXPECT_TRUE(quiet.getStripe()->isVisible());
}

TEST_F(RoomLayerTest, AnOpenRoomSendsItsJoinCommand) {
    status("{}", kNormalRooms);
    open(true);
    // Row 3 is Low, the one room without a refusal. Its small blind of 10 ends the command.
    tapRow(3);
    EXPECT_THAT(host.sentLines(), ElementsAre("quickJoin_fastP 10"));
    EXPECT_THAT(dialogs, IsEmpty());
    EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage(), 4);
}

TEST_F(RoomLayerTest, ALockedRoomShowsWhyAndSendsNothing) {
    level = 4;
    status(kNormalRooms);
    open(false);
    for (int index = 0; index < 3; ++index) tapRow(index);
    // The rows come as Vip, High, Mid. Vip gives the payment reminder, High its smallest bring-in
    // of 4000 with a separator, and Mid the level needed: the player's 4 plus a `res_value` of 2
    // makes 6.
    EXPECT_THAT(dialogs, ElementsAre("2 Buy VIP", "3 4,000", "0 6"));
    EXPECT_THAT(host.sentLines(), IsEmpty());
    EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage(), 1);
    // A refused tap must leave the row fully opaque.
    EXPECT_EQ(row(0).getContainer()->getOpacity(), kOpaque);
}

TEST_F(RoomLayerTest, TheQuickListAsksForItsOwnBoxesAndIgnoresUnknownRefusals) {
    status("{}", R"({"a":{"name":"A","smallblind":10,"gametype":0,"cannot_sit":{"res":3,"res_value":1}},
                     "b":{"name":"B","smallblind":20,"gametype":0,"cannot_sit":{"res":4,"msg":"Try 10"}},
                     "c":{"name":"C","smallblind":30,"gametype":0,"cannot_sit":{"res":9}}})");
    open(true);
    for (int index = 0; index < 3; ++index) tapRow(index);
    // The largest blind comes first, so C is tapped before B and A. Its refusal 9 is unknown: no
    // box opens, but no join is sent either. B shows its own message, and A needs level 5 + 1 = 6.
    // The same refusal opens type 0 in the normal list and type 1 here.
    EXPECT_THAT(dialogs, ElementsAre("5 Try 10", "1 6"));
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

TEST_F(RoomLayerTest, AnEmptyListHasHeadersAndNoRowsAndFillsWhenTheStatusComes) {
    status(kNormalRooms);
    // The status filled only the normal list, so the quick page has nothing to show.
    open(true);
    EXPECT_EQ(page->getTableView()->getCellCount(), 0);
    ASSERT_NE(page->getSortButton(3), nullptr);

    status(kNormalRooms, kNormalRooms);
    // The page already open has to refill on this notification; it is not created again.
    post(SessionStatusDone);
    wait(support::kFrame);
    EXPECT_EQ(page->getTableView()->getCellCount(), 4);
    // The target is compared rather than the label's text, so a number still running up does not
    // matter.
    EXPECT_EQ(page->getMoneyLabel()->getTargetNumber(), 12345);
}

TEST_F(RoomLayerTest, ListsAtMostTheRoomsThatARowCanName) {
    std::string rooms;
    for (int room = 0; room < 300; ++room) {
        rooms += fmt::format(R"({}"r{}":{{"name":"R{}","smallblind":{},"gametype":0}})", room ? "," : "", room, room,
                             room + 1);
    }
    status("{" + rooms + "}");
    open(false);
    // Of 300 rooms offered, 256 are listed and the other 44 are left out.
    EXPECT_EQ(page->numberOfCellsInTableView(*page->getTableView()), 256);
}

TEST_F(RoomLayerTest, SurvivesWhateverTheSessionStatusHolds) {
    // Apart from the check in open() that a page was created, nothing is expected of the values:
    // the test passes if creating, refilling and tapping get through each of them. The cell count
    // is read anew on every round, as a tap might change the table.
    for (const std::string& value : support::hostileValues()) {
        GameGlobal::dataModal->profileData->processKeyValue(SocketKey::SessionStatus, value);
        for (const bool quick : {false, true}) {
            open(quick);
            post(SessionStatusDone);
            TableView& table = *page->getTableView();
            for (int index = 0; index < table.getCellCount(); ++index) {
                if (TableViewCell* cell = table.cellAtIndex(index)) page->tableCellTouched(table, *cell);
            }
            // Without this, two pages for each value would pile up on the stack.
            page->removeFromParent();
        }
    }
}

TEST_F(RoomLayerTest, TheBackKeyPopsThePage) {
    open(false);
    page->keyBackClicked();
    // Flag 0, not forced, animated.
    EXPECT_THAT(stack->asked, ElementsAre("flag 0 false true"));
}

}  // namespace
