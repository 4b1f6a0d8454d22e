/*
 * Takes named pictures of the sit-and-go dialogs, the tournament dialogs and the tournament page,
 * on every screen in the parameter list. The pictures depend on the global data model: SetUp puts
 * a player and the sit-and-go levels into it before the page stack opens, and the tests feed
 * further server text through processKeyValue. A dialog goes through showOnPage, which lays it
 * over a plain page and shoots it; the tournament page is pushed onto the stack itself. The result
 * tests set the table type before they create their dialog.
 */
#include "core/data/DataModal.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/pagestack/PageStackScene.h"
#include "lobby/tournaments/SNGDialogLayer.h"
#include "lobby/tournaments/SNGRankDialogLayer.h"
#include "lobby/tournaments/TournamentDialogLayer.h"
#include "lobby/tournaments/TournamentRoomLayer.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"

using namespace morvo;

namespace {

// Each level pays out five times its fee: 6000 + 3000 + 1000 is 5 x 2000. The three levels differ
// in what bars the player of SetUp, who is at level 8: nothing, then `available` 0, then a
// required level of 10. Their order matters, because SitAndGoEntry steps through them.
constexpr std::string_view kLevels = R"({"fee":[
    {"fee":"2000","charge":"200","level":1,"available":1,"awards":[{"tmoney":6000},{"tmoney":3000},{"tmoney":1000}]},
    {"fee":"10000","charge":"1000","level":1,"available":0,"awards":[{"tmoney":30000},{"tmoney":15000},{"tmoney":5000}]},
    {"fee":"200000","charge":"20000","level":10,"available":1,
     "awards":[{"tmoney":600000},{"tmoney":300000},{"tmoney":100000}]}]})";

// One tournament that can be joined and one that cannot; the second asks for level 10 and 100000
// coins, above the player's 8 and 60000. Texts are percent-encoded, and amounts come partly as
// strings and partly as numbers, so the page is drawn from both forms.
constexpr std::string_view kTournaments = R"([
    {"can_join":1,"gametype":0,"join_key":"daily","require_level":1,"require_tmoney":"5000",
     "require_diamond_class_ios":"%E7%84%A1","bring_in":"3000","seat_fee":"5000",
     "compete_time_info":["%E6%AF%8F%E6%97%A5%2010%3A00%20-%2022%3A00"],
     "reward_info":[{"tmoney":30000,"diamond":0},{"tmoney":15000,"diamond":0},{"tmoney":5000,"diamond":0}]},
    {"can_join":0,"gametype":1,"join_key":"diamond","require_level":10,"require_tmoney":"100000","require_diamond":1,
     "require_diamond_class_ios":"%E7%99%BD%E9%87%91","bring_in":"10000","seat_fee":"100000",
     "require_check":{"level":0,"tmoney":0,"diamond":0,"diamond_class":0},
     "compete_time_info":["%E6%AF%8F%E9%80%B1%E5%85%AD%2020%3A00"],
     "reward_info":[{"tmoney":500000,"diamond":5},{"tmoney":200000,"diamond":2}]}])";

/// The sit-and-go and tournament dialogs and the tournament page, over the package's own pictures.
class TournamentShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        PageShotTest::SetUp();
        SpriteSheet::keepLoaded("lobby/lobby.plist");
        ProfileParam& own = *GameGlobal::dataModal->profileData->profileParam;
        // Level 8 lies between the required levels 1 and 10 of both lists. 60'000 coins cover
        // 10000 + 1000 for the middle sit-and-go level, so its refusal rests on `available` and
        // not on the purse.
        own.setLevel(8);
        own.setTMoney(60'000);
        // The list is in the model before any dialog is created; SitAndGoEntry gives its dialog no
        // levels of its own.
        GameGlobal::dataModal->competeData->processKeyValue(SocketKey::CompeteSitAndGoList, kLevels);
        openStack();
    }

    // The dialog stands over a flat colour instead of a real page, so a change to some other page
    // cannot alter these pictures.
    void showOnPage(const Ref<Layer>& dialog, std::string_view name) {
        Ref<Layer> page = ColorLayer::create(Color{30, 50, 90}, kOpaque, visibleSize());
        stack->pushToLayerByLayer(page, true, false);
        // As the table adds it: to the scene, at the visible origin.
        stack->addChild(dialog, visibleOrigin(), 100);
        shoot(name);
    }

    // Type 2, for example, is sent as the text "15 2", through the same entry that takes server
    // values.
    void tableOfType(int type) {
        GameGlobal::dataModal->gameData->processKeyValue(SocketKey::TableEnter, fmt::format("15 {}", type));
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it covers
    // the whole life of the stack.
    support::RecordingHost host;
};

// The picture names follow the dialog through kLevels: it opens on the middle level, one step up
// reaches the level 10 entry, and two steps down reach the first, which can be joined.
TEST_P(TournamentShotTest, SitAndGoEntry) {
    Ref<SNGDialogLayer> dialog = SNGDialogLayer::create();
    showOnPage(dialog, "sng-entry-no-coins");
    dialog->menuItemAddClick();
    shoot("sng-entry-level-locked");
    dialog->menuItemSubClick();
    dialog->menuItemSubClick();
    shoot("sng-entry-join");
}

TEST_P(TournamentShotTest, SitAndGoRanking) {
    tableOfType(GameData::kSitAndGo);
    Ref<Array> texts = Array::create();
    // One flat array carries everything, so position alone tells a name from a prize. The names
    // mix Latin and Chinese letters, and the prizes match the first level's awards.
    for (const char* text : {"4", "Bruno", "小芳", "阿陳", "$6,000", "$3,000", "$1,000"}) {
        texts->items.emplace_back(Text::create(text));
    }
    showOnPage(SNGRankDialogLayer::createWithRankArray(*texts), "sng-ranking");
}

TEST_P(TournamentShotTest, SitAndGoResults) {
    tableOfType(GameData::kSitAndGo);
    Ref<RacePrizeParam> won = RacePrizeParam::create();
    won->setSngRank(2);
    won->setPrizeTmoney(3'000);
    // The dialog gets a plain pointer; `won` holds the object until the test ends, after the
    // picture is taken.
    showOnPage(TournamentDialogLayer::createWithRacePrizeParam(won.get()), "sng-result-second");
}

TEST_P(TournamentShotTest, TournamentResults) {
    tableOfType(2);
    // The same prize is given twice, here in the model and below in the parameter object: equal
    // title, name, 500000 coins and 5 diamonds. Change both together, or the picture may show a
    // mixture.
    GameGlobal::dataModal->gameData->processKeyValue(
        SocketKey::TableRaceRank,
        R"({"rank":1,"awards":[{"award_title":"%E9%91%BD%E7%9F%B3%E4%B9%8B%E7%8E%8B",
                                                         "award_name":"%E9%87%91%E8%89%B2%E6%A1%8C%E5%B8%83","tmoney":500000,"diamond":5}]})");
    Ref<RacePrizeParam> champion = RacePrizeParam::create();
    champion->setPrizeTitle("%E9%91%BD%E7%9F%B3%E4%B9%8B%E7%8E%8B");
    champion->setPrizeName("%E9%87%91%E8%89%B2%E6%A1%8C%E5%B8%83");
    champion->setPrizeTmoney(500'000);
    champion->setPrizeDiamond(5);
    showOnPage(TournamentDialogLayer::createWithRacePrizeParam(champion.get()), "tournament-result-champion");
}

TEST_P(TournamentShotTest, TournamentLost) {
    tableOfType(3);
    GameGlobal::dataModal->gameData->processKeyValue(SocketKey::TableRaceRank, R"({"rank":6})");
    // Without a prize object the dialog has only the rank of 6 in the game data to go by.
    showOnPage(TournamentDialogLayer::createWithRacePrizeParam(nullptr), "tournament-result-lost");
}

TEST_P(TournamentShotTest, TournamentPage) {
    stack->pushToLayerByLayer(TournamentRoomLayer::create(), true, false);
    // The list arrives after the page is on the stack, so the picture also proves that an open
    // page takes up a late answer.
    GameGlobal::dataModal->competeData->processKeyValue(SocketKey::CompeteTournamentList, kTournaments);
    shoot("tournament-page");
}

// The TEST_P bodies run once for each value of kShotScreens, and shotScreenName makes the runs
// tell apart by name.
INSTANTIATE_TEST_SUITE_P(Screens, TournamentShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
