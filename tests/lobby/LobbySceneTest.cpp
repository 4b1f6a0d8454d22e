/*
 * Drives a live lobby scene on the started engine and checks what comes out of it: lines and
 * messages recorded by the host, platform events and alerts, notifications, requested dialogs and
 * the number of stacked pages. A typical test enters the lobby, sets the profile through session
 * JSON, then posts a notification or calls the scene and waits for slides or timers to finish. The
 * host's record grows from the moment of entry, so a test that compares sent lines exactly clears
 * it first, while others look for one line among many. The link parser is tested as a plain
 * function, without the engine.
 */
#include <json/json.h>

#include "core/app/SceneTag.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/Entries.h"
#include "core/bridge/GetHost.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameDataNotifications.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/WebViewLink.h"
#include "lobby/shop/PurchaseLayer.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/support/HostileValues.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Adds to the lobby fixture a record of the dialogs asked for, so a refusal can be checked by its
// type and text without looking for the box on screen.
class LobbySceneTest : public lobby_test::LobbyTest {
protected:
    // The base set-up starts the engine and the data model, so it runs before the observer is
    // added. The observer is in place before a test enters the lobby and therefore also hears
    // requests made during entry; the base tear-down stops it.
    void SetUp() override {
        LobbyTest::SetUp();
        listener.observe(ShowLobbyDialog, [this](LobbyDialogParam* param) {
            // The notification can carry a null payload, as the message box test posts one; such a
            // post is not recorded.
            if (param)
                dialogs.push_back(
                    fmt::format("{} {}", static_cast<int>(param->getDialogType()), param->getDialogString()));
        });
    }

    // Sets the player's coins and the quick play minimum by way of the session status reader. A
    // call without a minimum sends 0 rather than leaving the key out.
    static void coins(Money coins, Money minimum = 0) {
        Json::Value status;
        // The braces make the compiler refuse a narrowing conversion, so a large amount cannot be
        // cut silently on its way into the JSON.
        status["tmoney"] = Json::Int64{coins};
        status["set_can_sit_min_tmoney"]["normal"] = Json::Int64{minimum};
        profile().readSessionProfile(status);
    }

    // Collects the addresses in the order they were posted. std::get throws if such a message
    // carries something other than a string, which fails the test.
    std::vector<std::string> browserOpenings() const {
        std::vector<std::string> addresses;
        for (const support::PostedMessage& posted : host.messages()) {
            if (posted.message == HostMessage::OpenWebBrowserWithURL)
                addresses.push_back(std::get<std::string>(posted.object));
        }
        return addresses;
    }

    // Requests in order of arrival, each as the dialog type's number and its text, for example "3
    // 5,000".
    std::vector<std::string> dialogs;
};

// The tag of the scene being left decides what is sent: coming from Login ends with "!EXTRA",
// while coming from Game or Bonus also asks for the session status.
TEST_F(LobbySceneTest, EnteringSendsItsStartLinesAndAfterATableTheSessionStatus) {
    struct Row {
        int leaving;
        std::vector<std::string> sent;
    };
    for (const Row& row : {Row{static_cast<int>(SceneTag::Login), {"!EXTRA"}},
                           Row{static_cast<int>(SceneTag::Game), {"!EXTRA", "session_status [1]"}},
                           Row{static_cast<int>(SceneTag::Bonus), {"!EXTRA", "session_status [1]"}}}) {
        // Entering uses up the remembered page and sets it back to 0, so it has to be set again
        // for each row.
        GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(3);
        host.clear();
        enterLobby(row.leaving);
        const std::vector<std::string> lines = host.sentLines();
        EXPECT_THAT(lines, testing::Contains("lobby_banner")) << "the lobby's feeds start first";
        // The number of feed lines before "!EXTRA" does not matter here; from that line to the end
        // the match is exact. If the line is missing, the range is empty and the comparison fails.
        const auto extra = std::ranges::find(lines, "!EXTRA");
        EXPECT_THAT(std::vector(extra, lines.end()), testing::ElementsAreArray(row.sent)) << row.leaving;
        EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage(), 0);
        EXPECT_EQ(lobby->getHomePage()->getTag(), LobbyLayer::kTag);
        wait(1);
        EXPECT_NE(dynamic_cast<PurchaseLayer*>(lobby->getTopPage()), nullptr) << "the top-up page is open again";
    }
    EXPECT_TRUE(LoginToLobby.get());
    EXPECT_THAT(platform.events, testing::IsSupersetOf({"user_info", "lobby"}));
}

// The trial mark has a short life: entering with a verify flag of 6 sets it, and the first ToGame
// reports the play events and clears it again.
TEST_F(LobbySceneTest, TheFirstEntryOfATrialAccountMarksItsFirstTrial) {
    Json::Value status;
    status["verifying"] = 6;
    profile().readSessionProfile(status);
    ASSERT_EQ(profile().getVerifyFlag2(), 6);
    enterLobby();
    EXPECT_TRUE(profile().getIsFirstTrial());
    post(ToGame);
    EXPECT_THAT(platform.events, testing::IsSupersetOf({"lobbyplay", "lobbyquickplay"}));
    EXPECT_FALSE(profile().getIsFirstTrial());
}

// The comparison is strict. With a minimum of 5,000, a player holding exactly 5,000 gets the
// dialog and one holding 5,001 may play.
TEST_F(LobbySceneTest, QuickPlayNeedsMoreCoinsThanTheMinimum) {
    enterLobby();
    coins(5'000, 5'000);
    post(GoQuickPlay);
    EXPECT_THAT(dialogs, ElementsAre("3 5,000"));

    // Drops the lines sent on entry and during the refused try, so that the exact list below holds
    // the four allowed plays alone.
    host.clear();
    coins(5'001, 5'000);
    GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(1);
    post(GoQuickPlay);
    post(GoQuickPlay, Text::create("200"));
    post(GoQuickPlay_quick, Text::create("400"));
    // A payload that is not a text adds no argument, so the line goes out bare, just as it does
    // without a payload.
    post(GoQuickPlay_quick, Number::create(1));
    EXPECT_THAT(host.sentLines(),
                ElementsAre("quickJoin_casualP", "quickJoin_casualP 200", "quickJoin_fastP 400", "quickJoin_fastP"));
    EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage(), 0);
    EXPECT_EQ(dialogs.size(), 1u);
}

// Posts one real request and one null request and expects a single box, which shows that the null
// one builds nothing.
TEST_F(LobbySceneTest, TheMessageBoxStandsOverTheHomePage) {
    enterLobby();
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::Notice, "hello"));
    post(ShowLobbyDialog, nullptr);
    const std::vector<Ref<Node>>& children = lobby->getHomePage()->getChildren();
    ASSERT_EQ(std::count_if(children.begin(), children.end(),
                            [](const Ref<Node>& child) { return dynamic_cast<LobbyDialogLayer*>(child.get()); }),
              1);
    // The box is the last child of the home page, and its origin must land on the visible origin
    // in world space, wherever its parent stands.
    const Node& box = *children.back();
    EXPECT_EQ(box.getZOrder(), LobbyDialogLayer::kZOrder);
    EXPECT_EQ(box.convertToWorldSpace({}), visibleOrigin());
}

// Unlike quick play, this limit is inclusive: 9,999 coins are refused for both casino pages, and
// exactly 10,000 open the hub.
TEST_F(LobbySceneTest, TheCasinoWantsTenThousandCoins) {
    enterLobby();
    coins(9'999);
    lobby->pushToLayerByFlag(PushLayer::VegasLobby, false, true);
    lobby->pushToLayerByFlag(PushLayer::BlackJack, false, true);
    EXPECT_THAT(dialogs, ElementsAre("7 1萬", "7 1萬"));
    coins(10'000);
    lobby->pushToLayerByFlag(PushLayer::VegasLobby, false, true);
    EXPECT_EQ(dialogs.size(), 2u);
    // The page is counted after the slide has had time to end.
    wait(0.4f);
    EXPECT_EQ(lobby->getPageCount(), 2u) << "the casino hub slid in";
}

// With the home page alone on the stack, a pop of one or two pages or a push of a null layer must
// not even start a slide. A slide begun without a page to move would leave the scene busy.
TEST_F(LobbySceneTest, ThePopsChangeNothingWithoutPagesAboveTheHomePage) {
    enterLobby();
    for (PushLayer code : {PushLayer::Pop, PushLayer::PopTwo}) {
        lobby->pushToLayerByFlag(code, false, true);
        EXPECT_TRUE(lobby->isSlideIdle()) << static_cast<int>(code);
        EXPECT_EQ(lobby->getPageCount(), 1u);
    }
    lobby->pushToLayerByLayer(nullptr, false, true);
    EXPECT_TRUE(lobby->isSlideIdle());

    // This code is passed on as a notification instead of a page push, so the listener must be
    // added before the call.
    listen(OpenProfileShop);
    lobby->pushToLayerByFlag(PushLayer::ProfileShop, false, true);
    EXPECT_THAT(heard, ElementsAre("NotifyOpenProfileShop"));
}

// The first key press comes 0.1 s into the slide and is ignored. After 0.3 s more the slide is
// over and the same key pops the page; on the home page it does nothing.
TEST_F(LobbySceneTest, TheBackKeyPopsTheTopPageButNotDuringASlide) {
    enterLobby();
    lobby->pushToLayerByLayer(Layer::create(), false, true);
    runtime::pressKey(Key::Back);
    wait(0.1f);
    EXPECT_EQ(lobby->getPageCount(), 2u) << "the back key waits for the slide";
    wait(0.3f);
    runtime::pressKey(Key::Back);
    wait(0.4f);
    EXPECT_EQ(lobby->getPageCount(), 1u);
    runtime::pressKey(Key::Back);
    wait(0.4f);
    EXPECT_EQ(lobby->getPageCount(), 1u);
}

TEST_F(LobbySceneTest, ABoxOverAnotherPageStandsOnThatPageAndClosesBeforeThePagePops) {
    enterLobby();
    Ref<Layer> page = Layer::create();
    lobby->pushToLayerByLayer(page, false, false);
    wait(2 * support::kFrame);
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::StandUp, ""));
    // The stack wraps the page in a container, and the box becomes the page's sibling there. The
    // pointer is not owned, so it is read before the page is popped.
    const Node* container = page->getParent();
    ASSERT_EQ(container->getChildren().size(), 2u);
    // The box takes the first key press and needs a moment to close. The second press then reaches
    // the page.
    runtime::pressKey(Key::Back);
    EXPECT_EQ(lobby->getPageCount(), 2u) << "the box had the back key";
    wait(0.3f);
    EXPECT_EQ(container->getChildren().size(), 1u);
    runtime::pressKey(Key::Back);
    wait(0.4f);
    EXPECT_EQ(lobby->getPageCount(), 1u);
}

// Five characters of prefix are skipped, then comes the code, then "&urlLink=" and the address:
// "abcde13&urlLink=u" gives 13 and "u". A code that is no number reads as 0, but a missing marker,
// or one that starts inside the prefix, gives no link at all.
TEST(WebViewLink, ReadsTheCodeAndTheAddressAfterTheHostsPrefix) {
    struct Row {
        std::string_view text;
        std::optional<int> code;
        std::string_view url;
    };
    for (const Row& row :
         {Row{"abcde13&urlLink=https://example.org/a?b=1", 13, "https://example.org/a?b=1"},
          Row{"abcde7&urlLink=", 7, ""}, Row{"abcdeX&urlLink=u", 0, "u"}, Row{"abcde13", std::nullopt, ""},
          Row{"abc", std::nullopt, ""}, Row{"", std::nullopt, ""}, Row{"&urlLink=9", std::nullopt, ""}}) {
        const std::optional<WebViewLink> link = parseWebViewAction(row.text);
        // Stops the test on a mismatch, so that below a parsed link implies an expected code to
        // compare with.
        ASSERT_EQ(link.has_value(), row.code.has_value()) << row.text;
        if (!link) continue;
        EXPECT_EQ(link->code, *row.code) << row.text;
        EXPECT_EQ(link->url, row.url) << row.text;
    }
}

// With 100 coins and a minimum of 0, quick play is allowed while the casino, which wants 10,000,
// answers with its dialog. A browser link without an address, an unknown code and a text that is
// too short lead nowhere.
TEST_F(LobbySceneTest, WebViewLinksRunTheirBannerMode) {
    enterLobby();
    listen(GoQuickPlay);
    listen(OpenProfileShop);
    coins(100);
    post(WebViewAction, "abcde7&urlLink=https://example.org");
    post(WebViewAction, "abcde7&urlLink=");
    post(WebViewAction, "abcde3&urlLink=");
    post(WebViewAction, "abcde4&urlLink=");
    post(WebViewAction, "abcde9&urlLink=");
    post(WebViewAction, "abcde99&urlLink=x");
    post(WebViewAction, "ab");
    EXPECT_THAT(browserOpenings(), ElementsAre("https://example.org"));
    EXPECT_THAT(heard, ElementsAre("GoQuickPlay", "NotifyOpenProfileShop"));
    EXPECT_THAT(host.sentLines(), testing::Contains("quickJoin_casualP"));
    EXPECT_THAT(dialogs, ElementsAre("7 1萬")) << "the casino wants more coins";
}

// Each value is tried as a whole link, as both parts of a well-formed link, and as the name of a
// connection event.
TEST_F(LobbySceneTest, HostileLinksAndConnectionEventsChangeNothing) {
    enterLobby();
    for (const std::string& value : support::hostileValues()) {
        post(WebViewAction, value);
        post(WebViewAction, fmt::format("abcde{}&urlLink={}", value, value));
        lobby->notifySocketResult(value.c_str());
    }
    EXPECT_EQ(lobby->getPageCount(), 1u);
    EXPECT_THAT(platform.alerts, IsEmpty());
    EXPECT_THAT(dialogs, IsEmpty());
}

// Whether the host can start a reconnect decides the outcome: if it can, the lobby shows its own
// message; if not, a platform alert appears once the delayed check has run.
TEST_F(LobbySceneTest, ALostConnectionAsksToReconnectWhenTheNetworkIsUp) {
    enterLobby();
    host.answer("startReconnect_", true);
    lobby->notifySocketResult("disconnect");
    wait(0.3f);
    EXPECT_THAT(platform.alerts, IsEmpty());
    EXPECT_THAT(shownTexts(*lobby), testing::Contains("網路已中斷連線，將嘗試重新連線。"));

    host.answer("startReconnect_", false);
    lobby->notifySocketResult("disconnect");
    wait(0.05f);
    EXPECT_THAT(platform.alerts, IsEmpty()) << "the check fires after 0.1 s";
    wait(0.1f);
    EXPECT_THAT(platform.alerts, ElementsAre("連線中斷，請檢查網路是否連線再重新連線。"));
}

// While the director is paused, events are kept as scheduled checks. Several may be waiting on
// return, yet the player gets one alert and nothing stays scheduled.
TEST_F(LobbySceneTest, InTheBackgroundConnectionEventsWaitForTheAppToReturn) {
    enterLobby();
    host.answer("getNetworkStatus_", false);
    director().pause();
    lobby->notifySocketResult("disconnect");
    lobby->notifySocketResult("reconnect_disconnect");
    lobby->notifySocketResult("disconnect_logout");
    lobby->notifySocketResult(nullptr);
    wait(1);
    EXPECT_THAT(platform.alerts, IsEmpty());
    EXPECT_TRUE(lobby->isScheduled("disconnectButNoMessage")) << "the logout is kept, not dropped";

    director().resume();
    wait(0.2f);
    EXPECT_THAT(platform.alerts, ElementsAre("連線中斷，請檢查網路是否連線再重新連線。"));
    EXPECT_FALSE(lobby->isScheduled("disconnect"));
    EXPECT_FALSE(lobby->isScheduled("disconnectButNoMessage"));
}

// The scene registers itself as the target of the data process and the host. Leaving must clear
// both, or they would point to a scene that is gone, and must resume the director, or the next
// scene would stand still.
TEST_F(LobbySceneTest, LeavingHandsTheConnectionBackAndResumesTheEngine) {
    enterLobby();
    EXPECT_EQ(GameGlobal::dataModal->dataProcess->target, lobby.get());
    director().pause();
    director().replaceScene(Scene::create());
    wait(support::kFrame);
    EXPECT_EQ(GameGlobal::dataModal->dataProcess->target, nullptr);
    EXPECT_EQ(GameGlobal::dataModal->getHost->target, nullptr);
    EXPECT_FALSE(director().isPaused());
}

// The claim moves the back key between two layers: the pop-up gains it as the lobby gives it up,
// and releasing it hands it back.
TEST_F(LobbySceneTest, LobbyPopUpsClaimTheBackKeyThroughTheLiveLobby) {
    Ref<Layer> popUp = Layer::create();
    LobbyScene::addLobbyBackKeyEnableLayer(*popUp, true);
    EXPECT_FALSE(popUp->isBackKeyEnabled()) << "without a lobby nothing takes the claim";
    enterLobby();
    LobbyScene::addLobbyBackKeyEnableLayer(*popUp, true);
    EXPECT_TRUE(popUp->isBackKeyEnabled());
    EXPECT_FALSE(lobby->isBackKeyEnabled());
    LobbyScene::addLobbyBackKeyEnableLayer(*popUp, false);
    EXPECT_TRUE(lobby->isBackKeyEnabled());
}

}  // namespace
