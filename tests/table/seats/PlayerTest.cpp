/*
 * Exercises single seat widgets: status labels, folding, chips, the gift icon, the winner effect
 * and the greyed state of a player who is out of a sit-and-go. Tests fill seat records, let the
 * seats show themselves and then call the widget directly. Its effects are read from the widget,
 * from the posted notifications and from the log of calls to the faked links. Reading that log
 * with takeCalls empties it, so a test drains it before the step whose calls it wants to see
 * alone.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/data/shop/ShopPictureRecord.h"
#include "table/seats/SeatNotifications.h"
#include "tests/table/seats/SeatsFixture.h"

using namespace morvo;
using namespace seats_test;
using ::testing::ElementsAre;

namespace {

class PlayerTest : public SeatsTest {
protected:
    // The seat must be 0 to 8, since getOnePlayer gives null outside that range and the result is
    // dereferenced here.
    Player& player(int seat) const { return *seats->getOnePlayer(seat); }
};

TEST_F(PlayerTest, StatusLabelsShowOnlyOnAShownSeat) {
    // The code is stored even on an empty seat; only the label stays as it is.
    player(3).setSTA(3);
    EXPECT_EQ(player(3).getStatusCode(), 3);
    EXPECT_EQ(player(3).getNameText(), "");

    seatPlayers({{3, "ann"}});
    // With the flag at 0 the refresh takes over the name but leaves the seat hidden, so the label
    // can be tested between the two states.
    record(3).setWillVisibleFlag(0);
    player(3).refreshAllInfo(&record(3));
    player(3).setSTA(3);
    EXPECT_EQ(player(3).getNameText(), "ann") << "the seat is not shown yet";
    player(3).setPlayerVisible(true);
    struct Row {
        PlayerStatus code;
        const char* text;
    };
    for (const Row row : {Row{PlayerStatus::Call, "跟注"}, Row{PlayerStatus::FullHouse, "葫蘆"},
                          Row{PlayerStatus::AllIn, "All in"}, Row{PlayerStatus::SmallBlind, "小盲注"}}) {
        player(3).setSTA(static_cast<int>(row.code));
        EXPECT_EQ(player(3).getNameText(), row.text);
    }
    player(3).setSTA(16);
    EXPECT_EQ(player(3).getNameText(), "小盲注") << "a code without a text leaves the label";
    player(3).setPlayerVisible(false);
    wait(1);
    // Status 0 puts the player's name back, even though the seat has been hidden by now.
    player(3).setSTA(0);
    EXPECT_EQ(player(3).getNameText(), "ann");
}

TEST_F(PlayerTest, FoldingFadesTheSeatThenAsksForTheNextMessage) {
    // No nextCmd may come from a hidden seat, not even after the time a fold takes.
    player(5).setFold(true);
    wait(1);
    EXPECT_TRUE(links->takeCalls().empty()) << "a hidden seat does not fold";

    seatPlayers({{5, "ann"}});
    showSeats();
    links->takeCalls();
    player(5).setFold(true);
    // The request for the next message comes when the fade is over, between 0.4 and 0.6 s, so the
    // message queue waits for the animation.
    wait(0.4f);
    EXPECT_TRUE(links->takeCalls().empty());
    wait(0.2f);
    EXPECT_THAT(links->takeCalls(), ElementsAre("nextCmd"));
    EXPECT_EQ(player(5).getOpacity(), 120);
    EXPECT_EQ(player(5).getNameText(), "棄牌");
}

TEST_F(PlayerTest, TheOwnSeatTellsTheGaugeAndTheMoneyOfItsChips) {
    // The own seat is set before the seats are shown, because the gauge calls depend on seat 2
    // being the own one.
    links->myPos = 2;
    seatPlayers({{2, "me"}});
    listen(MoneyChange);
    showSeats();
    EXPECT_THAT(links->takeCalls(), testing::Contains("showGameTips 1"));
    EXPECT_EQ(links->tipStatus, GameTipsType::TipDealer);
    player(2).setTableChips(750);
    // The notification carries the new amount at once, while the shown number is only checked a
    // second later.
    EXPECT_THAT(heard, ElementsAre("NotifyMoneyChange 750"));
    wait(1);
    EXPECT_EQ(player(2).getShownChips(), 750);
    player(2).setFold(true);
    EXPECT_THAT(links->takeCalls(), ElementsAre("setCaLayerFold true"));
}

TEST_F(PlayerTest, TheGiftIconSitsOnTheSideTowardsTheTable) {
    for (int display = 0; display < 9; ++display) {
        player(0).moveToDisplay(display);
        // Displays 2 and 3 put the icon to the right of the seat (24), the others to the left
        // (-24). The touch priority splits differently, at displays 1 to 4.
        const bool leftEdge = display == 2 || display == 3;
        EXPECT_EQ(player(0).getGiftPosition().x, leftEdge ? 24 : -24) << display;
        EXPECT_EQ(player(0).getTouchPriority(), display >= 1 && display <= 4 ? -128 : -131) << display;
    }
}

TEST_F(PlayerTest, TheGiftIconShowsTheWornItemFromTheShopsFolderOnly) {
    const std::string picture = shopPicturePath("hat");
    std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
    std::filesystem::copy_file(support::packageFolder() / "HD/game/point.png", picture);
    // The same picture one folder up, where a name with ".." would reach it.
    std::filesystem::copy_file(picture, std::filesystem::path(picture).parent_path().parent_path() / "cap.png");
    seatPlayers({{1, "ann"}});
    showSeats();
    struct Row {
        const char* accessory;
        bool worn;
    };
    // The picture for "../cap" really exists on disk, so a default icon there shows that the name
    // was refused and not that a file was missing.
    for (const Row row : {Row{"hat", true}, Row{"../cap", false}, Row{"", false}}) {
        record(1).setItemAccessory(row.accessory);
        player(1).refreshAccessoryImage();
        EXPECT_EQ(player(1).getGiftPicture() != "game_users_gift.png", row.worn) << row.accessory;
    }
}

TEST_F(PlayerTest, TheWinnerEffectEndsByItselfAndShowsTheNameAgain) {
    seatPlayers({{4, "bob"}});
    showSeats();
    player(4).setWin();
    // The effect covers the name at 1 s and has to be gone by 6 s without another call.
    wait(1);
    EXPECT_FALSE(player(4).isNameVisible());
    wait(5);
    EXPECT_TRUE(player(4).isNameVisible());
    EXPECT_EQ(player(4).getNameText(), "bob");
}

TEST_F(PlayerTest, APlayerOutOfAStartedSitAndGoStaysGreyedUntilCleared) {
    // The second number is the game type, as in openTable. Both messages are needed before the
    // seats are filled, as the greyed state belongs to a sit-and-go that has started.
    data().processKeyValue(SocketKey::TableEnter, "20 4");
    data().processKeyValue(SocketKey::TableInit, "");
    seatPlayers({{4, "bob"}});
    showSeats();
    player(4).setPlayerVisible(false);
    wait(1);
    EXPECT_TRUE(player(4).isSngOut());
    EXPECT_TRUE(player(4).isVisible());
    EXPECT_EQ(player(4).getAccount(), "bob");
    EXPECT_NE(player(4).getShaderProgram(), nullptr);
    // The new record is ignored while bob's result stands. Only seatFlagAllNO lifts that, and the
    // seat then needs another refresh to show cat.
    seatPlayers({{4, "cat"}});
    player(4).refreshAllInfo(&record(4));
    EXPECT_EQ(player(4).getNameText(), "bob") << "records wait until the seat is cleared";
    seats->seatFlagAllNO();
    EXPECT_FALSE(player(4).isSngOut());
    player(4).refreshAllInfo(&record(4));
    EXPECT_EQ(player(4).getNameText(), "cat");
}

TEST_F(PlayerTest, TappingASeatOpensItsProfileAndTheGiftOpensTheShop) {
    links->myPos = 3;
    seats->firstAdjPlayerPos(6);
    seatPlayers({{5, "ann"}});
    showSeats();
    listen(ShowPlayerProfile);
    listen(ShowShop);
    player(5).playerTouchMenuItemDown();
    // Seat 0 is empty, so this tap must post nothing; the single profile entry in the list comes
    // from seat 5.
    player(0).playerTouchMenuItemDown();
    player(5).playerItemDown();
    EXPECT_THAT(heard, ElementsAre("NotifyShowPlayerProfile with a payload", "NotifyShowShop ann"));
}

}  // namespace
