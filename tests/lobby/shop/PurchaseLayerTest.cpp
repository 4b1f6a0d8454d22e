/*
 * Tests the purchase page, which shares the screen with a web view run by the host, and the panel
 * that turns points into coins. The engine rests while the web view has the screen and is woken
 * for a refresh, for the exchange tab and when another page covers this one. Status figures come
 * in as the server sends them and decide which tabs and offers are open. What the page asks of the
 * host is read back from the recorded messages.
 */
#include <gmock/gmock.h>

#include "core/bridge/HostMessage.h"
#include "core/data/shop/PurchaseData.h"
#include "core/toolbox/LoadingView.h"
#include "lobby/shop/PurchaseLayer.h"
#include "tests/lobby/shop/ShopFixture.h"

using namespace morvo;
using ::testing::ElementsAre;

namespace shop_test {
namespace {

/// The engine's pause under the web view starts 0.2 s after it is asked for; a refresh wakes it for 0.52 s.
constexpr float kSettle = 1;

class PurchaseLayerTest : public ShopTest {
protected:
    // The page is let go and the engine woken before the base class replaces the scene and waits a
    // frame, since a test may end with the engine at rest.
    void TearDown() override {
        page = nullptr;
        director().resume();
        ShopTest::TearDown();
    }

    // Adds the page to the scene directly, so viewDidAppear is called by hand. A page opened
    // earlier is not removed from the scene; the member just holds the newest.
    PurchaseLayer& openPage(std::string_view address = {}) {
        page = PurchaseLayer::createWithURL(address);
        scene().addChild(page);
        page->viewDidAppear();
        wait(kSettle);
        return *page;
    }

    std::vector<HostMessage> posted() const {
        std::vector<HostMessage> numbers;
        for (const support::PostedMessage& message : host.messages()) numbers.push_back(message.message);
        return numbers;
    }

    // Counts since the host was last cleared, so the number adds up over several pages in one
    // test.
    long sentHome() const { return std::ranges::count(posted(), HostMessage::GoHomePurchaseWebSide); }

    Ref<PurchaseLayer> page;
};

TEST_F(PurchaseLayerTest, TheEngineRestsUnderTheWebViewOnlyWhileItsHomeTabShows) {
    sessionStatus(20'000, 120);
    PurchaseLayer& shown = openPage();
    EXPECT_TRUE(director().isPaused());

    shown.tapMenuClick(PurchaseLayer::Tab::Exchange);
    EXPECT_FALSE(director().isPaused());
    post(SessionStatusDone);
    wait(kSettle);
    EXPECT_FALSE(director().isPaused()) << "the exchange panel needs the engine";

    shown.tapMenuClick(PurchaseLayer::Tab::Home);
    wait(kSettle);
    EXPECT_TRUE(director().isPaused());
    post(SessionStatusDone);
    // The wake comes with the event itself, so it is checked before any wait.
    EXPECT_FALSE(director().isPaused()) << "the new figures are drawn";
    wait(kSettle);
    EXPECT_TRUE(director().isPaused());

    // Another page covers this one: a refresh then leaves the engine running.
    shown.viewWillDisappear();
    EXPECT_FALSE(director().isPaused());
    post(SessionStatusDone);
    wait(kSettle);
    EXPECT_FALSE(director().isPaused());
    // The refresh that was waiting to put it to rest again is called off too.
    shown.viewDidAppear();
    wait(kSettle);
    post(SessionStatusDone);
    shown.viewWillDisappear();
    // One second outlasts the 0.52 s of the refresh and the 0.2 s before the pause, 0.72 s
    // together, so a pause still pending would show here.
    wait(kSettle);
    EXPECT_FALSE(director().isPaused());
}

TEST_F(PurchaseLayerTest, TheWebViewGoesHomeOncePerAccountAndVisitOfTheLobby) {
    // The visit is remembered outside the page object: the second page is new and still sends
    // nothing, until the old account name is reset.
    openPage();
    openPage();
    EXPECT_EQ(sentHome(), 1);
    PurchaseLayer::resetOldAccountName();
    openPage();
    EXPECT_EQ(sentHome(), 2);
    host.clear();
    // A page opened at an address: the first home tap forgets the address, the next goes home.
    PurchaseLayer& atAddress = openPage("https://pay.example/offer");
    const std::vector<support::PostedMessage> messages = host.messages();
    const auto loaded =
        std::ranges::find(messages, HostMessage::LoadPurchaseWebViewByURL, &support::PostedMessage::message);
    ASSERT_NE(loaded, messages.end());
    EXPECT_THAT(loaded->object, testing::VariantWith<std::string>("https://pay.example/offer"));
    atAddress.tapMenuClick(PurchaseLayer::Tab::Home);
    EXPECT_EQ(sentHome(), 0);
    atAddress.tapMenuClick(PurchaseLayer::Tab::Home);
    EXPECT_EQ(sentHome(), 1);
}

TEST_F(PurchaseLayerTest, TheWebViewLeavesTheTitleBarFreeInScreenPixels) {
    const engine::Size frame = director().getFrameSize();
    // A screen of 2.5 pixels to the point: the bar's 45 points are 112.5 pixels.
    director().setFrameSize({1280, 720});
    ASSERT_EQ(director().getPixelsPerPoint(), 2.5f);
    openPage();
    director().setFrameSize(frame);
    const std::vector<support::PostedMessage> messages = host.messages();
    const auto added = std::ranges::find(messages, HostMessage::AddPurchaseWebView, &support::PostedMessage::message);
    ASSERT_NE(added, messages.end());
    // The second of the four numbers is the space kept for the title bar, 45 * 2.5 = 112.5.
    EXPECT_THAT(added->object, testing::VariantWith<std::vector<float>>(ElementsAre(0, 112.5f, 0, 0)));
}

TEST_F(PurchaseLayerTest, TheExchangeTabNeedsPointsAndAnAccountInGoodStanding) {
    struct Row {
        int points;
        bool blackListed;
        bool exchange;
        std::string_view home;
    };
    for (const Row& row :
         {Row{120, false, true, "儲值首頁"}, Row{0, false, false, "儲值首頁"}, Row{120, true, false, "儲值"}}) {
        sessionStatus(20'000, row.points, row.blackListed);
        PurchaseLayer& shown = openPage();
        // Lack of points and a blacklisted account both hide the exchange tab, but the shorter
        // home title belongs to the blacklisted one. Its points stay visible, as they depend on
        // the number alone.
        EXPECT_EQ(shown.getExchangeTab()->isVisible(), row.exchange) << row.points << row.blackListed;
        EXPECT_THAT(shownTexts(*shown.getHomeTab()), testing::Contains(std::string(row.home)));
        EXPECT_EQ(shown.getPointLabel()->isVisible(), row.points > 0);
        EXPECT_EQ(shown.getPointIcon()->isVisible(), row.points > 0);
    }
    // Points spent elsewhere close an open exchange panel for the home tab.
    sessionStatus(20'000, 120);
    PurchaseLayer& shown = openPage();
    shown.tapMenuClick(PurchaseLayer::Tab::Exchange);
    sessionStatus(20'000, 0);
    EXPECT_EQ(shown.getCurrentTab(), PurchaseLayer::Tab::Home);
    EXPECT_FALSE(shown.getExchangePanel()->isVisible());
}

TEST_F(PurchaseLayerTest, TheExchangeOffersWhatThePointsBuyAndSendsTheChoice) {
    sessionStatus(20'000, 120);
    PurchaseLayer& shown = openPage();
    shown.tapMenuClick(PurchaseLayer::Tab::Exchange);
    PointToMoneyLayer& exchange = *shown.getExchangePanel();
    std::vector<bool> enabled;
    enabled.reserve(5);
    for (int option = 0; option < 5; ++option) enabled.push_back(exchange.getOption(option)->isEnabled());
    // 120 points reach the first three options. The third costs 100, as the line sent below shows,
    // and the last two are out of reach.
    EXPECT_THAT(enabled, ElementsAre(true, true, true, false, false));
    EXPECT_FALSE(exchange.getSendButton()->isEnabled());

    // The chosen option is switched off and the one chosen before comes back on, so a single
    // choice stands at a time.
    exchange.segmentMenuButtonClick(0);
    exchange.segmentMenuButtonClick(1);
    EXPECT_TRUE(exchange.getOption(0)->isEnabled());
    EXPECT_FALSE(exchange.getOption(1)->isEnabled());
    exchange.segmentMenuButtonClick(2);
    EXPECT_EQ(exchange.getCoinsLabel()->getTargetNumber(), 1'000'000);
    EXPECT_TRUE(exchange.getSendButton()->isEnabled());
    // Empties the record, so that the next take holds the exchange alone.
    takeSent();
    exchange.menuButtonClick();
    EXPECT_THAT(takeSent(), ElementsAre("gpoint2gmoney [100]"));

    // The figures after the exchange: 20'000 + 1'000'000 coins and 120 - 100 points. The new
    // status also drops the choice, which 20 points could not pay for again.
    sessionStatus(1'020'000, 20);
    EXPECT_EQ(exchange.getChosen(), PointToMoneyLayer::kNoChoice);
    EXPECT_EQ(exchange.getCoinsLabel()->getTargetNumber(), 0);
    EXPECT_TRUE(exchange.getOption(0)->isEnabled()) << "20 points buy the 9 alone";
    EXPECT_FALSE(exchange.getOption(1)->isEnabled());
}

}  // namespace
}  // namespace shop_test
