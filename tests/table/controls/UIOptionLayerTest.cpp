/*
 * Checks the option menu that drops from the control bar: which items react, when leaving asks
 * first, and how the menu closes. openAt sets up a table of a given game type, shows the bar,
 * opens the menu by its button and only then starts listening. The tests tap an item and compare
 * the notifications and dialogs heard. A StandInTable plays the controller and says whether chips
 * are at stake. Tests that open several tables have to remove the bar, the listeners and the heard
 * list in between.
 */
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/SocketKey.h"
#include "core/data/session/DealerParam.h"
#include "core/data/session/SettingData.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/UIOptionLayer.h"
#include "table/decor/ChairsLayer.h"
#include "table/seats/SeatNotifications.h"
#include "tests/table/controls/ControlsFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The values are the places of the items from the top, and go straight into optionItem. They must
// keep the order in which the menu shows its texts.
enum Item { Close = 0, Stand = 1, Replace = 2, Settings = 3, Back = 4 };

/// What the player has at stake, as the chips layer tells it.
enum class Stake { NoController, NoChipsLayer, Spent, Nothing };

class UIOptionLayerTest : public controls_test::ControlsTest {
protected:
    /// Enters a table of the game type, with or without its sit-and-go started, and opens the menu.
    void openAt(int gameType, bool sitAndGoStarted = false) {
        // The game type and the start of the sit-and-go are in the data before the bar and its
        // menu are built.
        game().processKeyValue(SocketKey::TableEnter, fmt::format("20 {}", gameType));
        if (sitAndGoStarted) game().processKeyValue(SocketKey::TableInit, "");
        showBar();
        menu = bar->getOptionLayer();
        // Both items ignore taps until they are enabled, as the test with CloseStand and
        // CloseReplace shows.
        post(OpenStand);
        post(OpenReplace);
        tapAndSettle(optionButton());
        ASSERT_TRUE(menu->isVisible());
        // Listening begins after the menu is open, so notifications from the set-up do not mix
        // with those of the tapped item.
        listenForDialogs();
        listen(GameStandUp);
        listen(GameChangeRoom);
        listen(FrozeScratchCountDown);
        listen(GameBackToLobby);
        listen(ShowCardRankLayer);
        listen(ShowSettingEnvironmentLayer);
    }

    // Belongs to the current bar and is set anew by each openAt.
    UIOptionLayer* menu = nullptr;
};

TEST_F(UIOptionLayerTest, LeavingAsksFirstOnlyWithMoneyAtStake) {
    const struct {
        int gameType;
        bool sitAndGoStarted;
        Stake stake;
        Item item;
        std::vector<std::string> heard;
    } cases[] = {
        {0, false, Stake::Nothing, Stand, {"NotifyGameStandUp"}},
        {0, false, Stake::Spent, Stand, {"dialog 20"}},
        {1, false, Stake::Nothing, Replace, {"NotifyGameChangeRoom", "NotifyFrozeScratchCountDown"}},
        {1, false, Stake::Spent, Replace, {"dialog 21"}},
        {0, false, Stake::Nothing, Back, {"NotifyGameBackToLobby"}},
        {0, false, Stake::Spent, Back, {"dialog 15"}},
        // Without the chips layer, or the controller, nobody can tell: ask.
        {0, false, Stake::NoChipsLayer, Stand, {"dialog 20"}},
        {0, false, Stake::NoChipsLayer, Replace, {"dialog 21"}},
        {0, false, Stake::NoController, Back, {"dialog 15"}},
        // Tournaments always ask, and a sit-and-go once it has started, with the tournament's dialog.
        {2, false, Stake::Nothing, Back, {"dialog 19"}},
        {3, false, Stake::Nothing, Back, {"dialog 19"}},
        {4, false, Stake::Spent, Back, {"NotifyGameBackToLobby"}},
        {4, true, Stake::Nothing, Back, {"dialog 19"}},
    };
    for (const auto& [gameType, started, stake, item, expected] : cases) {
        // Holds a controller only in the cases that want one, and takes it away again at the end
        // of each round.
        std::optional<controls_test::StandInTable> table;
        if (stake != Stake::NoController) {
            table.emplace();
            // The controller can be there without its chips layer, in which case the stake is
            // unknown and the menu asks.
            table->chipsShown = stake != Stake::NoChipsLayer;
            table->spent = stake == Stake::Spent;
        }
        openAt(gameType, started);
        tap(optionItem(item));
        // For type 4 the start decides, not the stake: before it, leaving goes ahead even with
        // chips spent; after it, the menu asks even with nothing spent.
        EXPECT_EQ(heard, expected) << gameType << " " << static_cast<int>(stake) << " " << item;
        heard.clear();
        // openAt registers its listeners again for the next case, and leftover ones would record
        // each notification twice.
        listener.stopObservingAll();
        // Leaving for the lobby replaced the scene; every case starts at a table of its own.
        bar = nullptr;
        director().replaceScene(Scene::create());
        wait(support::kFrame);
    }
}

TEST_F(UIOptionLayerTest, StandAndChangeTableWaitForTheController) {
    controls_test::StandInTable table;
    openAt(0);
    post(CloseStand);
    post(CloseReplace);
    tap(optionItem(Stand));
    tap(optionItem(Replace));
    // Both items are closed, so the two taps above go nowhere.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(menu->isStandEnabled());
    // Only the stand item is opened again, and it works at once in the menu that is already
    // showing.
    post(OpenStand);
    tap(optionItem(Stand));
    EXPECT_THAT(heard, ElementsAre("NotifyGameStandUp"));
}

TEST_F(UIOptionLayerTest, SettingsItemFollowsTheAccountAndTheDealers) {
    // No dealer list yet: the hand ranks instead.
    openAt(0);
    EXPECT_THAT(shownTexts(*menu), ElementsAre("關閉選單", "站起觀戰", "更換牌桌", "觀看說明", "返回大廳"));
    tapAndSettle(optionItem(Settings));
    EXPECT_THAT(heard, ElementsAre("NotifyShowCardRankLayer"));
    EXPECT_FALSE(menu->isVisible());
    // The next openAt builds a bar of its own, so this one has to leave the scene first.
    bar->removeFromParent();
    heard.clear();
    listener.stopObservingAll();

    // Marks the dealer list as received, which turns the fourth item from the hand ranks into the
    // game settings.
    GameGlobal::dataModal->settingData->getDealerParam()->setReceiveSocketKey_getDealerInfo(true);
    openAt(1);
    EXPECT_THAT(shownTexts(*menu), ElementsAre("關閉選單", "站起觀戰", "更換牌桌", "遊戲設定", "返回大廳"));
    tapAndSettle(optionItem(Settings));
    EXPECT_THAT(heard, ElementsAre("NotifyShowSettingEnvironmentLayer"));
    bar->removeFromParent();
    heard.clear();
    listener.stopObservingAll();

    // Tournament tables have nothing to set.
    openAt(4);
    tap(optionItem(Settings));
    // The tap on the settings item opens neither the hand ranks nor the settings here, although
    // the dealer list has been received.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(UIOptionLayerTest, ClosingAsksForTheOptionButtonBackEvenWhenClosed) {
    openAt(0);
    listen(ShowOpenMainBtn);
    post(CloseOption);
    // Leaves time for the closing to finish, so that the next two posts meet a closed menu.
    wait(0.5f);
    EXPECT_FALSE(menu->isVisible());
    post(CloseOption);
    post(CloseGameDialog);
    // One request per post: the first closes the open menu, the other two find it closed and still
    // bring the button back.
    EXPECT_THAT(heard, ElementsAre("NotifyShowOpenMainBtn", "NotifyShowOpenMainBtn", "NotifyShowOpenMainBtn"));
}

TEST_F(UIOptionLayerTest, ATouchOutsideClosesTheMenuAndReachesTheTable) {
    openAt(0);
    // Puts a check button on the bar, outside the menu, for the touch to land on.
    bar->menuSetting(MenuTags::TurnCheck);
    host.clear();
    tapAndSettle(barButton(1));
    EXPECT_FALSE(menu->isVisible());
    // A single tap does both: it closes the menu and still presses the button beneath it.
    EXPECT_THAT(host.sentLines(), ElementsAre("check"));
}

}  // namespace
