/*
 * Checks the table scene as the owner of what lies over the table: which layer gets the back key,
 * which pop-ups open on a notice, and what happens when the connection is lost. Connection results
 * go straight into the scene through notifySocketResult, with the host's answers set beforehand.
 * The outcome is read from the running scene's tag, the recorded alerts and the lines sent to the
 * host.
 */
#include "core/app/SceneTag.h"
#include "core/bridge/DataProcess.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/shop/ShopData.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/sitting/BringMoneyLayer.h"
#include "tests/table/scene/TableFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GameSceneTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Comes after the base set-up, so each test starts on an open table.
        openTable();
    }

    static bool loginRuns() { return runningSceneTag() == SceneTag::Login; }

    // Searches the direct children of the table scene and not those of the layers below it.
    template <class Child>
    int count() const {
        return static_cast<int>(std::ranges::count_if(
            table->getChildren(), [](const Ref<Node>& child) { return dynamic_cast<Child*>(child.get()); }));
    }
};

TEST_F(GameSceneTest, TheTableSceneIsTaggedAndListensToTheConnection) {
    EXPECT_EQ(runningSceneTag(), SceneTag::Game);
    EXPECT_TRUE(data().getIsInGameScene());
    // The scene registers itself as the target of the connection results, which lets the tests
    // call it in the bridge's place.
    EXPECT_EQ(GameGlobal::dataModal->dataProcess->target, table.get());
    ASSERT_TRUE(table->getGameLayer());
    EXPECT_TRUE(table->getUILayer());
    EXPECT_TRUE(table->getPreShowDownLayer());
}

TEST_F(GameSceneTest, TheBackKeyGoesToTheNewestDialogAndOtherwiseToTheTable) {
    listen(GameSceneBackKey);
    // The table's loading overlay has the back key while it is up.
    CodeUtility::removeLoadingView();
    wait(support::kFrame);
    Ref<Layer> first = Layer::create();
    Ref<Layer> second = Layer::create();
    table->addChild(first);
    table->addChild(second);
    // The layers form a stack: enabling a layer takes the key from the one before, so the first
    // goes quiet as soon as the second is added.
    GameScene::addLobbyBackKeyEnableLayer(*first, true);
    GameScene::addLobbyBackKeyEnableLayer(*second, true);
    EXPECT_FALSE(first->isBackKeyEnabled());
    EXPECT_TRUE(second->isBackKeyEnabled());
    EXPECT_FALSE(table->isBackKeyEnabled());
    // Taking the newest away hands the key back to the one below, and after the last one to the
    // table.
    GameScene::addLobbyBackKeyEnableLayer(*second, false);
    EXPECT_TRUE(first->isBackKeyEnabled());
    GameScene::addLobbyBackKeyEnableLayer(*first, false);
    EXPECT_TRUE(table->isBackKeyEnabled());
    table->keyBackClicked();
    EXPECT_THAT(heard, ElementsAre("NotifyGameSceneBackKey"));
}

TEST_F(GameSceneTest, ThePopUpsThatTheTableAsksForOpen) {
    listen(CloseGameDialog);
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::IdleTimeout, ""));
    // Checked before a frame has run: the closing notice goes out during the post itself.
    EXPECT_THAT(heard, ElementsAre("NotifyCloseGameDialog")) << "open table pop-ups close first";
    post(ShowBringMoneyLayer);
    wait(support::kFrame);
    EXPECT_EQ(count<LobbyDialogLayer>(), 1);
    EXPECT_EQ(count<BringMoneyLayer>(), 1);
}

TEST_F(GameSceneTest, APurchaseFetchesTheProfileAgainUnlessItsCodeSaysNothingHappened) {
    host.clear();
    post(BuyShopDone);
    // The exact list also shows that the profile is fetched once and that nothing else is sent
    // within this time.
    wait(0.6f);
    EXPECT_THAT(host.sentLines(), ElementsAre("session_status [1]", "store_mood_backpack", "act_moods_backpack"));
}

TEST_F(GameSceneTest, ALostConnectionWithANetworkReconnectsUnderAWatchdog) {
    // The host accepts the reconnect, so the table stays and the player sees no alert.
    host.answer("startReconnect_", true);
    table->notifySocketResult("disconnect");
    wait(support::kFrame);
    EXPECT_THAT(platform.alerts, IsEmpty());
    EXPECT_FALSE(loginRuns());
}

TEST_F(GameSceneTest, AFailedReconnectOrALostNetworkInTheBackgroundLeavesForTheLoginOnReturn) {
    for (const char* event : {"reconnect_disconnect", "disconnect"}) {
        host.answer("getNetworkStatus_", false);
        // While the director is paused the loss must have no visible effect, even after a second;
        // the alert and the change to the login come once it resumes.
        director().pause();
        table->notifySocketResult(event);
        wait(1);
        EXPECT_THAT(platform.alerts, IsEmpty()) << event;
        EXPECT_FALSE(loginRuns()) << event;
        director().resume();
        wait(0.2f);
        EXPECT_THAT(platform.alerts,
                    ElementsAre(std::string(localized("連線中斷，請檢查網路是否連線再重新連線。", Table::Common))))
            << event;
        EXPECT_TRUE(loginRuns()) << event;
        // The pass ended at the login with one alert recorded, so the next needs an empty list and
        // a new table.
        platform.alerts.clear();
        openTable();
    }
}

TEST_F(GameSceneTest, ALogoutTypeLossLeavesForTheLoginWithoutAMessage) {
    // Unlike a plain loss, this result goes to the login directly and leaves the alert list empty.
    table->notifySocketResult("disconnect_logout");
    wait(support::kFrame);
    EXPECT_THAT(platform.alerts, IsEmpty());
    EXPECT_TRUE(loginRuns());
}

}  // namespace
