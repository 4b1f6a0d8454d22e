/*
 * Checks how table and casino messages change the signed-in player's own profile, and how that
 * profile shows through the seat he takes. Each test signs in as "me", feeds raw socket values to
 * receive, and reads the profile, the seat record, the notifications in heard or the queue. The
 * profile must be filled before a seat list arrives, because the own seat is known by its account
 * and takes its photo, level and title from there.
 */
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/shop/ShopPicDownloadParam.h"
#include "core/data/table/EmoticonParam.h"
#include "core/data/table/GameItemParam.h"
#include "core/data/table/PlayerData.h"
#include "tests/core/data/table/GameDataFixture.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using namespace gamedata_test;
using ::testing::ElementsAre;

namespace {

/// The player "me", signed in with a profile of his own.
class GameDataOwnProfile : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        GameGlobal::dataModal->profileData->processKeyValue(
            SocketKey::SessionStatus,
            R"({"fetch_ok":1,"userid":"me","tmoney":1000,"level":7,"diamond":2,"name_title":"Boss","win":5,"lost":3,
                "best_win":900,"best_card":"1112","round":40})");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // account that was never set.
        ASSERT_EQ(own().getAccount(), "me");
    }

    static ProfileParam& own() { return *GameGlobal::dataModal->profileData->profileParam; }
    static PlayerData& seat(int number) { return *data().getPlayerDataByPos(number); }

    support::RecordingHost host;
};

TEST_F(GameDataOwnProfile, TheOwnSeatShowsTheOwnProfile) {
    // The null at index 0 puts "me" at seat 1. The chips come from the list, while its picture
    // address gives way to "profileImage", and the level and title, which it lacks, come from the
    // profile.
    receive(SocketKey::TableSeats, R"([null,{"userid":"me","pic":"http://elsewhere/me.png","chips":500}])");
    EXPECT_TRUE(data().getHaveMe());
    EXPECT_TRUE(seat(1).getIsMe());
    EXPECT_TRUE(seat(1).getDetailDone());
    EXPECT_EQ(seat(1).getPhotoString(), "profileImage");
    EXPECT_EQ(seat(1).getLevel(), 7);
    EXPECT_EQ(seat(1).getTitle(), "Boss");
    EXPECT_EQ(seat(1).getTableChips(), 500);

    receive(SocketKey::TableSeats, R"([null,{"userid":"amy"}])");
    EXPECT_FALSE(data().getHaveMe());
    EXPECT_FALSE(seat(1).getIsMe());
}

TEST_F(GameDataOwnProfile, AGiftToOneselfIsWornAtOnce) {
    // Listened for because of its absence: a gift to oneself must not be announced as flying.
    listen(GetGiftItem);
    listen(ShopPicDownloadDone);
    FakeTable table;
    table.myPos = 4;
    receive(SocketKey::TableSeats, R"([null,null,null,null,{"userid":"me"}])");
    receive(SocketKey::TableGiftItem, "4 [4] crown");
    EXPECT_EQ(seat(4).getItemAccessory(), "crown");
    EXPECT_EQ(own().getItemAccessory(), "crown");
    receive(SocketKey::TableGiftPackage, "4 [4] box");
    EXPECT_EQ(own().getItemAccessory(), "crown");
    EXPECT_THAT(heard, ElementsAre("NotifyShopPicDownloadDone"));

    // Standing, the own seat has no record to dress.
    table.myPos = -1;
    receive(SocketKey::TableGiftItem, "-1 [-1] hat");
    EXPECT_EQ(own().getItemAccessory(), "crown");
}

TEST_F(GameDataOwnProfile, EmoticonListsKeepTheirFirstTen) {
    listen(GetStoreMoodList);
    listen(GetCampMoodList);
    std::vector<std::string> entries;
    entries.reserve(12);
    // Entry 3 expires at "300.7", which reads as 300; odd entries can be used, even ones cannot.
    // Entries 10 and 11 fall beyond the limit.
    for (int i = 0; i < 12; ++i)
        entries.push_back(
            fmt::format(R"({{"serial":"s{}","can_use":{},"expire":"{}.7","how_to_get":"buy"}})", i, i % 2, i * 100));
    const std::string list = fmt::format("[{}]", fmt::join(entries, ","));
    receive(SocketKey::TableStoreMoodList, list);
    receive(SocketKey::BonusCampMoodList, list);
    std::vector<Ref<EmoticonParam>>& store = own().getStoreEmoticonArray();
    std::vector<Ref<EmoticonParam>>& camp = own().getSPEmoticonArray();
    ASSERT_EQ(store.size(), 10u);
    EXPECT_EQ(store[9]->getSerial(), "s9");
    EXPECT_TRUE(store[1]->getCanUse());
    EXPECT_FALSE(store[2]->getCanUse());
    EXPECT_EQ(store[3]->getExpireTime(), 300);
    EXPECT_EQ(store[3]->getHowToGet(), "buy");
    ASSERT_EQ(camp.size(), 10u);
    EXPECT_EQ(camp[3]->getHowToGet(), "") << "camp emoticons are not bought";

    receive(SocketKey::TableCampMoodList, "[]");
    receive(SocketKey::BonusStoreMoodList, "not json");
    EXPECT_EQ(camp.size(), 10u);
    EXPECT_THAT(heard, ElementsAre("NotifyGetStoreMoodList", "NotifyGetCampMoodList"));
}

TEST_F(GameDataOwnProfile, TheCasinoGamesSetTheCoins) {
    listenToText(SetTMoney);
    receive(SocketKey::SlotTMoney, "5000000000");
    EXPECT_EQ(own().getTMoney(), 5'000'000'000);
    receive(SocketKey::BlackJackTMoney, "2000");
    EXPECT_EQ(own().getTMoney(), 2000);
    EXPECT_THAT(heard, ElementsAre("NotifySetTMoney 5000000000", "NotifySetTMoney 2000"));

    heard.clear();
    // The rows build on one another from 2000 coins: "1 500" pays 500, the next three pay nothing,
    // and the last sum stops at INT64_MAX, where adding to 2500 would overflow.
    struct Case {
        std::string_view value;
        Money coins;
    };
    for (const Case& row : {Case{"1 500", 2500}, Case{"1 0", 2500}, Case{"0 500", 2500}, Case{"1", 2500},
                            Case{"1 9223372036854775807", INT64_MAX}}) {
        receive(SocketKey::BlackJackRewardBack, row.value);
        EXPECT_EQ(own().getTMoney(), row.coins) << row.value;
    }
    // Two of the five rewards changed the coins, and their notices carry no text, unlike those
    // that set a total.
    EXPECT_THAT(heard, ElementsAre("NotifySetTMoney", "NotifySetTMoney"));
    // The slot total is not queued, but each reward is, even one that paid nothing.
    EXPECT_THAT(drainQueue(),
                ElementsAre("189 2000", "194 1 500", "194 1 0", "194 0 500", "194 1", "194 1 9223372036854775807"));
}

}  // namespace
