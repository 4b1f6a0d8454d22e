/*
 * Fills region lists from JSON and checks how the levels are stored, grouped and sorted, first on
 * RegionList alone and then through the profile, which keeps a normal and a quick list. In both
 * views the levels of game type 1 come before those of type 0, and others are left out. A sort
 * also sets a direction that the comparison functions of RegionParam go on using, so they depend
 * on the last sort made.
 */
#include <limits>

#include "core/data/session/RegionList.h"
#include "core/toolbox/text/JsonValues.h"
#include "tests/core/data/session/ProfileDataFixture.h"

using namespace morvo;
using namespace profiledata_test;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

namespace {

// Reduces the levels to their names so that an order can be compared at a glance. The pointers are
// followed without a null check.
std::vector<std::string> names(const std::vector<const RegionParam*>& regions) {
    std::vector<std::string> result;
    result.reserve(regions.size());
    for (const RegionParam* region : regions) result.push_back(region->name);
    return result;
}

// The parse result is dereferenced unchecked, so the text must be valid JSON.
RegionList listOf(std::string_view json) {
    RegionList list;
    list.fill(*CodeUtility::parseJson(json));
    return list;
}

// Member names order the levels; "gametype" 1 comes before 0, and 2 is kept but never shown.
constexpr std::string_view kLevels = R"({
    "d": {"name":"D","gametype":0,"smallblind":50,"min_bring_in":900,"hot_rating":0.5},
    "a": {"name":"A","gametype":0,"smallblind":100,"min_bring_in":100,"hot_rating":2.5},
    "c": {"name":"C","gametype":1,"smallblind":500,"min_bring_in":5000,"hot_rating":1},
    "b": {"name":"B","gametype":1,"smallblind":200,"min_bring_in":8000,"hot_rating":9},
    "e": {"name":"E","gametype":2,"smallblind":1},
    "f": {"name":"F","gametype":"0","smallblind":"10","min_bring_in":"10","hot_rating":"7.5"}
})";

// The members are written as d, a, c, b but are read as a, b, c, d. Type 1 gives B and C, type 0
// gives A, D and F, whose type is the string "0". E has type 2, hence six stored levels and five
// grouped ones.
TEST(RegionList, LevelsAreGroupedVipFirstInMemberOrder) {
    const RegionList list = listOf(kLevels);
    EXPECT_EQ(list.stored().size(), 6u);
    EXPECT_THAT(names(list.grouped()), ElementsAre("B", "C", "A", "D", "F"));
}

struct SortCase {
    std::uint8_t sortType;
    bool ascending;
    std::vector<std::string> names;
};

TEST(RegionList, EachGroupSortsByTheChosenKeyInEitherDirection) {
    const RegionList list = listOf(kLevels);
    // Key 0 is the small blind, 1 the minimum bring-in, 2 the hot rating; 3 and 255 leave the
    // member order. The groups never mix: with key 0 ascending, B 200 and C 500 come first, and
    // only then F 10, D 50 and A 100. Descending turns each group around but not the groups
    // themselves.
    const std::vector<SortCase> cases{
        {0, true, {"B", "C", "F", "D", "A"}}, {0, false, {"C", "B", "A", "D", "F"}},
        {1, true, {"C", "B", "F", "A", "D"}}, {1, false, {"B", "C", "D", "A", "F"}},
        {2, true, {"C", "B", "D", "A", "F"}}, {2, false, {"B", "C", "F", "A", "D"}},
        {3, true, {"B", "C", "A", "D", "F"}}, {255, false, {"B", "C", "A", "D", "F"}},
    };
    for (const SortCase& row : cases) {
        // A std::uint8_t would be printed as a character, hence the cast.
        EXPECT_EQ(names(list.sorted(row.sortType, row.ascending)), row.names)
            << int(row.sortType) << (row.ascending ? " ascending" : " descending");
    }
}

// Only C, with blind 1, has a fixed place. A and B share blind 5, and either order passes, so
// callers must not count on the member order for equal keys.
TEST(RegionList, EqualKeysComeBackInSomeOrder) {
    const RegionList list = listOf(R"({"a":{"name":"A","smallblind":5},"b":{"name":"B","smallblind":5},
                                       "c":{"name":"C","smallblind":1}})");
    const std::vector<std::string> sorted = names(list.sorted(0, true));
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], "C");
    EXPECT_THAT(std::vector(sorted.begin() + 1, sorted.end()), UnorderedElementsAre("A", "B"));
}

// A NaN left in place would break the consistent order that a sort's comparison has to give, so it
// is stored as 0. "1e300" is too big for a float and becomes infinity, which still compares
// properly and ends up last.
TEST(RegionList, RatingsThatAreNoNumberOrBeyondRangeStillSort) {
    const RegionList list = listOf(R"({"a":{"name":"A","hot_rating":"nan"},"b":{"name":"B","hot_rating":"1e300"},
                                       "c":{"name":"C","hot_rating":5},"d":{"name":"D","hot_rating":"-nan"}})");
    EXPECT_EQ(list.stored()[0].hotRating, 0) << "no number is no rating";
    EXPECT_EQ(list.stored()[1].hotRating, std::numeric_limits<float>::infinity());
    const std::vector<std::string> sorted = names(list.sorted(2, true));
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_THAT(std::vector(sorted.begin(), sorted.begin() + 2), UnorderedElementsAre("A", "D"));
    EXPECT_THAT(std::vector(sorted.begin() + 2, sorted.end()), ElementsAre("C", "B"));
}

TEST(RegionList, TheComparisonsTakeTheLastSortsDirectionAndRefuseMissingLevels) {
    RegionParam small, big;
    small.smallBlind = 1;
    big.smallBlind = 2;
    const RegionList list;
    // The list is empty; the call is made only to set the direction to descending, under which the
    // bigger blind comes first.
    list.sorted(0, false);
    EXPECT_TRUE(RegionParam::compareBlindRegion(&big, &small));
    list.sorted(0, true);
    EXPECT_TRUE(RegionParam::compareBlindRegion(&small, &big));
    // A missing level on either side, or on both, gives false whatever the direction.
    EXPECT_FALSE(RegionParam::compareBlindRegion(nullptr, &big));
    EXPECT_FALSE(RegionParam::compareBringRegion(&small, nullptr));
    EXPECT_FALSE(RegionParam::compareHotRatioRegion(nullptr, nullptr));
}

TEST(RegionList, ALevelReadsEveryFieldAndTheReasonOnlyFromAGivenCannotSit) {
    const RegionList list = listOf(R"({
        "a": {"min_bring_in":100,"max_bring_in":"2000","smallblind":5,"bigblind":10,"seat_fee":1,
              "hot_rating":"3.25","gametype":1,"name":"新手",
              "cannot_sit":{"res":2,"res_value":"18","msg":"等級不足"}},
        "b": {"cannot_sit":{}},
        "c": {"cannot_sit":""},
        "d": {"gametype":257}
    })");
    const RegionParam& a = list.stored()[0];
    EXPECT_EQ(a.minBringIn, 100);
    EXPECT_EQ(a.maxBringIn, 2000);
    EXPECT_EQ(a.smallBlind, 5);
    EXPECT_EQ(a.bigBlind, 10);
    EXPECT_EQ(a.seatFee, 1);
    EXPECT_EQ(a.hotRating, 3.25f);
    EXPECT_EQ(a.gameType, 1);
    EXPECT_EQ(a.name, "新手");
    EXPECT_EQ(a.cannotSitRes, 2);
    EXPECT_EQ(a.cannotSitValue, 18);
    EXPECT_EQ(a.cannotSitMsg, "等級不足");
    // An empty object and an empty string both count as no reason given, so the fields keep their
    // defaults.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(list.stored()[i].cannotSitRes, 0);
        EXPECT_EQ(list.stored()[i].cannotSitMsg, "");
    }
    // Cut to 8 bits, 257 would become 1 and "d" would join the first group as a fourth name.
    // Levels without a game type count as type 0.
    EXPECT_THAT(names(list.grouped()), ElementsAre("新手", "", "")) << "a game type past 8 bits is not taken for VIP";
}

using ProfileRegions = ProfileDataTest;

TEST_F(ProfileRegions, TheSessionStatusReplacesEachListOnlyWithAnObject) {
    auto status = [](std::string_view members) {
        receive(SocketKey::SessionStatus, fmt::format(R"({{"fetch_ok":1,{}}})", members));
    };
    // Each list has its own key, and the quick one must not spill over into the normal one.
    status(R"("set_fee_settings":{"a":{"name":"N1"}},"set_fee_settings_fast":{"a":{"name":"Q1"},"b":{"name":"Q2"}})");
    EXPECT_THAT(names(profile().getAllRegionsArray()), ElementsAre("N1"));
    EXPECT_THAT(names(profile().getAllRegionsArray_quick()), ElementsAre("Q1", "Q2"));

    // A new object replaces the list as a whole: Q1 and Q2 are gone and only Q3 is left, not added
    // to them.
    status(R"("set_fee_settings_fast":{"z":{"name":"Q3"}})");
    EXPECT_THAT(names(profile().getAllRegionsArray()), ElementsAre("N1")) << "no list keeps the old one";
    EXPECT_THAT(names(profile().getSortRegionParams_quick(0, true)), ElementsAre("Q3"));

    // Null and an array are no objects, so both lists stay as they were.
    status(R"("set_fee_settings":null,"set_fee_settings_fast":[{"name":"X"}])");
    EXPECT_THAT(names(profile().getSortRegionParams(0, true)), ElementsAre("N1"));
    EXPECT_THAT(names(profile().getAllRegionsArray_quick()), ElementsAre("Q3"));

    // An empty object is still an object and empties the list, unlike null or a missing key.
    status(R"("set_fee_settings":{})");
    EXPECT_TRUE(profile().getAllRegionsArray().empty());
    profile().cleanOutRegionsArray_quick();
    EXPECT_TRUE(profile().getAllRegionsArray_quick().empty());
}

}  // namespace
