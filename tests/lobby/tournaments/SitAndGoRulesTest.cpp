/*
 * Checks the rules behind the sit-and-go and tournament screens as plain functions, with no scene
 * or server. Level lists and tournament records are built in memory and passed in, and tables of
 * cases walk along the limits where an answer changes. Several rules overlap, so the cases also
 * fix which one wins.
 */
#include <gmock/gmock.h>

#include "lobby/tournaments/SitAndGoRules.h"

using namespace morvo;
using namespace morvo::sitandgo;

namespace {

// Each pair is a seat fee and a service charge, and a level's price is their sum.
std::vector<Ref<SNGTournamentParam>> levelsCosting(std::initializer_list<std::pair<Money, Money>> fees) {
    std::vector<Ref<SNGTournamentParam>> levels;
    for (const auto& [fee, charge] : fees) {
        Ref<SNGTournamentParam> level = SNGTournamentParam::create();
        level->setSeatFee(fee);
        level->setCharge(charge);
        levels.push_back(level);
    }
    return levels;
}

TEST(SitAndGoRulesTest, TheSliderPicksALevelByItsShareOfTheTrackAndTheEndsPickTheFirstAndLast) {
    struct Case {
        float value;
        int count;
        int level;
    };
    // The track is cut into equal shares: with 3 levels, 0.33 × 3 = 0.99 gives level 0 and 0.34 ×
    // 3 = 1.02 gives level 1. Values beyond the ends are clamped, and an empty list gives 0.
    for (const Case& c : {Case{-0.13f, 3, 0}, Case{0, 3, 0}, Case{0.33f, 3, 0}, Case{0.34f, 3, 1}, Case{0.7f, 3, 2},
                          Case{1, 3, 2}, Case{1.13f, 3, 2}, Case{0.99f, 1, 0}, Case{0.5f, 0, 0}}) {
        EXPECT_EQ(levelAtSliderValue(c.value, c.count), c.level) << c.value << " of " << c.count;
    }
}

TEST(SitAndGoRulesTest, TheReplayOfferFollowsThePlaceTheCoinsAndTheLevelsThatTheListStillHolds) {
    const std::vector<Ref<SNGTournamentParam>> levels = levelsCosting({{2'000, 200}, {10'000, 1'000}});
    struct Case {
        int rank;
        int joined;
        Money coins;
        ReplayOffer offer;
    };
    // The next level costs 10,000 + 1,000 = 11,000, so one coin less falls back to the same level,
    // which costs 2,200. Place 5 is not offered the next level.
    for (const Case& c : {
             Case{2, 0, 11'000, ReplayOffer::NextLevel},   // the next level is paid for
             Case{2, 0, 10'999, ReplayOffer::SameLevel},   // it is not
             Case{1, 1, 999'999, ReplayOffer::SameLevel},  // no level above the highest
             Case{5, 0, 2'200, ReplayOffer::SameLevel},
             Case{5, 0, 2'199, ReplayOffer::None},
             Case{3, 1, 999'999, ReplayOffer::SameLevel},
             Case{1, 2, 999'999, ReplayOffer::None},  // a joined level beyond the list
             Case{4, -1, 999'999, ReplayOffer::None},
         }) {
        EXPECT_EQ(replayOffer(c.rank, c.joined, levels, c.coins), c.offer)
            << "place " << c.rank << ", level " << c.joined << ", coins " << c.coins;
    }
    // An empty list has no level 0, so no amount of coins pays for it.
    EXPECT_FALSE(canAffordLevel({}, 0, 999'999));
}

TEST(SitAndGoRulesTest, PlacesHaveTheirEnglishOrdinalsBetweenBlanks) {
    EXPECT_EQ(placeText(1), " 1st ");
    EXPECT_EQ(placeText(2), " 2nd ");
    EXPECT_EQ(placeText(3), " 3rd ");
    EXPECT_EQ(placeText(7), " 7th ");
}

TEST(SitAndGoRulesTest, ATournamentsJoinButtonTakesTheFirstRuleThatHolds) {
    struct Case {
        int canJoin;
        int check;
        std::string_view text;
        bool dimmed, joins, needsCoins;
    };
    using T = TournamentParam;
    // With `canJoin` 1 the failed checks are ignored, and with -1 the time is wrong whatever they
    // say. At 0 the order is level, diamond class, diamonds, coins. Missing coins alone leave the
    // button bright, but it asks for coins instead of joining.
    for (const Case& c : {
             Case{1, T::kNoLevelCheck, "參加比賽", false, true, false},
             Case{-1, 0, "非比賽時間", true, false, false},
             Case{0, T::kNoLevelCheck | T::kNoMoneyCheck, "等級不符", true, false, false},  // level before coins
             Case{0, T::kNoDiamondClassCheck | T::kNoDiamondCheck, "階級不足", true, false, false},
             Case{0, T::kNoDiamondCheck | T::kNoMoneyCheck, "鑽石不足", true, false, false},
             Case{0, T::kNoMoneyCheck, "參加比賽", false, false, true},
             Case{0, 0, "參加比賽", false, true, false},
         }) {
        Ref<TournamentParam> tournament = TournamentParam::create();
        tournament->setCanJoin(c.canJoin);
        tournament->setRequireCheck(c.check);
        const JoinState state = joinState(*tournament);
        EXPECT_EQ(state.text, c.text) << c.canJoin << " " << c.check;
        EXPECT_EQ(state.dimmed, c.dimmed) << c.canJoin << " " << c.check;
        EXPECT_EQ(state.joins, c.joins) << c.canJoin << " " << c.check;
        EXPECT_EQ(state.needsCoins, c.needsCoins) << c.canJoin << " " << c.check;
    }
}

}  // namespace
