/*
 * Takes pictures of a full table of seats and cards, drawn over a felt backdrop without the table
 * scene. SetUp builds the data model, the fake links and the layers in that order, and TearDown
 * takes them down in reverse. Two tests share a played-out hand and differ in what they add before
 * the shot; the third shows a sit-and-go table. The waits let animations reach a known point, so
 * changing one changes the picture.
 */
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/Screen.h"
#include "table/cards/PokersLayer.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "tests/support/ScreenShotTest.h"
#include "tests/table/seats/SeatsFixture.h"

using namespace morvo;

namespace {

// Nine players with names short and long, and chips small and large; "me" sits at seat 0.
constexpr std::string_view kSeats = R"([
    {"userid":"me","nick":"%E7%8E%8B%E5%B0%8F%E6%98%8E","chips":125400},
    {"userid":"p1","nick":"LuckySeven","chips":98000},
    {"userid":"p2","nick":"Ann","chips":1250},
    {"userid":"p3","nick":"%E5%BE%B7%E5%B7%9E%E4%B9%8B%E7%8E%8B","chips":3400000},
    {"userid":"p4","nick":"Bob","chips":0},
    {"userid":"p5","nick":"Mila","chips":45210},
    {"userid":"p6","nick":"ChipLeader99","chips":12345678},
    {"userid":"p7","nick":"Zoe","chips":777},
    {"userid":"p8","nick":"Kai","chips":64000}])";

/// A whole table of seats and cards over the felt, without the rest of the table scene.
class TableSeatsShotTest : public support::ScreenShotTest {
protected:
    void SetUp() override {
        ScreenShotTest::SetUp();
        // The launch scene keeps the shared words loaded for the whole run.
        SpriteSheet::keepLoaded("common/common_word.plist");
        // The model has to exist before the session text can be processed into its profile data on
        // the next line.
        GameGlobal::initDataModal();
        GameGlobal::dataModal->profileData->processKeyValue(SocketKey::SessionStatus,
                                                            R"({"fetch_ok":1,"userid":"me","tmoney":1000})");
        // The links are in place before the layers are created, and TearDown resets them after the
        // layers have left the stage.
        links = std::make_unique<seats_test::FakeLinks>();
        // The table's layers stand at the visible origin, as the table scene puts them.
        Ref<Scene> scene = Scene::create();
        Layer* table = scene->addChild(Layer::create(), visibleOrigin());
        Ref<Sprite> backdrop = Sprite::create("background/game_bg.jpg");
        backdrop->scaleToSize(visibleSize());
        backdrop->setColor(Color{0, 90, 158});
        table->addChild(backdrop, screenCenter());
        table->addChild(Sprite::create("background/table_basic.png"), screenCenter() + Point{0, 10});
        // The cards get the higher z-order, so they are drawn over the seats.
        seats = table->addChild(PlayersLayer::create(), 1);
        cards = table->addChild(PokersLayer::create(), 2);
        director().replaceScene(scene);
        wait(support::kFrame);
    }

    void TearDown() override {
        // An empty scene replaces the table first, and a frame passes for the switch, so the
        // layers are off the stage before the links and the data model they work with are gone.
        director().replaceScene(Scene::create());
        wait(support::kFrame);
        links.reset();
        GameGlobal::destoryDataModal();
        ScreenShotTest::TearDown();
    }

    /// Every seat taken, the cards dealt and the whole board out, with an action on each seat.
    void playToTheRiver() {
        // With the own seat at 0, server seats and display positions are the same numbers, which
        // is why the seat indices below need no conversion.
        links->myPos = 0;
        seats->firstAdjPlayerPos(0);
        GameGlobal::dataModal->gameData->processKeyValue(SocketKey::TableSeats, kSeats);
        seats->setPlayerDatas();
        wait(1);
        cards->initPokers();
        cards->setDealerIndex(1);
        cards->playingPlayer("[0,1,2,3,4,5,6,7,8]");
        wait(4);
        cards->setMyCard("1121");
        wait(1);
        // Each card is two characters, so this flop is 3K, 1K and 2K.
        cards->setFlop("3K1K2K");
        wait(2);
        cards->setTurn("35");
        wait(2);
        cards->setRiver("4Q");
        wait(2);
        const std::array<PlayerStatus, 9> actions{
            PlayerStatus::Nickname, PlayerStatus::Fold,       PlayerStatus::Check,
            PlayerStatus::Call,     PlayerStatus::AllIn,      PlayerStatus::Raise,
            PlayerStatus::BigBlind, PlayerStatus::SmallBlind, PlayerStatus::Nickname};
        // The loop starts at seat 1, so the first entry of the array just keeps the indices equal
        // to the seat numbers; the own seat gets its status from the test, if at all.
        for (int seat = 1; seat < 9; ++seat) seats->getOnePlayer(seat)->setSTA(static_cast<int>(actions[seat]));
        // A fold is told to both layers, since the seat and its cards are drawn separately.
        seats->playerFold(1);
        cards->playerFold(1);
        seats->startProgressLength(15, 9, 8);
        wait(1);
    }

    std::unique_ptr<seats_test::FakeLinks> links;
    // Seats and cards are plain pointers into the scene tree, which owns both layers; they must
    // not be used once TearDown has replaced the scene.
    PlayersLayer* seats = nullptr;
    PokersLayer* cards = nullptr;
};

TEST_P(TableSeatsShotTest, AFullTable) {
    playToTheRiver();
    shoot("table-seats");
}

TEST_P(TableSeatsShotTest, TheHandIsShownAndTheWinnersLifted) {
    playToTheRiver();
    // One entry for each seat in order, empty where no cards are given, as for seat 1, which
    // folded. It is set before the notification because the layers get this text through the
    // links.
    links->finish = R"([[],[],[],["3T","3J"],["19","29"],[],["4K","2Q"],[],["1Q","3Q"]])";
    cards->notifyFinish1Process();
    seats->getOnePlayer(0)->setSTA(static_cast<int>(PlayerStatus::FourKind));
    seats->getOnePlayer(0)->setWin();
    seats->getOnePlayer(6)->setSTA(static_cast<int>(PlayerStatus::FullHouse));
    // Ten characters name five cards: 11 and 21 from the own hand, then the three kings of the
    // flop.
    cards->setWinCardlist("11211K2K3K");
    cards->showWinCard(0);
    wait(0.3f);
    shoot("table-showdown");
}

TEST_P(TableSeatsShotTest, ASitAndGoWithAPlayerOutAndTheOwnPlayerJustSeated) {
    GameData& data = *GameGlobal::dataModal->gameData;
    data.processKeyValue(SocketKey::TableEnter, "20 4");
    data.processKeyValue(SocketKey::TableInit, "");
    links->myPos = 0;
    seats->firstAdjPlayerPos(0);
    data.processKeyValue(SocketKey::TableSeats, kSeats);
    seats->setPlayerDatas();
    wait(1);
    seats->getOnePlayer(4)->setPlayerVisible(false);
    seats->getOnePlayer(0)->sitAnimation(true);
    // The shot is taken 0.4 seconds after the sit animation was started, so the wait decides which
    // moment of it is in the picture.
    wait(0.4f);
    shoot("table-sit-and-go");
}

// Runs each picture test once for each entry of kShotScreens, with the screen's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Screens, TableSeatsShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
