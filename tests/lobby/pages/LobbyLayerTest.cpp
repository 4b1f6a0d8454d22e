/*
 * Checks the lobby's home page from outside: the tests enter the lobby, post notifications or feed
 * server values into the global data objects, then read what the page shows or what the host and
 * platform doubles recorded. Values the page reads on entry have to be in place before
 * enterLobby(), while later ones reach it through their notifications. Time has two sides here:
 * wait() runs frames, while the wall clock is a number of the fixture that pass() moves along with
 * them. Many checks count direct children by type, because a bubble, tag or layer built twice
 * shows up as a second child.
 */
#include <json/json.h>

#include "core/bridge/HostDownloads.h"
#include "core/data/lobby/AchieveData.h"
#include "core/data/lobby/LobbyAction.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/lobby/LobbyEventParam.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/lobby/LobbyNotifyParam.h"
#include "core/data/session/SettingData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/data/shop/ShopData.h"
#include "core/data/shop/ShopMessageParam.h"
#include "core/data/table/GameDataNotifications.h"
#include "lobby/LobbyScene.h"
#include "lobby/news/LobbyAnnounceLayer.h"
#include "lobby/news/LobbyDailyLayer.h"
#include "lobby/news/LobbyNotifyLayer.h"
#include "lobby/pages/LobbyClipLayer.h"
#include "lobby/pages/LobbyLayer.h"
#include "lobby/pages/LobbyTableLayer.h"
#include "lobby/pages/MessageCouponNode.h"
#include "lobby/rewards/LobbyActionListLayer.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/HostileValues.h"

using namespace morvo;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr std::string_view kHint = "更多遊戲、好友請按此";

class LobbyLayerTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The lambda reads the field at each call, so adding to now moves the time for the page at
        // once. A test that doesn't call pass() stays at 1,700,000,000 seconds and can rely on
        // exact differences to it.
        setWallClock([this] { return now; });
    }

    LobbyLayer& home() const { return *lobby->getHomePage(); }

    /// Lets the clock and the frames run together.
    void pass(float seconds) {
        // Moving the clock by the whole span at once would let a countdown jump to its end in a
        // single frame; small steps let it tick. The steps are summed as floats, so callers ask
        // for a little more than they need, such as 602 seconds for a countdown of 600.
        constexpr float kStep = 0.1f;
        for (float passed = 0; passed < seconds; passed += kStep) {
            now += kStep;
            wait(kStep);
        }
    }

    // Looks at direct children only. The cast accepts derived types too, so countOf<Node> gives
    // the number of all direct children.
    template <class T>
    static int countOf(const Node& node) {
        int count = 0;
        for (const Ref<Node>& child : node.getChildren()) count += dynamic_cast<const T*>(child.get()) ? 1 : 0;
        return count;
    }

    static void readStatus(const Json::Value& status) { profile().readSessionProfile(status); }

    /// What the pair of badges says: its text when both faces show it, "" when both are hidden.
    static std::string badgeText(const ButtonBadges& badges) {
        // Index 0 is the normal face and index 1 the pressed one. The expectations don't stop the
        // test, so a mismatch is reported and the normal face still gives the result.
        const BadgeNode& normal = *badges.get(0);
        const BadgeNode& pressed = *badges.get(1);
        EXPECT_EQ(normal.isVisible(), pressed.isVisible());
        EXPECT_EQ(normal.getLabel()->getString(), pressed.getLabel()->getString());
        return normal.isVisible() ? normal.getLabel()->getString() : "";
    }

    /// The serials of the notices still waiting for their turn.
    LobbyNotifyLayer* openNotice() {
        // A notice that is closing can still be a child of the page. It is skipped, since
        // otherwise it would be returned in place of the next one that has opened.
        for (const Ref<Node>& child : home().getChildren()) {
            auto* notice = dynamic_cast<LobbyNotifyLayer*>(child.get());
            if (notice && !notice->isClosing()) return notice;
        }
        return nullptr;
    }

    // Reads the queue in LobbyInfo rather than the page. The tests take an unchanged list as the
    // sign that no notice has opened.
    static std::vector<std::string> waitingNotices() {
        std::vector<std::string> serials;
        for (const Ref<LobbyNotifyParam>& notice : GameGlobal::dataModal->lobbyInfo->getLobbyNotifyArray()) {
            serials.push_back(notice->getSerial());
        }
        return serials;
    }

    // The server times in the tests are chosen around this value, so that 1700000600 lies ten
    // minutes ahead of it.
    double now = 1'700'000'000;
};

TEST_F(LobbyLayerTest, ASecondTapOnTheTopUpButtonBeforeThePageReturnsDoesNothing) {
    enterLobby();
    home().getTopUpButton()->activate();
    home().getTopUpButton()->activate();
    // The first tap leaves the page inactive until viewDidAppear(), and the second tap falls into
    // that span. The count staying at 1 and then reaching 2 shows that the button is blocked for
    // that time and not for good.
    EXPECT_EQ(std::count(platform.events.begin(), platform.events.end(), "lobbycredit"), 1);
    EXPECT_FALSE(home().isHomeActive());
    home().viewDidAppear();
    home().getTopUpButton()->activate();
    EXPECT_EQ(std::count(platform.events.begin(), platform.events.end(), "lobbycredit"), 2);
}

TEST_F(LobbyLayerTest, TheTableButtonsOpenTheChooserPlayAtOnceOrGuardTheCasino) {
    std::vector<std::string> boxes;
    // A box is kept as its type number and its text, so "7 1萬" stands for dialog type 7 with the
    // text 1萬, which is 10,000.
    listener.observe(ShowLobbyDialog, [&boxes](LobbyDialogParam* box) {
        boxes.push_back(fmt::format("{} {}", static_cast<int>(box->getDialogType()), box->getDialogString()));
    });
    listen(GoQuickPlay);
    enterLobby();
    EXPECT_EQ(countOf<LobbyTableLayer>(home()), 1);
    const auto select = [](TableSelect button) {
        Ref<LobbyTableSelectParam> param = LobbyTableSelectParam::create();
        param->setTableSelect(button);
        param->setTablePosition({60, 140});
        post(TableSelected, param);
    };
    select(TableSelect::Rooms);
    EXPECT_EQ(countOf<LobbyClipLayer>(home()), 1);
    select(TableSelect::QuickPlay);
    EXPECT_THAT(heard, ElementsAre("GoQuickPlay"));

    // The rows lie on both sides of two limits: level 2 is refused even with a million coins,
    // level 3 with 9,999 coins is refused for the coins, and 10,000 coins are just enough.
    const struct {
        int level;
        Money coins;
        const char* box;
    } casino[] = {{2, 1'000'000, "0 3"}, {3, 9'999, "7 1萬"}, {3, 10'000, nullptr}};
    for (const auto& c : casino) {
        // Without this, the box of the row before would still be in the list and the last row,
        // which expects none, would fail.
        boxes.clear();
        profile().setLevel(c.level);
        profile().setTMoney(c.coins);
        select(TableSelect::Casino);
        if (c.box) {
            EXPECT_THAT(boxes, ElementsAre(c.box)) << c.level << " " << c.coins;
        } else {
            // The casino hub is asked for; no box stands in its way.
            EXPECT_THAT(boxes, testing::IsEmpty());
        }
    }
    // A selection that comes without its parameter opens nothing: the clip layer from the Rooms
    // choice is still the only one.
    post(TableSelected);
    EXPECT_EQ(countOf<LobbyClipLayer>(home()), 1);
}

TEST_F(LobbyLayerTest, TheBadgesCountWhatWaitsOnTheirButtons) {
    // Set before the page exists, so the 4 can only come from what the page reads as it is
    // entered; the 0 further down arrives while it is open.
    GameGlobal::dataModal->achieveData->processKeyValue(SocketKey::AchieveNumber, "4");
    enterLobby();
    EXPECT_EQ(badgeText(home().getAchievementBadges()), "4") << "read on entry";
    GameGlobal::dataModal->achieveData->processKeyValue(SocketKey::AchieveNumber, "0");
    EXPECT_EQ(badgeText(home().getAchievementBadges()), "");

    // Accomplished events win over new ones: 3 accomplished and 2 new give "3". Only when none is
    // accomplished do the new ones show, as "!" without their number.
    const struct {
        int accomplished;
        int fresh;
        const char* badge;
    } events[] = {{3, 2, "3"}, {0, 2, "!"}, {0, 0, ""}};
    for (const auto& e : events) {
        Ref<LobbyEventParam> event = LobbyEventParam::create();
        event->setAccomplish(e.accomplished);
        event->setNewEvent(e.fresh);
        post(UpdateEventTip, event);
        EXPECT_EQ(badgeText(home().getEventBadges()), e.badge) << e.accomplished << " " << e.fresh;
    }

    LobbyAction& activities = *GameGlobal::dataModal->lobbyAction;
    // Entries with status 1 are counted, so a and c give 2. The second list holds only b with
    // status 0, which empties the badge but keeps the button, since there is still an activity to
    // open.
    activities.processKeyValue(
        SocketKey::LobbyActionList,
        R"({"a":{"name":"a","status":1},"b":{"name":"b","status":0},"c":{"name":"c","status":1}})");
    EXPECT_TRUE(home().getActivityButton()->isVisible());
    EXPECT_EQ(badgeText(home().getActivityBadges()), "2") << "the two with a reward waiting";
    activities.processKeyValue(SocketKey::LobbyActionList, R"({"b":{"name":"b","status":0}})");
    EXPECT_TRUE(home().getActivityButton()->isVisible());
    EXPECT_EQ(badgeText(home().getActivityBadges()), "");

    LobbyInfo& info = *GameGlobal::dataModal->lobbyInfo;
    // The fourth text of the inner list, here a1, tells one announcement from another, and the
    // last number says whether it opens by itself. The same string sent twice therefore gives a
    // badge the first time and none the second.
    const std::string announcement = R"([["1","title","content","a1"],0,"","","",0])";
    info.processKeyValue(SocketKey::LobbyAnnouncement, announcement);
    EXPECT_TRUE(home().getAnnouncementButton()->isVisible());
    EXPECT_EQ(badgeText(home().getAnnouncementBadges()), "1") << "a new announcement";
    info.processKeyValue(SocketKey::LobbyAnnouncement, announcement);
    EXPECT_EQ(badgeText(home().getAnnouncementBadges()), "") << "one seen before";
    home().getAnnouncementButton()->setVisible(true);
    info.processKeyValue(SocketKey::LobbyAnnouncement, R"([["1","title","content","a2"],0,"","","",1])");
    EXPECT_EQ(badgeText(home().getAnnouncementBadges()), "") << "one that opens by itself";
    info.processKeyValue(SocketKey::LobbyAnnouncement, "[[]]");
    post(GetAnnounceDone, "1");
    EXPECT_FALSE(home().getAnnouncementButton()->isVisible());
}

TEST_F(LobbyLayerTest, NoticesWaitForTheHomePageAndOpenOneAtATimeInTheirOrder) {
    enterLobby();
    home().viewWillDisappear();
    for (const char* serial : {"n1", "n2", "n3"}) {
        GameGlobal::dataModal->lobbyInfo->processKeyValue(
            SocketKey::LobbyNotices, fmt::format(R"(["{}","title {}","content"])", serial, serial));
    }
    wait(2);
    EXPECT_THAT(waitingNotices(), ElementsAre("n1", "n2", "n3")) << "none while another page covers the home page";

    home().viewDidAppear();
    // A web view belongs to the host, so its scripted answer stands for one. The page is active
    // again by now, which leaves this answer as the only thing holding the notices back.
    host.answer("getWebViewIsShowing_", true);
    wait(2);
    EXPECT_EQ(waitingNotices().size(), 3u) << "none under a web view";

    host.answer("getWebViewIsShowing_", false);
    for (const char* serial : {"n1", "n2", "n3"}) {
        // Just over half a second has to be enough for the next notice to open, both after the web
        // view has gone and after the notice before it was closed.
        wait(0.55f);
        LobbyNotifyLayer* shown = openNotice();
        ASSERT_NE(shown, nullptr) << serial;
        EXPECT_EQ(shown->getSerial(), serial);
        // With n1 or n2 open, others are still queued, and this wait is long enough for one of
        // them to open if the open notice didn't hold it back.
        wait(1);
        EXPECT_EQ(openNotice(), shown) << "the next waits while one is open";
        runtime::pressKey(Key::Back);
        EXPECT_THAT(host.sentLines(), testing::Contains(fmt::format(R"(notify ["{}"])", serial)));
    }
    wait(1);
    EXPECT_EQ(openNotice(), nullptr);
    EXPECT_THAT(waitingNotices(), testing::IsEmpty());
}

TEST_F(LobbyLayerTest, TheActivityListOpensInTheMiddleOfAFourByThreeScreen) {
    const Size frame = director().getFrameSize();
    // A four-by-three screen: the visible area starts right of the design frame's left edge.
    director().setFrameSize({1024, 768});
    // With an origin of 0, a panel placed without regard to the visible area would be centred as
    // well, and the check would prove nothing.
    ASSERT_GT(director().getVisibleOrigin().x, 0);
    enterLobby();
    home().getActivityButton()->activate();
    wait(1);
    const LobbyActionListLayer* list = nullptr;
    for (const Ref<Node>& child : home().getChildren()) {
        if (!list) list = dynamic_cast<const LobbyActionListLayer*>(child.get());
    }
    ASSERT_NE(list, nullptr);
    const Node& panel = *list->getPanel();
    const Point middle = panel.convertToWorldSpace(panel.getContentSize().center());
    // Both middles are taken before the old frame size comes back, because the visible rectangle
    // depends on the frame size.
    const Point screenMiddle = director().getVisibleRect().center();
    director().setFrameSize(frame);
    EXPECT_NEAR(middle.x, screenMiddle.x, 0.5f);
    EXPECT_NEAR(middle.y, screenMiddle.y, 0.5f);
}

TEST_F(LobbyLayerTest, NewsWaitsUntilTheDailyAwardHasClosed) {
    enterLobby();
    profile().setDaily_Award(1);
    post(CheckLobbyDialog);
    ASSERT_EQ(countOf<LobbyDailyLayer>(home()), 1);
    LobbyInfo& info = *GameGlobal::dataModal->lobbyInfo;
    info.processKeyValue(SocketKey::LobbyNotices, R"(["n1","title","content"])");
    // The closing 1 marks an announcement that opens by itself, so a notice and an announcement
    // both want the screen while the award is up.
    info.processKeyValue(SocketKey::LobbyAnnouncement, R"([["1","title","content","a1"],0,"","","",1])");
    wait(2);
    EXPECT_THAT(waitingNotices(), ElementsAre("n1")) << "no notice over the untapped boxes";
    EXPECT_EQ(countOf<LobbyAnnounceLayer>(home()), 0) << "nor the announcement";

    runtime::pressKey(Key::Back);
    wait(1);
    EXPECT_EQ(countOf<LobbyDailyLayer>(home()), 0);
    // Which of the two comes first is left open. A sum of 2 would mean that they overlap, and 0
    // that the award still holds them back or that they were lost.
    EXPECT_EQ(countOf<LobbyAnnounceLayer>(home()) + (openNotice() ? 1 : 0), 1)
        << "one of them at a time, once it has gone";
}

TEST_F(LobbyLayerTest, APurchaseThatTellsSomethingRefreshesTheProfileHalfASecondLater) {
    enterLobby();
    // Drops whatever was sent during entry, so that the exact list at the end holds the refresh
    // alone.
    host.clear();
    Ref<ShopMessageParam> silent = ShopMessageParam::create();
    silent->setCode(-1);
    post(BuyShopDone, silent);
    Ref<ShopMessageParam> bought = ShopMessageParam::create();
    bought->setCode(0);
    post(BuyShopDone, bought);
    // The checks at 0.4 and 0.6 seconds enclose the half second. The final list has one round of
    // requests, so the purchase with code -1 hasn't added a second.
    wait(0.4f);
    EXPECT_THAT(host.sentLines(), testing::IsEmpty());
    wait(0.2f);
    EXPECT_THAT(host.sentLines(), ElementsAre("session_status [1]", "store_mood_backpack", "act_moods_backpack"));
}

TEST_F(LobbyLayerTest, TheHintShowsOnTheFirstThreeEntriesOnly) {
    std::vector<bool> shown;
    for (int entry = 0; entry < 4; ++entry) {
        enterLobby();
        shown.push_back(std::ranges::count(shownTexts(home()), std::string(kHint)) == 1);
    }
    EXPECT_THAT(shown, ElementsAre(true, true, true, false));
    // The counter stops at 3 and doesn't count the fourth entry. Setting it to 3 beforehand is
    // thus a way to enter the lobby without the hint.
    EXPECT_EQ(ToLobby.get(), 3);
}

TEST_F(LobbyLayerTest, TheTournamentTagCountsDownAndTurnsIntoTheRunningTag) {
    profile().setIsShowTournamentTag(true);
    // The first number is the start time. It lies 600 seconds after both the second number and the
    // fixture's clock, which gives "10:00".
    profile().setTournamentTag("1700000600 1700000000");
    enterLobby();
    ASSERT_TRUE(home().getTournamentTag());
    EXPECT_THAT(shownTexts(*home().getTournamentTag()), ElementsAre("即將開賽", "10:00"));

    post(SessionStatusDone);
    post(SessionStatusDone);
    EXPECT_EQ(countOf<Node>(*home().getTournamentTag()), 1) << "a refresh replaces the tag";
    // Compares by identity: the tag the page holds is attached to it exactly once after the two
    // refreshes.
    EXPECT_EQ(std::ranges::count_if(home().getChildren(),
                                    [&](const Ref<Node>& child) { return child == home().getTournamentTag(); }),
              1);

    pass(602);
    EXPECT_THAT(shownTexts(*home().getTournamentTag()), Contains("激戰中"));
    EXPECT_EQ(countOf<MessageNode>(*home().getTournamentTag()), 1);
}

TEST_F(LobbyLayerTest, AnyTournamentTagTextGivesOneTag) {
    enterLobby();
    profile().setIsShowTournamentTag(true);
    // The texts cover empty and non-numeric input, values beyond the integer range, nan and
    // infinity, and one or three numbers where two are usual.
    for (std::string_view text : {"", "abc", "1e300 0", "nan 0", "-1e300 1e300", "5 inf", "1700000600", "1 2 3"}) {
        profile().setTournamentTag(text);
        post(SessionStatusDone);
        ASSERT_TRUE(home().getTournamentTag()) << text;
        EXPECT_EQ(countOf<MessageNode>(*home().getTournamentTag()), 1) << text;
        // Runs past a full second, so that a countdown built from the text also has time to tick
        // before the next text replaces it.
        wait(1.1f);
    }
    profile().setIsShowTournamentTag(false);
    post(SessionStatusDone);
    EXPECT_FALSE(home().getTournamentTag());
}

TEST_F(LobbyLayerTest, TheFreeSlotTagComesWithItsTimesAndGoesWithoutThem) {
    enterLobby();
    Ref<Array> times = Array::create();
    // The third time is the end: it lies 125 seconds after the first and after the fixture's
    // clock, which reads as 00:02:05. Running 127 seconds then passes it by two.
    for (std::string_view time : {"1700000000", "1699999000", "1700000125"})
        times->items.emplace_back(Text::create(time));
    post(SlotFreeEvent, times);
    ASSERT_TRUE(home().getFreeSlotTag());
    EXPECT_THAT(shownTexts(*home().getFreeSlotTag()), ElementsAre("免費倒數", "00:02:05"));
    pass(127);
    EXPECT_FALSE(home().getFreeSlotTag()) << "the ended countdown takes its holder away";

    Ref<Array> ended = Array::create();
    // The end is again 125 above the first value, yet no tag appears, because 1125 lies far behind
    // the fixture's clock.
    for (std::string_view time : {"1000", "900", "1125"}) ended->items.emplace_back(Text::create(time));
    post(SlotFreeEvent, ended);
    EXPECT_FALSE(home().getFreeSlotTag()) << "an event that ended before the bubble was built leaves no tag";
}

TEST_F(LobbyLayerTest, TheBottomBubbleFollowsTheLevelAndTheCoupon) {
    struct Row {
        int level;
        double couponSeconds;
        bool coupon;
        bool greeting;
    };
    // The first two rows differ only in level, so level 4 is what lets the coupon bubble in. The
    // last two differ only in the seconds: 86,400 is one day and gives the coupon, 200,000 is over
    // two days and gives the greeting instead.
    for (const Row& row : {Row{3, 86'400, false, false}, Row{4, 86'400, true, false}, Row{4, 200'000, false, true}}) {
        Json::Value status;
        status["level"] = row.level;
        status["coupon_info"][0] = 1;
        status["coupon_info"][1] = 0;
        status["coupon_info"][2] = row.couponSeconds;
        readStatus(status);
        // Keeps the hint of the first three entries off the page, so it can't be mistaken for the
        // greeting. The count of MessageNode also relies on a coupon bubble not being one, as the
        // second row shows.
        ToLobby.set(3);
        enterLobby();
        EXPECT_EQ(countOf<MessageCouponNode>(home()), row.coupon ? 1 : 0) << row.level << " " << row.couponSeconds;
        EXPECT_EQ(countOf<MessageNode>(home()), row.greeting ? 1 : 0) << row.level << " " << row.couponSeconds;
    }
}

TEST_F(LobbyLayerTest, AnEventBubbleThatHasGoneIsNeverReachedAndABrokenPictureShowsNone) {
    enterLobby();
    Ref<LobbyEventParam> event = LobbyEventParam::create();
    event->setShow(1);
    event->setImageAbsolutePath(folder.write("event.png", "not a picture"));
    post(DownloadEventImageDone, event);
    EXPECT_FALSE(home().getEventMessage()) << "no bubble for a picture that cannot be opened";

    // The same event is posted again with a real picture, so the picture alone decides whether a
    // bubble appears.
    event->setImageAbsolutePath(folder.write("good.png", support::encodePng(support::filledBitmap(47, 47, {}))));
    post(DownloadEventImageDone, event);
    ASSERT_TRUE(home().getEventMessage());
    wait(6);
    EXPECT_FALSE(home().getEventMessage()) << "the page lets go of a bubble that has removed itself";
}

TEST_F(LobbyLayerTest, AnExchangeRefreshesTheProfileOrShowsTheRefusal) {
    enterLobby();
    // A text with the notification is the refusal and goes to an alert. Without a text the
    // exchange has succeeded, and the refresh stays pending until SessionStatusDone arrives.
    post(gpoint2gmoneyDone, "not enough points");
    EXPECT_THAT(platform.alerts, ElementsAre("not enough points"));
    EXPECT_FALSE(home().isRefreshPending());

    host.clear();
    post(gpoint2gmoneyDone);
    EXPECT_TRUE(home().isRefreshPending());
    EXPECT_THAT(host.sentLines(), ElementsAre("session_status [1]"));
    post(SessionStatusDone);
    EXPECT_FALSE(home().isRefreshPending());
}

TEST_F(LobbyLayerTest, OnlyTheStreakActionOpensTheStreakLadder) {
    enterLobby();
    int ladders = 0;
    listener.observe(ShowStepUp, [&ladders] { ++ladders; });
    // Neither another number nor the text "1" may count as the streak action; only the integer 1
    // opens the ladder.
    post(OpenAction, 2);
    postNamed(OpenAction.name, Text::create("1"));
    EXPECT_EQ(ladders, 0);
    post(OpenAction, 1);
    EXPECT_EQ(ladders, 1);
}

TEST_F(LobbyLayerTest, TheFirstBannerMovesTheTopRightRowDownAndLeavesTheInvitationUnderTheLogo) {
    enterLobby();
    // Taken in world coordinates, so a parent that moves is noticed even if the button's own
    // position stays the same.
    const Point invitation = home().getInvitationButton()->getWorldTransform().apply(Point{});
    GameGlobal::dataModal->lobbyInfo->processKeyValue(SocketKey::LobbyBanners, R"([["https://p/0", ""]])");
    const std::vector<support::HostCall> asked = host.callsTo("readFileFromHttpURL_");
    ASSERT_EQ(asked.size(), 1u);
    const std::string png = support::encodePng(support::filledBitmap(40, 40, {}));
    // Arguments 3 and 4 of the recorded call are handed back to finishRead, which ties these bytes
    // to the request the page made.
    downloads::finishRead(asked[0].longInteger(3), asked[0].longInteger(4), Bytes(png.begin(), png.end()));
    wait(1);
    EXPECT_FLOAT_EQ(home().getTopRow()->getPosition().y, -LobbySmallBanners::kBannerSize.height);
    EXPECT_EQ(home().getInvitationButton()->getWorldTransform().apply(Point{}), invitation);
}

TEST_F(LobbyLayerTest, HostileServerValuesReachTheHomePageWithoutHarm) {
    enterLobby();
    profile().setIsShowTournamentTag(true);
    for (const std::string& value : support::hostileValues()) {
        GameGlobal::dataModal->lobbyInfo->processKeyValue(SocketKey::LobbyMarquee, value);
        // The value goes in without escaping, so a quote or backslash in it can break the JSON
        // around it; the line before sends it bare.
        GameGlobal::dataModal->lobbyInfo->processKeyValue(SocketKey::LobbyMarquee,
                                                          R"({"msg":")" + value + R"(","R":1e99})");
        profile().setTournamentTag(value);
        post(SessionStatusDone);
        Ref<Array> times = Array::create();
        for (int item = 0; item < 3; ++item) times->items.emplace_back(Text::create(value));
        post(SlotFreeEvent, times);
        post(BannerImageDone);
        post(gpoint2gmoneyDone, value);
        // One frame for each value lets the page act on it before the next replaces it. The long
        // wait after the loop lets timers and bubbles run out.
        wait(support::kFrame);
    }
    wait(30);
    EXPECT_EQ(lobby->getPageCount(), 1u);
    EXPECT_EQ(countOf<MessageNode>(*home().getTournamentTag()), 1);
}

TEST_F(LobbyLayerTest, ABroadcastScrollsOnTheHomePagesTicker) {
    enterLobby();
    Ref<WinnerMarqueeParam> broadcast = WinnerMarqueeParam::create();
    // Only the text is set, so the ticker has to manage with the other fields as create() leaves
    // them.
    broadcast->text = "A big win at the high table";
    post(LobbyPattiCast, broadcast);
    wait(1);
    EXPECT_THAT(shownTexts(home()), Contains(broadcast->text));
}

}  // namespace
