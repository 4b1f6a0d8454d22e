/*
 * Checks how the seat messages fill the nine player records of a table. A seat list goes through
 * receive into the records and is compared with what a seat already holds: the same account keeps
 * its photo, another one starts a fresh record, and an empty one clears the seat unless a
 * sit-and-go is running. Chip, medal and profile messages then change single fields, so their
 * tests send a seat list first.
 */
#include "core/data/table/PlayerData.h"
#include "tests/core/data/table/GameDataFixture.h"

using namespace morvo;
using namespace gamedata_test;
using ::testing::ElementsAre;

namespace {

/// A seat list of nine seats, each given as a JSON text, "null" for the rest.
std::string seatList(std::initializer_list<std::pair<int, std::string_view>> seats) {
    // Starts with null in each seat, which leaves a record alone, so a test names just the seats
    // it is about: {{2, X}} gives [null,null,X,null,...] with nine entries. The seat number is
    // used as an index unchecked and must be 0 to 8.
    std::array<std::string, GameData::kSeatCount> entries;
    entries.fill("null");
    for (const auto& [seat, entry] : seats) entries[static_cast<std::size_t>(seat)] = entry;
    return fmt::format("[{}]", fmt::join(entries, ","));
}

class GameDataSeats : public GameDataTest {
protected:
    // Dereferences the lookup, which gives null for a number outside 0 to 8, so just valid seats
    // may be asked for.
    static PlayerData& seat(int number) { return *data().getPlayerDataByPos(number); }
};

TEST_F(GameDataSeats, ThereAreNineSeatsAndNoOthers) {
    for (int number = 0; number < GameData::kSeatCount; ++number) EXPECT_NE(data().getPlayerDataByPos(number), nullptr);
    for (int number : {-1, 9, 100, INT_MIN, INT_MAX}) EXPECT_EQ(data().getPlayerDataByPos(number), nullptr) << number;
}

TEST_F(GameDataSeats, ASeatListFillsTheSeatsAndIsQueuedAlways) {
    // Amounts may come as numbers or as text, here 9000000000 and "12", and the nickname comes
    // percent-encoded.
    receive(SocketKey::TableSeats,
            seatList({{0, R"({"userid":"amy","nick":"%E5%B0%8F%E7%BE%8E","pic":"http://p/amy.png","chips":9000000000,
                              "tmoney":"12","identity":"vip","accessory":"hat","medal":"gold","gender":"f"})"},
                      {4, R"({"userid":"bob","chips":50,"gender":"x"})"}}));
    EXPECT_EQ(seat(0).getAccount(), "amy");
    EXPECT_EQ(seat(0).getNickname(), "小美");
    EXPECT_EQ(seat(0).getPhotoString(), "http://p/amy.png");
    EXPECT_EQ(seat(0).getTableChips(), 9'000'000'000);
    EXPECT_EQ(seat(0).getTMoney(), 12);
    EXPECT_EQ(seat(0).getItemAccessory(), "hat");
    EXPECT_EQ(seat(0).getIdentity(), "vip");
    EXPECT_FALSE(seat(0).getIsMale());
    EXPECT_TRUE(seat(4).getIsMale()) << "an unknown gender leaves the record's";
    EXPECT_EQ(seat(0).getWillVisibleFlag(), 3) << "the first list at a table";
    EXPECT_EQ(seat(1).getWillVisibleFlag(), 0) << "null leaves the seat alone";
    EXPECT_FALSE(data().getHaveMe());

    receive(SocketKey::TableSeats, "not json");
    receive(SocketKey::TableSeats, "{}");
    EXPECT_EQ(seat(0).getAccount(), "amy");
    EXPECT_EQ(drainQueue().size(), 3u);
}

TEST_F(GameDataSeats, APlayerWhoStaysKeepsHisPhotoAndAnEmptySeatIsEmptied) {
    // With the first-list state switched off, the flags show the ordinary cases: 1 for a player
    // who stays, 2 for one who has left.
    data().setFirstUpdateSeat(false);
    receive(SocketKey::TableSeats, seatList({{3, R"({"userid":"amy","pic":"old.png","nick":"a"})"},
                                             {5, R"({"userid":"bob","pic":"bob.png"})"}}));
    receive(SocketKey::TableSeats,
            seatList({{3, R"({"userid":"amy","pic":"new.png","nick":"b"})"}, {5, R"({"userid":""})"}}));
    EXPECT_EQ(seat(3).getPhotoString(), "old.png");
    EXPECT_EQ(seat(3).getNickname(), "b");
    EXPECT_EQ(seat(3).getWillVisibleFlag(), 1);
    EXPECT_EQ(seat(5).getAccount(), "");
    EXPECT_EQ(seat(5).getWillVisibleFlag(), 2);

    // Someone else in the same chair is a new record.
    receive(SocketKey::TableSeats, seatList({{3, R"({"userid":"cat","pic":{}})"}}));
    // The new player's picture is not text and his nickname is missing; both read as empty, and
    // nothing of amy's is carried over.
    EXPECT_EQ(seat(3).getPhotoString(), "");
    EXPECT_EQ(seat(3).getNickname(), "");
}

TEST_F(GameDataSeats, TheSitAndGoKeepsThoseWhoAreOut) {
    receive(SocketKey::TableEnter, "15 4");
    // Type 4 followed by TableInit opens the sit-and-go. In it an empty account sets the seat's
    // flag to 2 but keeps the player's record.
    receive(SocketKey::TableInit, "");
    receive(SocketKey::TableSeats, seatList({{2, R"({"userid":"amy","chips":100})"}}));
    receive(SocketKey::TableSeats, seatList({{2, R"({"userid":""})"}}));
    EXPECT_EQ(seat(2).getAccount(), "amy");
    EXPECT_EQ(seat(2).getWillVisibleFlag(), 2);

    receive(SocketKey::TableEnter, "15 0");
    EXPECT_EQ(seat(2).getAccount(), "") << "entering a table resets the seats";
}

TEST_F(GameDataSeats, ChipsAndMedalsChangeOnlyWhatTheyName) {
    receive(SocketKey::TableSeats,
            seatList({{0, R"({"userid":"amy","chips":100,"medal":"m"})"}, {1, R"({"userid":"bob","chips":200})"}}));
    // -1 means no change, so seat 0 keeps its 100, while 0 is a real amount and takes seat 1 from
    // 200 to 0. Seat 2 gets chips though nobody sits there.
    receive(SocketKey::TableSeatChips, "[-1,0,7000000000]");
    EXPECT_EQ(seat(0).getTableChips(), 100);
    EXPECT_EQ(seat(1).getTableChips(), 0);
    EXPECT_EQ(seat(2).getTableChips(), 7'000'000'000);
    EXPECT_EQ(seat(3).getTableChips(), 0) << "a missing element reads 0";

    receive(SocketKey::TableSeatMedals, R"([{"medal":"star","identity":"vip"},"x"])");
    EXPECT_EQ(seat(0).getItemMedal(), "star");
    EXPECT_EQ(seat(0).getIdentity(), "vip");
    EXPECT_EQ(seat(0).getItemAccessory(), "");
    receive(SocketKey::TableSeatMedals, "oops");
    EXPECT_EQ(drainQueue().size(), 4u) << "all of them are queued, also the unreadable one";
}

TEST_F(GameDataSeats, AProfileCardFillsTheRecordOfItsPlayer) {
    listen(UpdatePlayerProfile);
    receive(SocketKey::TableSeats, seatList({{6, R"({"userid":"amy","tmoney":5})"}}));
    receive(SocketKey::TablePlayerProfile,
            R"({"userid":"amy","title":["t0","Captain"],"location":"Taipei","level":12,"win":"8000000000",
                "totalround":90,"winmax":70,"game_center_relation":{"isfriend":"1","ishate":2},
                "best_card":"1T1J1Q1K11","expbar":"0.5","diamond":4})");
    EXPECT_EQ(seat(6).getTitle(), "Captain");
    EXPECT_EQ(seat(6).getLocation(), "Taipei");
    EXPECT_EQ(seat(6).getLevel(), 12);
    EXPECT_EQ(seat(6).getWinScore(), 8'000'000'000);
    EXPECT_EQ(seat(6).getRound(), 90);
    // The relation flags count as set for "1" and for 2; a missing isfollow reads as false.
    EXPECT_TRUE(seat(6).getIsFriend());
    EXPECT_FALSE(seat(6).getIsFollow());
    EXPECT_TRUE(seat(6).getIsHate());
    EXPECT_EQ(seat(6).getBestCard(), "1T1J1Q1K11");
    EXPECT_FLOAT_EQ(seat(6).getExp(), 0.5f);

    receive(SocketKey::TablePlayerProfile, R"({"userid":"nobody","level":3})");
    // An empty seat has an empty account, so a card without one must not be matched against the
    // seats.
    receive(SocketKey::TablePlayerProfile, "{}");
    receive(SocketKey::TablePlayerProfile, R"({"level":3})");
    EXPECT_EQ(seat(0).getLevel(), 0) << "a card without a player fills no empty seat";
    EXPECT_EQ(seat(6).getLevel(), 12);
    EXPECT_THAT(heard, ElementsAre("NotifyUpdatePlayerProfile"));
}

}  // namespace
