/*
 * Draws sitting down, buying in, betting and the showdown, with fakes in place of the table
 * controller. The fixture feeds the game data with the lines a server would send, then opens the
 * page stack and lays the table layer and chairs beneath it. `seat` fills places, and each test
 * adds the layers it needs, drives them by direct calls or a notification, waits for the moment
 * worth seeing and takes the picture.
 */
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/pagestack/PageStackScene.h"
#include "table/chips/ChipsLayer.h"
#include "table/decor/ChairsLayer.h"
#include "table/decor/CountDownLayer.h"
#include "table/decor/SpotLightLayer.h"
#include "table/showdown/PreShowDownLayer.h"
#include "table/sitting/BringMoneyLayer.h"
#include "table/sitting/BuyInLayer.h"
#include "table/sitting/SitsLayer.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;

namespace {

/// Seats stand on their chairs.
struct ChairLinks final : table_test::FakeLinks {
    Point getPlayerPosByNum(int display) const override { return ChairsLayer::getChairPos(display); }
};

/// The table's sitting, chips and showdown over the package's own pictures, without the controller.
class TablePotsShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        PageShotTest::SetUp();
        for (const char* sheet : {"game/gameLayer.plist", "game/cards.plist", "game/game_words.plist"}) {
            SpriteSheet::keepLoaded(sheet);
        }
        GameData& data = *GameGlobal::dataModal->gameData;
        data.processKeyValue(SocketKey::TableEnter, "15 0");
        // The last two numbers are the bring-in range, 20,000 to 400,000. The 286,500 coins given
        // below lie inside it, so the purse and not the table limits what the player can bring.
        data.processKeyValue(SocketKey::TableBlinds, "1000 0 20000 400000");
        data.processKeyValue(SocketKey::TableBringInRequest, "0 120000 15");
        data.cleanMessageQueue();
        GameGlobal::dataModal->profileData->profileParam->setTMoney(286'500);
        openStack();
        // As the table controller holds them, under the scene's dialogs.
        tableLayer = Layer::create();
        stack->addChild(tableLayer, visibleOrigin(), INT_MIN);
        chairs = ChairsLayer::create();
        tableLayer->addChild(chairs, INT_MIN);
    }

    void TearDown() override {
        // The nodes held here are let go before the base's TearDown destroys the data model.
        chairs = nullptr;
        tableLayer = nullptr;
        PageShotTest::TearDown();
    }

    void seat(int seat, std::string_view nickname) {
        // A taken seat is recorded twice, as a nickname in the game data and as a flag behind
        // `isPlayerShown`. Both must be set, or layers that ask different sources would disagree.
        // Seats run from 0 to 8.
        GameGlobal::dataModal->gameData->getPlayerDataByPos(seat)->setNickname(nickname);
        links.shown[seat] = true;
    }

    support::RecordingHost host;
    ChairLinks links;
    table_test::FakeTable table;
    Ref<Layer> tableLayer;
    Ref<ChairsLayer> chairs;
};

TEST_P(TablePotsShotTest, SitButtonsAndTheBuyInDialog) {
    seat(2, "Ann");
    seat(5, "Bo");
    Ref<SitsLayer> sits = SitsLayer::create();
    tableLayer->addChild(sits, INT_MIN + 28);
    sits->checkStand(false);
    shoot("sit-buttons");
    // Seat 1 is free, as only 2 and 5 were taken above.
    sits->receiveSitDown(1);
    shoot("buy-in");
}

TEST_P(TablePotsShotTest, TheBringMoneyDialogCountsDown) {
    stack->addChild(BringMoneyLayer::create(), BringMoneyLayer::kZOrder);
    // Together with the 0.6 seconds in `shoot`, the dialog has run for 3.1 seconds when it is
    // drawn, so the countdown has visibly moved.
    wait(2.5f);
    shoot("bring-money");
}

TEST_P(TablePotsShotTest, BetsSidePotsAndTheTurn) {
    for (int s = 0; s < 9; ++s) seat(s, "P");
    Ref<SpotLightLayer> light = SpotLightLayer::create();
    tableLayer->addChild(light, INT_MIN + 1);
    Ref<ChipsLayer> chips = ChipsLayer::create();
    tableLayer->addChild(chips);
    chips->potProcess("24000 8500 1200");
    // Indexed by display seat. The amounts reach from 5 to 250,000 to show small and large stacks,
    // and the 0 leaves display seat 5 without chips.
    const Money bets[] = {2'000, 5, 60, 450, 1'200, 0, 12'500, 2'000, 250'000};
    for (int display = 0; display < 9; ++display) {
        if (bets[display] > 0) chips->throwChip(display, bets[display]);
    }
    // The light and the timer below must name the same display seat, 3, to show one player's turn.
    light->spotLightOn(3);
    Ref<CountDownLayer> timer = CountDownLayer::create();
    tableLayer->addChild(timer, ChairsLayer::getChairPos(3));
    timer->setProgressLength(15, 4);
    wait(1);
    shoot("chips");
}

TEST_P(TablePotsShotTest, TheShowdownOverlayWithSeveralHands) {
    // Short, long and Chinese names show how the overlay fits text of different widths.
    const char* names[] = {"我自己", "Alexandra the Great", "Bo", "陳小明", "Dee", "Eli", "Fay", "Gus", "Hal"};
    for (int s = 0; s < 9; ++s) seat(s, names[s]);
    const char* board[] = {"1T", "1J", "1Q", "15", "3K"};
    // `getBoardCode` answers from this array, so the five cards are in place before the overlay is
    // created.
    for (int i = 0; i < 5; ++i) links.board[i] = board[i];
    Ref<PreShowDownLayer> overlay = PreShowDownLayer::create();
    stack->addChild(overlay, visibleOrigin(), INT_MIN + 10);
    // Two winners share the pot and four players lose; seats 2, 4 and 6 are in neither list
    // although they are taken.
    post(PreShowDone, R"({"winList":[{"pos":0,"ct":5,"hole":"1K3K","cardlist":"1T1J1Q151K"},
        {"pos":5,"ct":5,"hole":"1K2K","cardlist":"1T1J1Q151K"}],
      "lossList":[{"pos":1,"ct":1,"hole":"2T4T"},{"pos":3,"ct":2,"hole":"2J4Q"},{"pos":7,"ct":0,"hole":"2243"},
                  {"pos":8,"ct":3,"hole":"3Q4Q"}]})");
    wait(2.6f);
    shoot("showdown");
}

INSTANTIATE_TEST_SUITE_P(Screens, TablePotsShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
