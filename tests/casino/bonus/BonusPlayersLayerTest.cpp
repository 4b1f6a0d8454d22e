/*
 * Exercises the bonus table's seats as standalone views, with player records made by hand and no
 * controller behind them. A test adds records to the seat layer, drives one seat through its
 * coins, clock or animations, and reads back labels, colours and child counts. Time passes only
 * through `wait`, which moves the frames and the wall clock together, so a check after a wait sees
 * a known moment of an animation. The records live in the fixture because the tests pass them on
 * as plain pointers.
 */
#include "casino/bonus/BonusCountDownLayer.h"
#include "casino/bonus/BonusPlayer.h"
#include "casino/bonus/BonusPlayersLayer.h"
#include "core/data/table/PlayerData.h"
#include "core/widgets/AutoSizeLabel.h"
#include "table/seats/SeatNotifications.h"
#include "tests/casino/bonus/BonusViewsFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

class BonusPlayersLayerTest : public bonus_test::BonusViewsTest {
protected:
    void SetUp() override {
        BonusViewsTest::SetUp();
        seats = BonusPlayersLayer::create();
        stack->addChild(seats);
    }

    void TearDown() override {
        // The test's own references go first, the seats before the records they were given, so
        // nothing here still holds a view when the base class takes the stage down.
        seats = nullptr;
        records.clear();
        BonusViewsTest::TearDown();
    }

    PlayerData* record(std::string_view account, Money coins) {
        // `records` keeps the object alive until TearDown; the pointer handed back is borrowed, so
        // a test must not keep it longer.
        Ref<PlayerData> made = records.emplace_back(PlayerData::create());
        made->setAccount(account);
        made->setNickname(fmt::format("nick {}", account));
        made->setTMoney(coins);
        return made.get();
    }

    /// The ring's tint at each of these seconds after a start of that many seconds, and the alarms heard.
    std::vector<Color> tintsAndAlarms(double seconds, const std::vector<float>& at, int& alarms) {
        // Needs a seated player, as the pointer is dereferenced unchecked. The moments count from
        // the start of the clock and must ascend: {0.2, 0.7} waits 0.2 s and then 0.5 s.
        BonusPlayer& seat = *seats->getUserPlayer();
        // Drops sounds left from an earlier run, so that the count below belongs to this countdown
        // alone.
        takeSounds();
        seat.startClock(seconds);
        std::vector<Color> tints;
        float waited = 0;
        for (const float moment : at) {
            wait(moment - waited);
            waited = moment;
            // Black stands for a hidden ring, which lets one list show both the tints and the
            // moment the ring goes away.
            tints.push_back(seat.getCountDown()->isVisible() ? seat.getCountDown()->getRing()->getColor() : kBlack);
        }
        // The count is assigned, not added, and reaches only to the last moment given; an alarm
        // due later is not in it.
        alarms = count(takeSounds(), "clockhurry.mp3");
        return tints;
    }

    std::vector<Ref<PlayerData>> records;
    Ref<BonusPlayersLayer> seats;
};

TEST_F(BonusPlayersLayerTest, SeatsFillTheFivePlacesInOrderAndASixthIsNotShown) {
    EXPECT_EQ(seats->getUserPlayer(), nullptr);
    // Adds p0 to p5 with 1,000 to 6,000 coins. The sixth call must be harmless: p5 gets no seat,
    // no child node and cannot be found by account.
    for (int i = 0; i < 6; ++i) seats->addPlayer(record(fmt::format("p{}", i), Money{1000} * (i + 1)));
    ASSERT_EQ(seats->getPlayerCount(), 5);
    EXPECT_EQ(seats->getChildren().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        BonusPlayer& seat = *seats->getPlayerAtIndex(i);
        EXPECT_EQ(seat.getSeatNumber(), i);
        EXPECT_EQ(seat.getPosition(), BonusPlayersLayer::seatPlace(i));
        EXPECT_EQ(seat.getNicknameLabel()->getString(), fmt::format("nick p{}", i));
        EXPECT_FLOAT_EQ(seat.getScaleX(), 0.9f);
    }
    const Size screen = visibleSize();
    EXPECT_NEAR(BonusPlayersLayer::seatPlace(0).x, screen.width * 0.43f, 0.01);
    EXPECT_NEAR(BonusPlayersLayer::seatPlace(4).y, screen.height * 0.3f, 0.01);
    EXPECT_EQ(seats->getUserPlayer(), seats->getPlayerAtIndex(0));
    EXPECT_EQ(seats->getPlayerByAccount("p3"), seats->getPlayerAtIndex(3));
    EXPECT_EQ(seats->getPlayerByAccount("p5"), nullptr);
    EXPECT_EQ(seats->getPlayerAtIndex(5), nullptr);

    // A removed seat's number and place go to the next one added.
    seats->removePlayerAtIndex(1);
    // The newcomer is looked up by account below, so the check does not depend on where the list
    // of seats puts it.
    seats->addPlayer(record("p6", 1));
    EXPECT_EQ(seats->getPlayerByAccount("p6")->getSeatNumber(), 1);
    EXPECT_EQ(seats->getPlayerByAccount("p6")->getPosition(), BonusPlayersLayer::seatPlace(1));
}

TEST_F(BonusPlayersLayerTest, CoinsCountToTheNewAmountAndTheRecordKeepsIt) {
    PlayerData* own = record("me", 50'000);
    seats->addPlayer(own);
    BonusPlayer& seat = *seats->getUserPlayer();
    // The label counts towards an amount instead of jumping, and 0.6 s is enough for it to arrive.
    // The record behind the seat, in contrast, has the new amount as soon as `setPlayerMoney`
    // returns.
    wait(0.6f);
    EXPECT_EQ(seat.getCoinsLabel()->getString(), "50,000");
    seat.setPlayerMoney(80'000);
    EXPECT_EQ(own->getTMoney(), 80'000);
    wait(0.6f);
    EXPECT_EQ(seat.getCoinsLabel()->getString(), "80,000");
    // Changing the record does not by itself touch the coins label: no frame runs before the
    // check, and it still reads 80,000 although the new record holds 1.
    seat.setPlayerData(record("other", 1));
    EXPECT_EQ(seat.getCoinsLabel()->getString(), "80,000");
    EXPECT_EQ(seat.getPlayerEmoPosition(), (seat.getPosition() + Point{26, 15}));
}

TEST_F(BonusPlayersLayerTest, TappingAPhotoOpensThatSeatsProfile) {
    seats->addPlayer(record("me", 1));
    seats->addPlayer(record("you", 1));
    listen(ShowPlayerProfile, [](const PlayerData& shown) { return shown.getAccount(); });
    // Slightly off the seat's position but still on its photo. The second seat is tapped so that a
    // profile taken from the own seat would show up as "me".
    tap(seats->getPlayerAtIndex(1)->getPosition() + Point{3, -3});
    EXPECT_THAT(heard, ElementsAre("NotifyShowPlayerProfile you"));
}

TEST_F(BonusPlayersLayerTest, TheRingTurnsFromGreenToRedAndHurriesInTheLastThreeSeconds) {
    seats->addPlayer(record("me", 1));
    int alarms = 0;
    // The moments are seconds gone, so 7.0, 8.0 and 9.0 have 3, 2 and 1 seconds left. By 9.6 the
    // ring is already hidden, before the full ten seconds are over, hence the black at the end.
    const std::vector<Color> tints = tintsAndAlarms(10, {0.2f, 0.7f, 1.7f, 4.7f, 6.0f, 7.0f, 8.0f, 9.0f, 9.6f}, alarms);
    EXPECT_THAT(tints, ElementsAre(Color{0, 255, 0}, Color{194, 223, 43}, Color{223, 213, 20}, Color{239, 137, 1},
                                   Color{231, 103, 3}, Color{222, 67, 1}, Color{212, 35, 1}, Color{203, 0, 0}, kBlack));
    EXPECT_EQ(alarms, 3);
    // Once finished, the hidden ring has its first green back, ready for the next start.
    EXPECT_EQ(seats->getUserPlayer()->getCountDown()->getRing()->getColor(), (Color{0, 255, 0}));
    EXPECT_FALSE(seats->getUserPlayer()->getCountDown()->isRunning());

    // A short countdown never reaches the first alarm's arming.
    tintsAndAlarms(3, {2.6f}, alarms);
    EXPECT_EQ(alarms, 2);

    // Longer than eleven seconds: one second of a lighter green between eleven and ten.
    const std::vector<Color> long_ = tintsAndAlarms(13, {0.5f, 2.0f, 3.0f}, alarms);
    EXPECT_THAT(long_, ElementsAre(Color{0, 255, 0}, Color{0, 246, 81}, Color{0, 255, 0}));
    seats->getUserPlayer()->stopClock();
    EXPECT_FALSE(seats->getUserPlayer()->getCountDown()->isVisible());
}

TEST_F(BonusPlayersLayerTest, ARestartedRingIsFullAndDisarmedAgain) {
    seats->addPlayer(record("me", 1));
    BonusPlayer& seat = *seats->getUserPlayer();
    seat.startClock(10);
    // Stops with 3.6 seconds left, shortly before the hurrying would begin.
    wait(6.4f);
    seat.startClock(10);
    wait(0.1f);
    // 0.1 s into a new ten seconds leaves about 99 percent.
    EXPECT_GT(seat.getCountDown()->getRing()->getPercentage(), 98);
    EXPECT_EQ(seat.getCountDown()->getRing()->getColor(), (Color{0, 255, 0}));
    // The first countdown would now be 8.5 s old, inside its last three seconds. Silence here
    // shows that the restart dropped its alarms.
    wait(2);
    EXPECT_EQ(count(takeSounds(), "clockhurry.mp3"), 0);
}

TEST_F(BonusPlayersLayerTest, TheBonusWordsShowAndTheWinnerRingGivesTheNicknameBack) {
    seats->addPlayer(record("me", 1));
    BonusPlayer& seat = *seats->getUserPlayer();
    // Compared again at the end, to show that both animations took away whatever nodes they added.
    const std::size_t before = seat.getChildren().size();
    // The cards are set before the animation, whose words name them together with the odds of 25.
    seat.setCardType("1K", "11");
    seat.displayBonusWinAnime(25, 1);
    EXPECT_EQ(seat.getNicknameLabel()->getOpacity(), 0);
    wait(1.2f);
    EXPECT_EQ(seat.getNicknameLabel()->getString(), "AK同花25X");
    EXPECT_EQ(seat.getNicknameLabel()->getColor(), (Color{255, 214, 11}));
    // The hand is won while the words fade: they stop, and the winner's ring gives the nickname back.
    wait(0.8f);
    seat.displayWinAnime();
    // One second into the winner's ring the nickname is still hidden; it is back, with its own
    // text, white and full opacity, by the third.
    wait(1);
    EXPECT_EQ(seat.getNicknameLabel()->getOpacity(), 0);
    wait(2);
    EXPECT_EQ(seat.getNicknameLabel()->getString(), "nick me");
    EXPECT_EQ(seat.getNicknameLabel()->getColor(), kWhite);
    EXPECT_EQ(seat.getNicknameLabel()->getOpacity(), 255);
    EXPECT_EQ(seat.getChildren().size(), before);
}

TEST_F(BonusPlayersLayerTest, TheEntryMarkerGrowsTurnsAndLeavesAfterSevenSeconds) {
    seats->addPlayer(record("me", 1));
    BonusPlayer& seat = *seats->getUserPlayer();
    const std::size_t before = seat.getChildren().size();
    seat.displayEnterGameAnime();
    wait(1);
    ASSERT_EQ(seat.getChildren().size(), before + 1);
    EXPECT_EQ(seat.getChildren().back()->getOpacity(), 255);
    // Together with the second above this makes 7.1 s, just past the marker's life of seven.
    wait(6.1f);
    EXPECT_EQ(seat.getChildren().size(), before);
}

}  // namespace
