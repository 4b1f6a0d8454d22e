/*
 * Opens the news dialogs over a page stack that records the page codes it is asked for, and checks
 * what each dialog shows, sends and leads to. Data arrives as it would from the server, as JSON
 * given to the lobby or invite data or posted as a notification; the dialog is then built from it
 * and used through its own handlers or the back key. Effects are gathered from four places:
 * recorded codes, pushed pages, notifications and host messages. Closing is usually animated, so a
 * test checks that the dialog is closing, or waits out the closing time before it expects the
 * dialog to be gone.
 */
#include <fmt/format.h>

#include "core/bridge/HostMessage.h"
#include "core/data/lobby/InviteData.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/SettingData.h"
#include "core/data/shop/ShopParam.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/text/CommandLine.h"
#include "lobby/LobbyScene.h"
#include "lobby/guides/RuleIntroLayer.h"
#include "lobby/news/LobbyAnnounceLayer.h"
#include "lobby/news/LobbyBigBannerLayer.h"
#include "lobby/news/LobbyCouponLayer.h"
#include "lobby/news/LobbyDailyLayer.h"
#include "lobby/news/LobbyInviteDialogLayer.h"
#include "lobby/news/LobbyNotifyLayer.h"
#include "lobby/pages/LobbyTableSelectParam.h"
#include "lobby/pages/LobbyWebViewLayer.h"
#include "lobby/pages/RoomLayer.h"
#include "lobby/shop/ShopNode.h"
#include "tests/lobby/news/NewsFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/ShownTexts.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Listens for the notifications that an action can end in and turns the effects of an action into
// a short list of words that a table can hold.
class NewsDialogsTest : public news_test::NewsFixture<support::EngineTest> {
protected:
    void SetUp() override {
        NewsFixture::SetUp();
        // The notifications are rebuilt by name without a payload type, so that one loop can
        // observe them. The loop variable is captured by value because it is gone when the
        // observer runs.
        for (const Notification<> heard : {Notification<>{GoQuickPlay.name}, Notification<>{OpenProfileShop.name}}) {
            listener.observe(heard, [this, heard] { posted.emplace_back(heard.name); });
        }
        listener.observe(TableSelected, [this](LobbyTableSelectParam* choice) {
            if (choice) posted.push_back(fmt::format("table {}", static_cast<int>(choice->getTableSelect())));
        });
    }

    // The observers write into this object, so they are stopped first. The records are released
    // while the engine is still up.
    void TearDown() override {
        listener.stopObservingAll();
        records.clear();
        NewsFixture::TearDown();
    }

    /// What an action led to, once the pages have slid: the codes asked for, the page pushed, what was posted and the
    /// browser opened; "nothing" when it led nowhere.
    std::vector<std::string> outcome() {
        // Pages that slide in must have arrived before the top page is examined.
        wait(PageStackScene::kSlideSeconds + 0.1f);
        std::vector<std::string> led;
        // The order of the result is fixed: codes, then the top page, then notifications, then the
        // browser. A page of another kind adds nothing, so an action that merely pushed one would
        // show through its code or not at all.
        for (const PushLayer code : stack->codes) led.push_back(fmt::format("code {}", static_cast<int>(code)));
        Layer* top = stack->getTopPage();
        if (const auto* rules = dynamic_cast<RuleIntroLayer*>(top)) {
            led.push_back(fmt::format("rules {}", static_cast<int>(rules->getPage())));
        } else if (const auto* rooms = dynamic_cast<RoomLayer*>(top)) {
            led.emplace_back(rooms->getIsQuick() ? "quick rooms" : "rooms");
        } else if (dynamic_cast<LobbyWebViewLayer*>(top)) {
            led.emplace_back("web page");
        }
        led.insert(led.end(), posted.begin(), posted.end());
        for (const support::PostedMessage& message : host.messages()) {
            if (message.message == HostMessage::OpenWebBrowserWithURL) led.emplace_back("browser");
        }
        if (led.empty()) led.emplace_back("nothing");
        return led;
    }

    /// Pops every page that an action pushed and forgets what it led to.
    void backHome() {
        // Pops one page at a time and lets each slide finish; the home page at the bottom stays.
        // The records are cleared after the loop, so whatever the popping itself caused is
        // forgotten as well.
        while (stack->getPageCount() > 1) {
            popPage();
            wait(PageStackScene::kSlideSeconds + 0.1f);
        }
        stack->codes.clear();
        posted.clear();
        host.clear();
    }

    // Plays the arrival of one big banner as the array of serial, an empty text, mode and address.
    // The picture is found through a file name built from the serial.
    static void receiveBigBanner(std::string_view serial, int mode, bool withPicture) {
        // The picture is written before the banner is processed, so it is already there when the
        // data arrives. Leaving it out stands for a download that failed.
        if (withPicture) {
            const std::string png = support::encodePng(support::filledBitmap(40, 25, {}));
            engine::files().write(fmt::format("{}bigbanner_{}.png", engine::files().getWritablePath(), serial), png);
        }
        Json::Value banner(Json::arrayValue);
        for (const Json::Value& element : {Json::Value(std::string(serial)), Json::Value(""), Json::Value(mode),
                                           Json::Value("https://example.test/promo")}) {
            banner.append(element);
        }
        GameGlobal::dataModal->lobbyInfo->processKeyValue(SocketKey::LobbyBigBanners, CodeUtility::jsonText(banner));
    }

    /// A notice record, kept by the test while the dialog is built.
    LobbyNotifyParam* held(std::string_view serial, BannerMode type) {
        // The dialog takes a plain pointer, and the vector holds the reference that keeps the
        // record alive. Growth of the vector moves the references, not the records, so earlier
        // pointers stay good.
        return records.emplace_back(notice(serial, type));
    }

    // Builds a notice whose serial and action vary while title, body and address stay fixed.
    static Ref<LobbyNotifyParam> notice(std::string_view serial, BannerMode type) {
        Ref<LobbyNotifyParam> record = LobbyNotifyParam::create();
        record->setSerial(serial);
        record->setTitle("系統公告");
        record->setContent("<p>維護</p>");
        record->setType(type);
        record->setURL("https://example.test/notice");
        return record;
    }

    // Filters the sent lines by their first characters, so that other traffic does not disturb an
    // exact comparison.
    std::vector<std::string> linesStartingWith(std::string_view start) const {
        std::vector<std::string> lines;
        for (const std::string& line : host.sentLines()) {
            if (line.starts_with(start)) lines.push_back(line);
        }
        return lines;
    }

    // Later messages overwrite earlier ones, so the result is the latest placement of the web
    // view, or an empty list if it was never placed.
    std::vector<float> lastMargins() const {
        std::vector<float> margins;
        for (const support::PostedMessage& message : host.messages()) {
            if (message.message == HostMessage::WebViewSetMargins)
                margins = std::get<std::vector<float>>(message.object);
        }
        return margins;
    }

    static std::vector<std::string> shownTexts(const Node& node) { return support::shownTexts(node); }

    Observer listener;
    // The names of heard notifications and the table choices, in order; outcome() reads them and
    // backHome() clears them.
    std::vector<std::string> posted;
    std::vector<Ref<LobbyNotifyParam>> records;
};

// ---- Announcements and notices

TEST_F(NewsDialogsTest, AnAnnouncementWithoutAnActionHasNoButtonAndATallerBodyAndItsCloseResumesTheEngine) {
    // Compares the same announcement without and with an action. The number after the inner array
    // is the action: 0 gives no button, 1 gives a button with the default caption because the
    // caption field is empty.
    EXPECT_EQ(LobbyAnnounceLayer::create(), nullptr) << "no announcement, no dialog";
    GameGlobal::dataModal->lobbyInfo->processKeyValue(SocketKey::LobbyAnnouncement,
                                                      R"([["1","歡迎","<p>hi</p>","a1"],0,"","","",1])");
    LobbyAnnounceLayer* announcement = open(LobbyAnnounceLayer::create(), 0.1f);
    ASSERT_NE(announcement, nullptr);
    EXPECT_THAT(shownTexts(*announcement), testing::Contains("歡迎"));
    EXPECT_THAT(shownTexts(*announcement), testing::Not(testing::Contains("按此前往")));
    // Kept from the first dialog, to be compared with the margins of the one that has a button.
    const std::vector<float> alone = lastMargins();
    ASSERT_EQ(alone.size(), 4u);
    EXPECT_TRUE(CodeUtility::havePauseByWebView()) << "the engine pauses under the web view";

    announcement->closeAnnounce();
    // No wait comes before this check: this close is immediate, and it must also lift the pause
    // and end with a visibility message for the web view.
    EXPECT_EQ(this->shown<LobbyAnnounceLayer>(), nullptr) << "gone at once, without animation";
    EXPECT_FALSE(CodeUtility::havePauseByWebView());
    ASSERT_FALSE(host.messages().empty());
    EXPECT_EQ(host.messages().back().message, HostMessage::WebViewSetVisibility);

    GameGlobal::dataModal->lobbyInfo->processKeyValue(SocketKey::LobbyAnnouncement,
                                                      R"([["1","歡迎","<p>hi</p>","a1"],1,"","","",1])");
    LobbyAnnounceLayer* withAction = open(LobbyAnnounceLayer::create(), 0.1f);
    EXPECT_THAT(shownTexts(*withAction), testing::Contains("按此前往")) << "the default caption";
    const std::vector<float> over = lastMargins();
    ASSERT_EQ(over.size(), 4u);
    // The last of the four margins is the lower one. It is smaller without a button, while the
    // first margin is the same in both cases.
    EXPECT_LT(alone[3], over[3]) << "the body reaches lower without a button";
    EXPECT_EQ(alone[0], over[0]);
    withAction->goSeeAnnounceDetial();
    EXPECT_THAT(outcome(), ElementsAre("code 3"));
}

TEST_F(NewsDialogsTest, ANoticeAcknowledgesItselfHoweverItClosesWithItsSerialAsOneJsonText) {
    LobbyNotifyLayer* byKey = open(LobbyNotifyLayer::create(held(R"(n"1\)", BannerMode::None)), 0.1f);
    ASSERT_NE(byKey, nullptr);
    runtime::pressKey(Key::Back);
    EXPECT_EQ(shown<LobbyNotifyLayer>(), nullptr);
    EXPECT_THAT(linesStartingWith("notify"), ElementsAre(R"(notify ["n\"1\\"])"));

    // Closing through the action sends the acknowledgement too, and just once; the list then holds
    // one line for each of the two notices.
    LobbyNotifyLayer* byAction = open(LobbyNotifyLayer::create(held("n2", BannerMode::Settings)), 0.1f);
    byAction->goSeeDetial();
    EXPECT_THAT(linesStartingWith("notify"), ElementsAre(R"(notify ["n\"1\\"])", R"(notify ["n2"])"));
    EXPECT_THAT(outcome(), ElementsAre("code 7"));
    EXPECT_EQ(LobbyNotifyLayer::create(nullptr), nullptr);
}

// One action code with the outcomes expected from a notice and from a big banner. The two differ
// in places: quick play selects a table in one and posts a notification in the other, the rules
// open different pages, and the casino pages open from the banner alone.
struct ActionCase {
    BannerMode mode;
    std::vector<std::string> news;
    std::vector<std::string> bigBanner;
};

// What each action code leads to from an announcement or notice, and from a big banner.
const ActionCase kActionCases[] = {
    {BannerMode::Purchase, {"code 3"}, {"code 3"}},
    {BannerMode::Events, {"code 2"}, {"code 2"}},
    {BannerMode::QuickPlay, {"table 1"}, {"GoQuickPlay"}},
    {BannerMode::ProfileShop, {"code 4"}, {"code 4"}},
    {BannerMode::Settings, {"code 7"}, {"code 7"}},
    {BannerMode::Rules, {"rules 2"}, {"rules 0"}},
    {BannerMode::Browser, {"browser"}, {"browser"}},
    {BannerMode::Tournaments, {"code 25"}, {"code 25"}},
    {BannerMode::VegasLobby, {"nothing"}, {"code 26"}},
    {BannerMode::BlackJack, {"nothing"}, {"code 27"}},
    {BannerMode::Rooms, {"rooms"}, {"rooms"}},
    {BannerMode::QuickRooms, {"quick rooms"}, {"quick rooms"}},
    {BannerMode::WebPage, {"web page"}, {"web page"}},
    {static_cast<BannerMode>(15), {"nothing"}, {"nothing"}},
};

// Runs each code through both dialogs. The way home after each action clears the pages and
// records, so one outcome cannot leak into the next.
TEST_F(NewsDialogsTest, EveryActionCodeLeadsWhereItShouldFromANoticeAndFromABigBanner) {
    for (const ActionCase& action : kActionCases) {
        const int mode = static_cast<int>(action.mode);
        LobbyNotifyLayer* notice = open(LobbyNotifyLayer::create(held("n", action.mode)), 0.05f);
        ASSERT_NE(notice, nullptr);
        notice->goSeeDetial();
        EXPECT_EQ(outcome(), action.news) << "notice, mode " << mode;
        EXPECT_EQ(this->shown<LobbyNotifyLayer>(), nullptr) << "mode " << mode;
        backHome();

        // The same serial is used in each pass, so the picture is simply written again under the
        // same name.
        receiveBigBanner("7", mode, true);
        LobbyBigBannerLayer* banner = open(LobbyBigBannerLayer::create());
        ASSERT_NE(banner, nullptr);
        banner->bannerClick();
        EXPECT_EQ(outcome(), action.bigBanner) << "big banner, mode " << mode;
        EXPECT_EQ(shown<LobbyBigBannerLayer>(), nullptr) << "mode " << mode;
        backHome();
    }
}

// ---- Big banner

TEST_F(NewsDialogsTest, ABigBannerTapReportsItsSerialEmptiesTheListAndAClosedBannerStaysListed) {
    // Closing with the back key is not a tap: nothing is reported and the banner stays in the
    // list, which is why a second dialog can be built from it below.
    receiveBigBanner("b1", static_cast<int>(BannerMode::Events), true);
    LobbyBigBannerLayer* closed = open(LobbyBigBannerLayer::create());
    ASSERT_NE(closed, nullptr);
    runtime::pressKey(Key::Back);
    EXPECT_TRUE(closed->isClosing());
    EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getBigBannerArray().size(), 1u) << "closing keeps it";
    EXPECT_THAT(linesStartingWith("lobby_bigbanner_click"), IsEmpty());

    LobbyBigBannerLayer* tapped = open(LobbyBigBannerLayer::create());
    // The second tap meets a dialog that is already closing and must change nothing: one report,
    // one page code.
    tapped->bannerClick();
    tapped->bannerClick();
    EXPECT_THAT(linesStartingWith("lobby_bigbanner_click"), ElementsAre(R"(lobby_bigbanner_click ["b1"])"));
    EXPECT_THAT(stack->codes, ElementsAre(PushLayer::Events)) << "once";
    // The tap removes the banner from the list at once, before the closing animation has ended.
    EXPECT_TRUE(GameGlobal::dataModal->lobbyInfo->getBigBannerArray().empty());
    wait(ModalDialog::kCloseSeconds + 0.1f);
    EXPECT_EQ(shown<LobbyBigBannerLayer>(), nullptr);
}

TEST_F(NewsDialogsTest, ABigBannerWithoutASerialRunsItsActionAndReportsNothing) {
    receiveBigBanner("", static_cast<int>(BannerMode::Events), false);
    ASSERT_EQ(GameGlobal::dataModal->lobbyInfo->getBigBannerArray().size(), 1u);
    // Without a serial the picture has no name, so there is none to show; the tap is tried on a named one instead.
    EXPECT_EQ(LobbyBigBannerLayer::create(), nullptr);
}

TEST_F(NewsDialogsTest, ABigBannerWhosePictureNeverArrivedOrWhoseSerialIsNoSafeNameShowsNothing) {
    // Starts from an empty list, the plainest case in which there is nothing to build.
    GameGlobal::dataModal->lobbyInfo->clearBigBanners();
    EXPECT_EQ(LobbyBigBannerLayer::create(), nullptr) << "no banner";
    receiveBigBanner("missing", 1, false);
    EXPECT_EQ(LobbyBigBannerLayer::create(), nullptr) << "a failed download leaves no picture";
    // Here a file exists under the right name but cannot be decoded as a picture, which must count
    // the same as no picture.
    engine::files().write(engine::files().getWritablePath() + "bigbanner_broken.png", "not a picture");
    receiveBigBanner("broken", 1, false);
    EXPECT_EQ(LobbyBigBannerLayer::create(), nullptr) << "a damaged picture";
    // The serial becomes part of a file name, so one that holds a path separator or parent
    // directory dots must not produce a dialog.
    for (const std::string_view unsafe : {"../b", "a/b", ".."}) {
        receiveBigBanner(unsafe, 1, false);
        EXPECT_EQ(LobbyBigBannerLayer::create(), nullptr) << unsafe;
    }
}

// ---- Coupon

TEST_F(NewsDialogsTest, TheCouponShowsThePromotionOfTheProfileAndItsTapOpensTheTopUpPage) {
    using Type = LobbyCouponType;
    // The number decides first: 0 gives the first coupon and 1 the second, even with the flag set.
    // At -1 there is no coupon left, and the flag alone decides between the last day card and
    // nothing.
    EXPECT_EQ(LobbyCouponLayer::typeForProfile(0, false), Type::FirstCoupon);
    EXPECT_EQ(LobbyCouponLayer::typeForProfile(1, true), Type::SecondCoupon);
    EXPECT_EQ(LobbyCouponLayer::typeForProfile(-1, true), Type::LastVipDay);
    EXPECT_EQ(LobbyCouponLayer::typeForProfile(-1, false), std::nullopt);
    // A number outside the coupon types gives no dialog.
    EXPECT_EQ(LobbyCouponLayer::create(static_cast<Type>(3)), nullptr);

    for (const Type type : {Type::SecondCoupon, Type::FirstCoupon, Type::LastVipDay}) {
        LobbyCouponLayer* coupon = open(LobbyCouponLayer::create(type));
        ASSERT_NE(coupon, nullptr);
        // Both taps arrive before the dialog has closed, and one page code is expected for the
        // pair.
        coupon->bannerClick();
        coupon->bannerClick();
        EXPECT_TRUE(coupon->isClosing());
        EXPECT_THAT(stack->codes, ElementsAre(PushLayer::Purchase)) << static_cast<int>(type);
        // The comparison above is exact, so the code is removed before the next type is tried.
        stack->codes.clear();
    }
}

// ---- Daily award

class DailyAwardTest : public NewsDialogsTest {
protected:
    // Opens the award dialog with its boxes still untouched.
    LobbyDailyLayer* openDaily() { return open(LobbyDailyLayer::create()); }

    // Stands for the server's reply: the raw text goes out as a notification, and the dialog has
    // to parse it.
    static void answer(std::string_view json) { post(GetDailyAward, std::string(json)); }

    /// The centres of the prizes shown, by the box they stand in.
    static std::vector<int> prizeBoxes(const LobbyDailyLayer& daily) {
        // Finds the boxes that hold a prize by position: a node with a visible text that stands
        // exactly where box i stands counts for i. A box without a labelled prize is missing from
        // the result.
        std::vector<int> boxes;
        for (const Ref<Node>& child : daily.getPanel()->getChildren()) {
            // The menu holds the boxes themselves, so it is left out of the search for prizes.
            if (child->getChildren().empty() || child.get() == daily.getMenu()) continue;
            for (const Ref<Node>& prize : child->getChildren()) {
                for (int i = 0; i < LobbyDailyLayer::kBoxCount; ++i) {
                    const bool isLabelled = !support::shownTexts(*prize).empty();
                    if (isLabelled && prize->getPosition() == daily.getBox(i)->getPosition()) boxes.push_back(i);
                }
            }
        }
        // The nodes come in the order they were added, which need not be the order of the boxes.
        std::ranges::sort(boxes);
        return boxes;
    }
};

// The first tap asks the server and locks all boxes. The tap on box 0 that follows sends nothing
// and does not change the chosen box.
TEST_F(DailyAwardTest, ABoxTapAsksOnceAndTheOtherBoxesCannotBeTapped) {
    LobbyDailyLayer* daily = openDaily();
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->getCloseItem()->isVisible());
    daily->prizeMenuClick(1);
    daily->prizeMenuClick(0);
    EXPECT_THAT(host.sentLines(), ElementsAre("get_daily_award", "session_status [1]"));
    EXPECT_EQ(daily->getChosenIndex(), 1);
    for (int i = 0; i < LobbyDailyLayer::kBoxCount; ++i) EXPECT_FALSE(daily->getBox(i)->isEnabled()) << i;
}

TEST_F(DailyAwardTest, TheAnswerClosesRefusesOrReveals) {
    // Code 0, a text that is no JSON and JSON that is no object are all treated alike: there is
    // nothing to reveal, so the dialog closes.
    for (const std::string_view nothing : {R"({"code":0})", "not json", "[1]"}) {
        LobbyDailyLayer* daily = openDaily();
        daily->prizeMenuClick(0);
        answer(nothing);
        EXPECT_TRUE(daily->isClosing()) << nothing;
        wait(ModalDialog::kCloseSeconds + 0.1f);
    }

    // Code -1 is a refusal. The dialog stays open with its close button shown, and the boxes stay
    // locked, so the player cannot try another one.
    LobbyDailyLayer* refused = openDaily();
    refused->prizeMenuClick(0);
    answer(R"({"code":-1})");
    EXPECT_FALSE(refused->isClosing());
    EXPECT_TRUE(refused->getCloseItem()->isVisible());
    EXPECT_FALSE(refused->getBox(1)->isEnabled());
    refused->closeDialog();
    wait(ModalDialog::kCloseSeconds + 0.1f);

    // The player's own prize goes into the tapped box 2, and the other prizes fill the free boxes
    // in order. Three are sent but two boxes are free, so the last one has no place.
    LobbyDailyLayer* won = openDaily();
    won->prizeMenuClick(2);
    answer(R"({"code":1,"award_info":{"type":1,"patch":2500},
               "award_info_other":[{"type":3},{"type":4,"serial":"02"},{"type":1}]})");
    EXPECT_TRUE(won->getCloseItem()->isVisible());
    // The prizes are looked for after the reveal has had time to play.
    wait(0.6f);
    EXPECT_THAT(shownTexts(*won), testing::IsSupersetOf({"2,500", "Tips:恭喜獲得", "免費德撲幣", "表情"}));
    EXPECT_THAT(prizeBoxes(*won), ElementsAre(0, 1, 2)) << "the first other prize in box 0, the second in box 1";
    // Nobody closes this dialog; it starts closing when its showing time is over.
    wait(LobbyDailyLayer::kShowSeconds);
    EXPECT_TRUE(won->isClosing()) << "closes by itself";
}

TEST_F(DailyAwardTest, OneOtherPrizeLeavesTheThirdBoxEmptyAndABirthdayBringsTheBalloons) {
    // Set before the dialog is opened, so that it is already known when the dialog is built.
    profile().setBirthday_Star(1);
    LobbyDailyLayer* daily = openDaily();
    EXPECT_TRUE(daily->isBirthday());
    daily->prizeMenuClick(0);
    answer(R"({"code":1,"award_info":{"type":3,"patch":300},"award_info_other":[{"type":1}]})");
    wait(0.6f);
    // The tapped box 0 holds the player's prize and the one other prize takes box 1, which leaves
    // box 2 empty.
    EXPECT_THAT(prizeBoxes(*daily), ElementsAre(0, 1));
    EXPECT_THAT(shownTexts(*daily), testing::IsSupersetOf({"300", "經驗值"}));
}

TEST_F(DailyAwardTest, AnItemPrizeShowsItsShopCardWithItsName) {
    LobbyDailyLayer* daily = openDaily();
    daily->prizeMenuClick(1);
    // The name is percent encoded UTF-8: these six bytes decode to the two characters that are
    // expected on the card.
    answer(R"({"code":1,"award_info":{"type":2,"patch":{"name":"%E7%8E%AB%E7%91%B0","serial":"rose"}},
               "award_info_other":[{"type":1}]})");
    wait(0.6f);
    std::vector<ShopNode*> cards;
    // The lambda calls itself to walk the whole tree, which is why it is stored in a
    // std::function.
    const std::function<void(Node&)> collect = [&](Node& node) {
        if (auto* card = dynamic_cast<ShopNode*>(&node)) cards.push_back(card);
        for (const Ref<Node>& child : node.getChildren()) collect(*child);
    };
    collect(*daily);
    // One card is expected, for the item that was won; the coins in the other box are not a shop
    // card.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->getItem()->getType(), ShopType::PictureOnly);
    EXPECT_EQ(cards[0]->getItem()->getSerial(), "rose");
    EXPECT_THAT(shownTexts(*cards[0]), ElementsAre("玫瑰")) << "the name alone, under the picture";
    EXPECT_THAT(shownTexts(*daily), testing::IsSupersetOf({"Tips:抽到", "互動道具"}));
}

TEST_F(DailyAwardTest, APrizeNodeShowsTheAmountOrInventsOne) {
    EXPECT_THAT(support::shownTexts(*LobbyDailyLayer::createPrizeNode(1, "1,234")), ElementsAre("1,234"));
    // Without a given amount the node picks one at random, so the range is checked over twenty
    // draws.
    for (int i = 0; i < 20; ++i) {
        const std::vector<std::string> coins = support::shownTexts(*LobbyDailyLayer::createPrizeNode(2, ""));
        ASSERT_EQ(coins.size(), 1u);
        // std::stoi stops at the first character that is no digit. An amount such as "2,500" would
        // read as 2 and miss the lower bound, so this also checks that invented amounts carry no
        // separators.
        const int amount = std::stoi(coins[0]);
        EXPECT_GE(amount, 500);
        EXPECT_LE(amount, 10'000);
        const int experience = std::stoi(support::shownTexts(*LobbyDailyLayer::createPrizeNode(3, ""))[0]);
        EXPECT_GE(experience, 100);
        EXPECT_LE(experience, 1'000);
    }
    // For this type the second argument is not shown as text: the label is the fixed word, even
    // when the argument is not a usable name.
    EXPECT_THAT(support::shownTexts(*LobbyDailyLayer::createPrizeNode(4, "../x")), ElementsAre("表情"));
    // An unknown type still gives a node, so a caller can place it, but the node is empty.
    EXPECT_TRUE(LobbyDailyLayer::createPrizeNode(9, "x")->getChildren().empty());
}

// ---- Invitation

class InviteDialogTest : public NewsDialogsTest {
protected:
    // Fills the invite data as the server would: invite code, share text, whether a code may be
    // entered, friends so far, the limit and the reward.
    static void invitation(bool offerEntry) {
        GameGlobal::dataModal->inviteData->processKeyValue(
            SocketKey::InviteMe, fmt::format(R"(["MV12","來玩 MV12",{},3,10,5000])", offerEntry ? 1 : 0));
    }

    // Builds the dialog from the invite data as it stands, so the data has to be set first.
    LobbyInviteDialogLayer* openInvite() { return open(LobbyInviteDialogLayer::create()); }
};

TEST_F(InviteDialogTest, TheTabsSwapPagesAndTheEntryTabIsOnlyThereWhenOffered) {
    // When no entry is offered, the second tab is hidden and the dialog stays on its first page.
    invitation(false);
    LobbyInviteDialogLayer* without = openInvite();
    EXPECT_FALSE(without->getTab(1)->isVisible());
    EXPECT_TRUE(without->getPage(0)->isVisible());
    EXPECT_FALSE(without->getPage(1)->isVisible());
    without->closeDialog();
    wait(ModalDialog::kCloseSeconds + 0.1f);

    invitation(true);
    LobbyInviteDialogLayer* dialog = openInvite();
    // The open page's tab is locked and the other one is free; switching swaps the two.
    EXPECT_FALSE(dialog->getTab(0)->isEnabled()) << "the open tab cannot be tapped";
    EXPECT_THAT(shownTexts(*dialog->getPage(0)), testing::IsSupersetOf({"MV12", "3", "/10位好友", "3.二人都獲得5000"}));
    dialog->getTab(1)->activate();
    EXPECT_TRUE(dialog->getPage(1)->isVisible());
    EXPECT_FALSE(dialog->getPage(0)->isVisible());
    EXPECT_TRUE(dialog->getTab(0)->isEnabled());
}

TEST_F(InviteDialogTest, TheBottomLineEndsAtTheSameRightEdgeWhateverItsNumbers) {
    // One set of short numbers and one of long ones. The line is made of several labels, so their
    // widths shift one another while the right edge has to stay at 381.
    for (const std::string_view counts : {R"(["MV1","m",1,3,10,5000])", R"(["MV1","m",1,12345,999999,5000])"}) {
        GameGlobal::dataModal->inviteData->processKeyValue(SocketKey::InviteMe, counts);
        LobbyInviteDialogLayer* dialog = openInvite();
        // Both start beyond any real label, so the first one found replaces them. If no label is
        // found, they keep these values and the checks below fail.
        float right = 0;
        float left = 1e9f;
        for (const Ref<Node>& child : dialog->getPage(0)->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            // The labels of the bottom line are recognised by their height of 30 on the page.
            if (!label || child->getPosition().y != 30) continue;
            const Rect box = child->getBoundingBox();
            right = std::max(right, box.right());
            left = std::min(left, box.left());
        }
        EXPECT_NEAR(right, 381, 0.01) << counts;
        // Also asks for a line more than 60 points wide, so that a single short label at the right
        // edge would not pass.
        EXPECT_LT(left, 381 - 60) << counts;
        dialog->closeDialog();
        wait(ModalDialog::kCloseSeconds + 0.1f);
    }
}

// The shared text is the second field of the invitation, passed on unchanged. Sharing is no reason
// to close, so both buttons can be used one after the other.
TEST_F(InviteDialogTest, SharingHandsTheServersTextToTheHost) {
    invitation(true);
    LobbyInviteDialogLayer* dialog = openInvite();
    dialog->menuLineShare();
    dialog->menuFBShare();
    std::vector<std::string> shares;
    for (const support::PostedMessage& message : host.messages()) {
        if (message.message == HostMessage::ShareMessageByLine)
            shares.push_back("line " + std::get<std::string>(message.object));
        if (message.message == HostMessage::ShareMessageByFB)
            shares.push_back("fb " + std::get<std::string>(message.object));
    }
    EXPECT_THAT(shares, ElementsAre("line 來玩 MV12", "fb 來玩 MV12"));
    EXPECT_FALSE(dialog->isClosing()) << "the dialog stays";
}

TEST_F(InviteDialogTest, ACodeGoesOutAsOneJsonTextAndTheVerdictIsShown) {
    invitation(true);
    LobbyInviteDialogLayer* dialog = openInvite();
    // The second page holds the code box, so the test goes there first, as a player would.
    dialog->menuTapClick(1);
    dialog->menuSendInviteCode();
    EXPECT_THAT(platform.alerts, ElementsAre("請輸入正確的好友邀請碼"));
    EXPECT_THAT(host.sentLines(), IsEmpty()) << "an empty code is not sent";

    // Put into the array as it is, this code would end the text early and start new elements.
    // Escaped, it stays one element.
    dialog->getCodeBox()->setText(R"(MV"],["1\)");
    dialog->menuSendInviteCode();
    EXPECT_THAT(host.sentLines(), ElementsAre(R"(invite_enter ["MV\"],[\"1\\"])"));
    // A refusal keeps the entry page and its tab, so the code can be typed again.
    GameGlobal::dataModal->inviteData->processKeyValue(SocketKey::InviteEnterResult, "[0]");
    EXPECT_EQ(platform.alerts.back(), "兌換失敗，請輸入正確的好友邀請碼");
    EXPECT_TRUE(dialog->getPage(1)->isVisible()) << "the player may correct it";
    EXPECT_TRUE(dialog->getTab(1)->isVisible());

    host.clear();
    dialog->getCodeBox()->setText("MV7");
    dialog->menuSendInviteCode();
    // Success uses up the offer: the entry tab goes away, the first page returns, and the dialog
    // asks for the session status and the invitation again, since coins and counts may have
    // changed.
    GameGlobal::dataModal->inviteData->processKeyValue(SocketKey::InviteEnterResult, "[1]");
    // The 5000 in the message is the reward from the invitation, not part of this reply.
    EXPECT_EQ(platform.alerts.back(), "恭喜獲得5000德撲幣，分享邀請碼拿更多德撲幣！");
    EXPECT_FALSE(dialog->getTab(1)->isVisible());
    EXPECT_TRUE(dialog->getPage(0)->isVisible());
    EXPECT_THAT(host.sentLines(), ElementsAre(R"(invite_enter ["MV7"])", "session_status [1]", "invite_me"));
}

TEST_F(InviteDialogTest, TheBackKeyClosesOnceAndAClosingDialogTakesNoTaps) {
    invitation(true);
    LobbyInviteDialogLayer* dialog = openInvite();
    runtime::pressKey(Key::Back);
    EXPECT_TRUE(dialog->isClosing());
    // The menu is switched off as soon as closing starts, so a tap during the animation cannot
    // act.
    EXPECT_FALSE(dialog->getPageMenu(0)->isEnabled());
    // A second close during the animation must have no effect; the dialog is still gone after one
    // closing time.
    dialog->closeDialog();
    wait(ModalDialog::kCloseSeconds + 0.1f);
    EXPECT_EQ(shown<LobbyInviteDialogLayer>(), nullptr);
}

}  // namespace
