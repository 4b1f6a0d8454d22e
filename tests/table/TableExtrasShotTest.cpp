/*
 * Draws the table's side features over the felt and chairs, with fakes in place of the table
 * controller. The fixture enters a table in the game data, opens a page stack and puts a table
 * layer at its bottom. Each test then adds the layer it is about, feeds it through direct calls,
 * game data or posted notifications, and takes a picture with `shoot`. The scratch card test also
 * reads pixels back, to prove that the cover went away.
 */
#include <climits>

#include "core/data/DataModal.h"
#include "core/data/table/GameAchieveParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/pagestack/PageStackScene.h"
#include "table/analysis/CardAnalysisLayer.h"
#include "table/analysis/CardAnalysisMessageLayer.h"
#include "table/analysis/UICardRankLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/decor/ChairsLayer.h"
#include "table/rewards/AchievementMessageLayer.h"
#include "table/rewards/AntennaLayer.h"
#include "table/rewards/RewardLayer.h"
#include "table/scratch/ScratchBtnLayer.h"
#include "table/scratch/ScratchLayer.h"
#include "table/seats/SeatNotifications.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;

namespace {

// Replaces the base's straight row, where display seat 3 would stand at 120, 30, with the places
// of the drawn chairs, so that whatever asks for a seat lands on its chair.
struct ChairLinks final : table_test::FakeLinks {
    Point getPlayerPosByNum(int display) const override { return ChairsLayer::getChairPos(display); }
};

/// The table's side features over the package's own pictures, on the table's felt.
class TableExtrasShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        PageShotTest::SetUp();
        for (const char* sheet : {"game/gameLayer.plist", "game/cards.plist", "game/game_words.plist"}) {
            SpriteSheet::keepLoaded(sheet);
        }
        // The table is entered before `openStack`, because the pages on the stack read this data.
        data().processKeyValue(SocketKey::TableEnter, "15 0");
        data().cleanMessageQueue();
        openStack();
        tableLayer = Layer::create();
        // INT_MIN keeps the table below whatever else a test adds to the stack, such as the toast
        // at INT_MIN + 4 or the pop-ups at 11.
        stack->addChild(tableLayer, visibleOrigin(), INT_MIN);
        tableLayer->addChild(ChairsLayer::create(), INT_MIN);
    }

    void TearDown() override {
        // The fixture's own reference goes first, since the base's TearDown destroys the data
        // model.
        tableLayer = nullptr;
        PageShotTest::TearDown();
    }

    static GameData& data() { return *GameGlobal::dataModal->gameData; }

    void add(const Ref<Node>& layer, int z = 0) { stack->addChild(layer, visibleOrigin(), z); }

    // These three are built with the fixture, so they exist before SetUp creates the first layer
    // and last until after TearDown.
    support::RecordingHost host;
    ChairLinks links;
    table_test::FakeTable table;
    Ref<Layer> tableLayer;
};

TEST_P(TableExtrasShotTest, TheHandRankTableMarksTheOwnHand) {
    add(UICardRankLayer::create());
    // The layer is added before either post, so that it is there to receive them. Ranks count from
    // one: "6" marks the row with index 5.
    post(ShowCardRankLayer);
    post(CardRank, "6");
    shoot("card-rank");
}

TEST_P(TableExtrasShotTest, TheGaugeAndItsOffer) {
    Ref<CardAnalysisLayer> gauge = CardAnalysisLayer::create();
    tableLayer->addChild(gauge);
    gauge->open();
    gauge->updateMyCA(60);
    add(CardAnalysisMessageLayer::create());
    shoot("card-analysis");
}

TEST_P(TableExtrasShotTest, RewardPopUpsOfEachKind) {
    struct Kind {
        int type;
        const char* value;
        const char* name;
        const char* message;
    };
    for (const Kind& kind :
         {Kind{RewardLayer::Coins, "12,500", "coins", "04:59 後即可再次刮獎"},
          Kind{RewardLayer::Level, "27", "level", ""}, Kind{RewardLayer::NamedCoins, "300", "named", ""}}) {
        Ref<RewardLayerParam> record = RewardLayerParam::create();
        record->showType = kind.type;
        record->value = kind.value;
        record->message = kind.message;
        record->name = "連勝獎勵";
        record->unit = "金幣";
        Ref<RewardLayer> popUp = RewardLayer::createWithParam(record);
        add(popUp, 11);
        shoot(fmt::format("reward-{}", kind.name));
        // The close gets 0.3 seconds before the next kind is added, so that one pop-up does not
        // stand behind another in the pictures.
        popUp->notifyCloseRewardLayer();
        wait(0.3f);
    }
}

TEST_P(TableExtrasShotTest, SignalBarsWarnAndAnAchievementToastShows) {
    Ref<AntennaLayer> bars = AntennaLayer::create();
    tableLayer->addChild(bars);
    bars->updateStatus(800);
    Ref<GameAchieveParam> entry = GameAchieveParam::create();
    entry->setName("百戰百勝");
    // The achievement is in the list before GameAchieveON is posted, so the toast has an entry to
    // show.
    data().achievesReached.push_back(entry);
    add(AchievementMessageLayer::create(), INT_MIN + 4);
    post(GameAchieveON);
    shoot("antenna-achievement");
}

TEST_P(TableExtrasShotTest, TheScratchCardRubsOffWhereTheFingerGoesAndEndsOnTheWinningBoxes) {
    Ref<ScratchBtnLayer> button = ScratchBtnLayer::create();
    tableLayer->addChild(button);
    post(ScratchIsReady);
    data().setScratchWinMoney(5000);
    data().setScratchFakeMoney1(100);
    data().setScratchFakeMoney2(200);
    // This amount equals the prize, so an amount alone does not tell a winning box; the loops
    // below go by `winning`.
    data().setScratchFakeMoney3(5000);
    Ref<ScratchLayer> card = ScratchLayer::create();
    add(card, INT_MIN + 10);
    shoot("scratch-covered");
    int winner = 0;
    while (!card->getBox(winner).winning) ++winner;
    // Beside the amount's text, on the card's own face once uncovered.
    const Point beside = card->convertToWorldSpace(card->getBox(winner).centre + Point{0, 11});
    // Read from the frame that `shoot` has just drawn, with the cover still whole, and compared
    // with the same point after the rubbing.
    const support::Pixel covered = pixelAt(beside);
    for (int i = 0; i < ScratchLayer::kBoxes; ++i) {
        const ScratchLayer::Box& target = card->getBox(i);
        if (!target.winning) continue;
        // Each stroke runs 40 points across the middle of a box. The sampled point lies 11 points
        // above the centre, so the last check passes only if the stroke clears at least that far
        // to its side.
        drag(card->convertToWorldSpace(target.centre - Point{20, 0}),
             card->convertToWorldSpace(target.centre + Point{20, 0}), 0.05f);
    }
    // The other boxes were never touched, so the card must end without them.
    EXPECT_TRUE(card->isEnded()) << "the three winning boxes are enough";
    shoot("scratch-rubbed");
    EXPECT_FALSE(pixelAt(beside).isNear(covered, 20)) << "the cover is gone where the finger went";
}

// Runs each test at 1024 x 576 and at 1024 x 768. The screen's name is part of the file name, so
// the two runs don't overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Screens, TableExtrasShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
