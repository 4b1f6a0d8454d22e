/*
 * Opens dialog boxes over a real lobby and checks what each kind shows, what its buttons set off
 * and how it closes. Most tests post ShowLobbyDialog, wait until the box has scaled in, call a
 * button handler and read the results from the fixture: heard for notifications, host for lines
 * and messages sent out. Time passes only through wait, and the wall clock only through now. Two
 * tables list the expected texts and actions by kind. Boxes stay on the home page until their
 * closing time has run, so table rows wait for that before the next one opens.
 */
#include <json/json.h>

#include "core/app/SceneTag.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/text/JsonValues.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/shop/PurchaseLayer.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/support/HostileValues.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

Json::Value json(std::string_view text) {
    // Text that does not parse becomes a null value instead of an error, so a slip in a test's
    // JSON looks like a message without members.
    return CodeUtility::parseJson(text).value_or(Json::Value{});
}

constexpr double kNow = 1'800'000'000;
// The host's codes for showing and hiding the web view.
constexpr int kShow = 0, kHide = 1;

class LobbyDialogLayerTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The clock reads now on each call, so a test moves time by changing that member. It is
        // set before the lobby is entered, so the lobby never sees another time.
        setWallClock([this] { return now; });
        // A notification has to be listened for to be recorded, so an empty heard speaks only for
        // those that the fixture listens to.
        for (auto notification :
             {GoQuickPlay, GoQuickPlay_quick, BackToLogin, GameBackToLobby, GameChangeRoom, GameStandUp,
              SNGLeaveProcess, BlackJackPopLayer, BJChangeToBigTable, BJChangeToSmallTable}) {
            listen(notification);
        }
        enterLobby();
        // Drops what entering the lobby sent, so the tests see only their own messages.
        host.clear();
    }

    /// Opens a box over the home page, as the lobby does, and lets it scale in.
    LobbyDialogLayer& open(LobbyDialogType type, const char* text = "") {
        post(ShowLobbyDialog, LobbyDialogParam::create(type, text));
        // The extra frame takes the wait past the end of the opening animation, so the box is at
        // full size when it is returned. The reference is good only until the box has closed and
        // left the home page.
        wait(LobbyDialogLayer::kOpenSeconds + support::kFrame);
        return *newestBox();
    }

    LobbyDialogLayer* newestBox() const {
        LobbyDialogLayer* newest = nullptr;
        for (const Ref<Node>& child : lobby->getHomePage()->getChildren()) {
            // Later boxes come later among the children, so the last match is the newest; null
            // when there is none.
            if (auto* box = dynamic_cast<LobbyDialogLayer*>(child.get())) newest = box;
        }
        return newest;
    }

    std::size_t boxCount() const {
        // Counts boxes that are still closing too, so it falls to zero only once they have been
        // removed.
        return std::ranges::count_if(lobby->getHomePage()->getChildren(), [](const Ref<Node>& child) {
            return dynamic_cast<LobbyDialogLayer*>(child.get());
        });
    }

    /// The session status that the server sends, with the given members.
    static void session(const Json::Value& members) { profile().readSessionProfile(members); }

    double now = kNow;
};

struct KindRow {
    LobbyDialogType type;
    // Compared without regard to order, but complete: a label too many or too few fails.
    std::vector<std::string> texts;
};

// Every kind with the text "5,000": its title, its message as labels, and its buttons' labels.
const KindRow kKindRows[] = {
    {LobbyDialogType::LevelTooLow, {"等級不足", "您的等級還差", "5,000", "級", "先嘗試小局累積等級吧！", "馬上配桌"}},
    {LobbyDialogType::LevelTooLowQuick,
     {"等級不足", "您的等級還差", "5,000", "級", "先嘗試小局累積等級吧！", "馬上配桌"}},
    {LobbyDialogType::VipOnly, {"成為VIP", "5,000", "立刻儲值"}},
    {LobbyDialogType::NotEnoughChipsToSit,
     {"金額不足", "您的德撲幣不足", "5,000", "因此無法入桌\n \n立刻儲值進行遊戲吧！", "立刻儲值"}},
    {LobbyDialogType::SuggestTable, {"貼心提醒", "5,000", "馬上配桌"}},
    {LobbyDialogType::SuggestTableQuick, {"貼心提醒", "5,000", "馬上配桌"}},
    {LobbyDialogType::NotEnoughChipsTournament,
     {"金額不足", "您的德撲幣不足", "5,000", "因此無法入桌\n \n立刻儲值進行遊戲吧！", "立刻儲值"}},
    {LobbyDialogType::NotEnoughChipsCasino,
     {"金額不足", "您的德撲幣不足", "5,000", "因此無法入桌\n \n立刻儲值進行遊戲吧！", "立刻儲值"}},
    {LobbyDialogType::NotEnoughChipsToBet,
     {"金額不足", "您的德撲幣不足", "5,000", "\n立刻儲值進行遊戲吧！", "立刻儲值"}},
    {LobbyDialogType::NotEnoughChipsToBuy,
     {"金額不足", "您的德撲幣不足", "5,000", "因此無法購買\n \n立刻儲值購買吧！", "立刻儲值"}},
    {LobbyDialogType::ExchangePoints,
     {"金額不足", "您的德撲幣不足，請兌換德撲幣", "您目前有", "0", "Tm點", "可兌換成", "0", "德撲幣", "回儲值兌換",
      "全部兌換"}},
    {LobbyDialogType::VipTrialEnding,
     {"貼心提醒", "VIP桌體驗券時效只剩", "5,000", "天", "把握最後機會，豪賭贏翻倍吧", "延長期限", "馬上玩"}},
    {LobbyDialogType::Blank, {}},
    {LobbyDialogType::Notice, {"5,000", "確定"}},
    {LobbyDialogType::Maintenance, {"系統維護", "為了您的資料安全\n請稍後再進入遊戲", "5,000", "確定"}},
    {LobbyDialogType::LeaveTable,
     {"離開遊戲", "牌局進行中，若中途離開\n已下注的金額不會歸還\n \n確定要離開嗎？", "離開", "繼續遊戲"}},
    {LobbyDialogType::LeaveBlackJack,
     {"離開遊戲", "牌局進行中，若中途離開\n已下注的金額不會歸還\n \n確定要離開嗎？", "離開", "繼續遊戲"}},
    {LobbyDialogType::BlackJackBigTable,
     {"更換牌桌", "牌局進行中，若中途換桌\n已下注的金額不會歸還\n \n確定要更換嗎？", "換桌", "繼續遊戲"}},
    {LobbyDialogType::BlackJackSmallTable,
     {"更換牌桌", "牌局進行中，若中途換桌\n已下注的金額不會歸還\n \n確定要更換嗎？", "換桌", "繼續遊戲"}},
    {LobbyDialogType::LeaveTournament,
     {"離開比賽", "比賽進行中，若中途離開\n視為退出比賽\n \n確定要離開嗎？", "離開", "繼續比賽"}},
    {LobbyDialogType::StandUp,
     {"站起觀戰", "牌局進行中，若中途站起\n已下注的金額不會歸還\n \n確定要站起嗎？", "站起", "繼續遊戲"}},
    {LobbyDialogType::ChangeTable,
     {"更換牌桌", "牌局進行中，若中途換桌\n已下注的金額不會歸還\n \n確定要更換嗎？", "換桌", "繼續遊戲"}},
    {LobbyDialogType::IdleTimeout, {"貼心提醒", "由於您太久沒有動作\n是否想另配一桌好風水呢？", "返回大廳", "換桌"}},
    {LobbyDialogType::NotEnoughChipsAtTable,
     {"金額不足", "您的德撲幣不足", "5,000", "因此無法入桌\n \n立刻儲值進行遊戲吧！", "返回大廳", "前往儲值"}},
    {LobbyDialogType::SitDownFailed, {"入座失敗", "入座失敗\n即將返回大廳", "返回大廳"}},
    {LobbyDialogType::MaintenanceInGame, {"系統維護", "請放心！\n您的紀錄不會因此遺失", "5,000", "確定"}},
};

TEST_F(LobbyDialogLayerTest, EveryKindShowsItsTitleTextAndButtons) {
    for (const KindRow& row : kKindRows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        LobbyDialogLayer& box = open(row.type, "5,000");
        EXPECT_THAT(shownTexts(box), UnorderedElementsAreArray(row.texts));
        box.close();
        // The box stays a child of the home page while it closes. Without this wait it would still
        // be counted, and the next row would open above it.
        wait(LobbyDialogLayer::kCloseSeconds + support::kFrame);
        EXPECT_EQ(boxCount(), 0u);
    }
}

TEST_F(LobbyDialogLayerTest, AnEmptyTextLeavesTheOrangeLabelOutOrGivesTheRoutineHours) {
    // This box stays open under the next one, which does no harm, as shownTexts searches only the
    // box that it is given.
    EXPECT_THAT(shownTexts(open(LobbyDialogType::Notice)), ElementsAre("確定"));
    EXPECT_THAT(shownTexts(open(LobbyDialogType::Maintenance)),
                UnorderedElementsAreArray(
                    {"系統維護", "為了您的資料安全\n請稍後再進入遊戲", "例行維護：每週一AM5:00~AM8:00", "確定"}));
}

TEST_F(LobbyDialogLayerTest, AnyTextFromTheServerIsShownWithoutHarm) {
    for (const std::string& value : support::hostileValues()) {
        for (LobbyDialogType type : {LobbyDialogType::NotEnoughChipsToSit, LobbyDialogType::SuggestTable,
                                     LobbyDialogType::Notice, LobbyDialogType::Maintenance}) {
            // Created directly, so the text reaches the box unaltered except that, as a C string,
            // it ends at its first zero byte.
            Ref<LobbyDialogLayer> box = LobbyDialogLayer::create(type, value.c_str());
            ASSERT_TRUE(box);
            lobby->getHomePage()->addChild(box);
        }
    }
    wait(LobbyDialogLayer::kOpenSeconds);
    // The boxes of all the values are open together here, and one notification has to close every
    // one of them.
    post(CloseGameDialog);
    wait(LobbyDialogLayer::kCloseSeconds + support::kFrame);
    EXPECT_EQ(boxCount(), 0u);
}

TEST_F(LobbyDialogLayerTest, ATypeOutsideTheRangeShowsOnlyTheFrameAndCloses) {
    // The value 99 matches no kind in the table, so there is no title, text or button to show, yet
    // the back key must still work.
    LobbyDialogLayer& box = open(static_cast<LobbyDialogType>(99), "x");
    EXPECT_THAT(shownTexts(box), IsEmpty());
    box.keyBackClicked();
    EXPECT_TRUE(box.isClosing());
}

// Left and Right are the two buttons, Close is closeDialog and Back the phone's back key. Where a
// pressed kind has a single button, it answers as Right.
enum class Press { Left, Right, Close, Back };

struct ActionRow {
    LobbyDialogType type;
    Press press;
    // The exact notifications in order, each with its argument if it has one; empty when the press
    // only closes the box.
    std::vector<std::string> heard;
};

// In kinds that ask before leaving, Left acts and Right just closes. Where staying is not an
// option, Back or Close does the same as the button that leaves: IdleTimeout posts
// NotifyGameBackToLobby for both Left and Back, and NotifyGameChangeRoom for Right only.
const ActionRow kActionRows[] = {
    {LobbyDialogType::LevelTooLow, Press::Right, {"GoQuickPlay"}},
    {LobbyDialogType::LevelTooLowQuick, Press::Right, {"GoQuickPlay_quick"}},
    {LobbyDialogType::LevelTooLow, Press::Close, {}},
    {LobbyDialogType::SuggestTable, Press::Right, {"GoQuickPlay 2500"}},
    {LobbyDialogType::SuggestTableQuick, Press::Right, {"GoQuickPlay_quick 2500"}},
    {LobbyDialogType::VipTrialEnding, Press::Right, {"GoQuickPlay"}},
    {LobbyDialogType::Notice, Press::Right, {}},
    {LobbyDialogType::Maintenance, Press::Right, {"NotifyBackToLogin"}},
    {LobbyDialogType::Maintenance, Press::Back, {"NotifyBackToLogin"}},
    {LobbyDialogType::MaintenanceInGame, Press::Close, {"NotifyBackToLogin"}},
    {LobbyDialogType::LeaveTable, Press::Left, {"NotifyGameBackToLobby"}},
    {LobbyDialogType::LeaveTable, Press::Right, {}},
    {LobbyDialogType::LeaveBlackJack, Press::Left, {"NotifyBlackJackPopLayer"}},
    {LobbyDialogType::BlackJackBigTable, Press::Left, {"NotifyBJChangeToBigTable"}},
    {LobbyDialogType::BlackJackSmallTable, Press::Left, {"NotifyBJChangeToSmallTable"}},
    {LobbyDialogType::LeaveTournament, Press::Left, {"NotifyGameBackToLobby"}},
    {LobbyDialogType::StandUp, Press::Left, {"NotifyGameStandUp"}},
    {LobbyDialogType::StandUp, Press::Back, {}},
    {LobbyDialogType::ChangeTable, Press::Left, {"NotifyGameChangeRoom"}},
    {LobbyDialogType::IdleTimeout, Press::Right, {"NotifyGameChangeRoom"}},
    {LobbyDialogType::IdleTimeout, Press::Left, {"NotifyGameBackToLobby"}},
    {LobbyDialogType::IdleTimeout, Press::Back, {"NotifyGameBackToLobby"}},
    {LobbyDialogType::NotEnoughChipsAtTable, Press::Left, {"NotifyGameBackToLobby"}},
    {LobbyDialogType::NotEnoughChipsAtTable, Press::Close, {"NotifyGameBackToLobby"}},
    {LobbyDialogType::SitDownFailed, Press::Right, {"NotifyGameBackToLobby"}},
    {LobbyDialogType::SitDownFailed, Press::Back, {"NotifyGameBackToLobby"}},
};

TEST_F(LobbyDialogLayerTest, EachButtonPostsWhatItsKindSaysAndCloses) {
    // Enough coins that quick play goes ahead rather than opening a box of its own.
    session(json(R"({"tmoney": 1000000})"));
    // The suggested table kinds must pass on this 2500. The box's own text is "1" in every row, so
    // the number cannot have come from there.
    profile().readSessionRest(json(R"({"suggested_blind": 2500})"));
    for (const ActionRow& row : kActionRows) {
        SCOPED_TRACE(fmt::format("type {} press {}", static_cast<int>(row.type), static_cast<int>(row.press)));
        LobbyDialogLayer& box = open(row.type, "1");
        // Cleared after opening, so that only what the press posts is compared.
        heard.clear();
        switch (row.press) {
        case Press::Left: box.menuButtonLeftClick(); break;
        case Press::Right: box.menuButtonRightClick(); break;
        case Press::Close: box.closeDialog(); break;
        case Press::Back: box.keyBackClicked(); break;
        }
        EXPECT_THAT(heard, testing::ElementsAreArray(row.heard));
        // Has to be checked before the wait, as the box is removed during it and the reference is
        // then no longer good.
        EXPECT_TRUE(box.isClosing());
        wait(LobbyDialogLayer::kCloseSeconds + support::kFrame);
        // A box that leads back to the login scene takes the lobby with it; the next row needs a lobby again.
        if (runningSceneTag() == SceneTag::Login) {
            enterLobby();
            continue;
        }
        EXPECT_EQ(boxCount(), 0u);
    }
}

// A player in the lobby gets the top-up page at once. A player at a table has to go back first, so
// the box stores the page to open and posts only the return.
TEST_F(LobbyDialogLayerTest, TopUpButtonsAskTheRunningSceneForTheTopUpPage) {
    open(LobbyDialogType::NotEnoughChipsToSit, "5,000").menuButtonRightClick();
    wait(1);
    EXPECT_NE(dynamic_cast<PurchaseLayer*>(lobby->getTopPage()), nullptr);
    // Takes the top-up page off again, so the second box opens over the home page as the first
    // did.
    lobby->pushToLayerByFlag(PushLayer::Pop, true, false);
    wait(1);

    heard.clear();
    open(LobbyDialogType::NotEnoughChipsAtTable, "5,000").menuButtonRightClick();
    EXPECT_THAT(heard, ElementsAre("NotifyGameBackToLobby"));
    EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage(), 3) << "the lobby reopens the top-up page";
}

TEST_F(LobbyDialogLayerTest, PointsBecomeTenThousandCoinsEachAndAreExchangedWhole) {
    session(json(R"({"gs_point": 300000})"));
    LobbyDialogLayer& box = open(LobbyDialogType::ExchangePoints);
    // 300,000 points at 10,000 coins each make 3,000,000,000, which is more than a signed 32-bit
    // number holds, so the sum has to be worked out in a wider type.
    EXPECT_THAT(shownTexts(box), testing::IsSupersetOf({"300,000", "3,000,000,000"}));
    box.menuButtonRightClick();
    // The request carries the points and not the coins.
    EXPECT_THAT(host.sentLines(), ElementsAre("gpoint2gmoney [300000]"));
}

TEST_F(LobbyDialogLayerTest, ACouponShowsTheTimeLeftWhenTheBoxOpens) {
    session(json(R"({"coupon_info": [1, 0, 90121]})"));
    // The coupon had 90,121 seconds left when the session was read. A minute later 90,061 remain:
    // 86,400 + 3,600 + 60 + 1, hence one day, one hour and one minute, with the odd second
    // dropped.
    now += 60;
    LobbyDialogLayer& box = open(LobbyDialogType::NotEnoughChipsAtTable, "5,000");
    // With a coupon the box shows neither the amount "5,000" nor the button back to the lobby; the
    // offer, the countdown and one button take their place.
    EXPECT_THAT(shownTexts(box),
                UnorderedElementsAreArray({"金額不足", "您有優惠，享", "籌碼買一送一", "期限倒數：", "1", "天", "1",
                                           "時", "1", "分", "錯過可惜，把握機會", "立刻儲值"}));
    heard.clear();
    box.menuButtonRightClick();
    EXPECT_THAT(heard, ElementsAre("NotifyGameBackToLobby"));
}

TEST(CouponTimeLeft, ShowsWholeDaysHoursAndMinutesAndNothingBelowZero) {
    struct Row {
        Money seconds, days, hours, minutes;
    };
    // Each unit holds what the larger ones leave over: three days and 59 minutes give 3, 0 and 59.
    // Less than a minute counts as zero, and a negative time gives zeros instead of negative
    // parts.
    for (const Row& row : {Row{90'061, 1, 1, 1}, Row{59, 0, 0, 0}, Row{3'600, 0, 1, 0},
                           Row{86'400 * 3 + 59 * 60, 3, 0, 59}, Row{-5'000, 0, 0, 0}}) {
        const CouponTimeLeft left = couponTimeLeft(row.seconds);
        EXPECT_EQ(std::tie(left.days, left.hours, left.minutes), std::tie(row.days, row.hours, row.minutes))
            << row.seconds;
    }
}

TEST_F(LobbyDialogLayerTest, AnExpiredCouponShowsNoTimeLeft) {
    session(json(R"({"coupon_info": [1, 0, 59]})"));
    // An hour passes with 59 seconds left, so the time is 3,541 seconds overdue and has to show as
    // zero minutes.
    now += 3'600;
    EXPECT_THAT(shownTexts(open(LobbyDialogType::NotEnoughChipsAtTable)), testing::IsSupersetOf({"0", "分"}));
    // Looks for a label that is exactly the hour sign. The hours are left out when there are none,
    // while the minutes stay even at zero.
    EXPECT_THAT(shownTexts(*newestBox()), testing::Not(testing::Contains("時")));
}

TEST_F(LobbyDialogLayerTest, LeavingASitAndGoTableTakesItsOwnWay) {
    // The server seats the player at a sit-and-go table.
    GameGlobal::dataModal->gameData->processKeyValue(SocketKey::TableEnter, "15 4");
    // The second number of the message is the game type. Without type 4 the same button would post
    // NotifyGameBackToLobby, as the table of actions has it.
    ASSERT_EQ(GameGlobal::dataModal->gameData->getGameType(), 4);
    Ref<Scene> table = LayerPushScene::create();
    table->setTag(static_cast<int>(SceneTag::Game));
    director().replaceScene(table);
    // The frame lets the new scene take over before a box is put on it.
    wait(support::kFrame);
    // Built by hand, because open works through the lobby's home page and the lobby is no longer
    // the running scene.
    Ref<LobbyDialogLayer> box = LobbyDialogLayer::create(LobbyDialogType::LeaveTable, "");
    table->addChild(box);
    box->menuButtonLeftClick();
    EXPECT_THAT(heard, ElementsAre("NotifySNGLeaveProcess"));
}

TEST_F(LobbyDialogLayerTest, TwoQuickTapsRunOnlyTheFirstAction) {
    LobbyDialogLayer& box = open(LobbyDialogType::IdleTimeout);
    // Real taps are used here in place of the handlers, so the points are given in the panel's
    // space and turned into screen positions.
    const Point left = box.getPanel()->convertToWorldSpace({195, 70});
    const Point right = box.getPanel()->convertToWorldSpace({306, 70});
    tap(left);
    // Falls while the box is already closing. Were it still heeded, NotifyGameChangeRoom would
    // follow in heard.
    tap(right);
    EXPECT_THAT(heard, ElementsAre("NotifyGameBackToLobby"));
}

TEST_F(LobbyDialogLayerTest, TheBackKeyClosesTheNewestBoxFirst) {
    // The two kinds answer the back key with different notifications, so heard shows which box
    // took it.
    LobbyDialogLayer& older = open(LobbyDialogType::Maintenance);
    LobbyDialogLayer& newer = open(LobbyDialogType::IdleTimeout);
    runtime::pressKey(Key::Back);
    EXPECT_TRUE(newer.isClosing());
    EXPECT_FALSE(older.isClosing());
    EXPECT_THAT(heard, ElementsAre("NotifyGameBackToLobby"));
    // The newer box has to be gone before the second press; the older one is still open, so its
    // reference stays good.
    wait(LobbyDialogLayer::kCloseSeconds + support::kFrame);
    runtime::pressKey(Key::Back);
    EXPECT_TRUE(older.isClosing());
    EXPECT_THAT(heard, ElementsAre("NotifyGameBackToLobby", "NotifyBackToLogin"));
}

TEST_F(LobbyDialogLayerTest, ClosesOnceWhenTheTableClearsItsDialogs) {
    LobbyDialogLayer& box = open(LobbyDialogType::StandUp);
    post(CloseGameDialog);
    EXPECT_TRUE(box.isClosing());
    // On an open box of this kind the left button would post NotifyGameStandUp.
    box.menuButtonLeftClick();
    EXPECT_THAT(heard, IsEmpty()) << "a closing box runs no action";
}

TEST_F(LobbyDialogLayerTest, OverAPausedWebPageTheBoxHidesItAndGivesItBackOnClosing) {
    // The host has to report a page in view before the box opens, since the box is expected to
    // hide the page only then.
    host.answer("getWebViewIsShowing_", true);
    CodeUtility::addPauseActionByNode(lobby.get());
    // The pause is not immediate; this gives it time to take hold, and the check below makes sure
    // that it did.
    wait(0.5f);
    ASSERT_TRUE(director().isPaused());

    LobbyDialogLayer& box = open(LobbyDialogType::Notice, "text");
    EXPECT_FALSE(director().isPaused());
    // A paused game runs no animations, so full size shows that the box lifted the pause before
    // scaling in.
    EXPECT_EQ(box.getPanel()->getScaleX(), 1) << "the box has scaled in";
    // Stops the test here if nothing was sent, as back() must not be called on an empty list.
    ASSERT_FALSE(host.messages().empty());
    EXPECT_EQ(host.messages().back().message, HostMessage::WebViewSetVisibility);
    EXPECT_EQ(host.messages().back().first, kHide);

    box.menuButtonRightClick();
    wait(LobbyDialogLayer::kCloseSeconds + support::kFrame);
    EXPECT_EQ(boxCount(), 0u);
    EXPECT_EQ(host.messages().back().message, HostMessage::WebViewSetVisibility);
    EXPECT_EQ(host.messages().back().first, kShow);
    // As at the start, the pause takes a moment to come back once the page is shown again.
    wait(0.5f);
    EXPECT_TRUE(director().isPaused()) << "the web page holds the game again";
    // The test ends with the game paused, so the pause that it added is taken off before the
    // fixture goes.
    CodeUtility::removePauseActionByNode(nullptr);
}

}  // namespace
