/*
 * Takes pictures of the achievements, events and activity pages on each of the configured screens.
 * A test fills the data model with server answers, opens a page or pop-up, waits for it to settle
 * and shoots it under a name. Answers for a page's tab are sent after the tab is opened, while the
 * activity pop-ups read data that is already there.
 */
#include <filesystem>

#include "core/data/DataModal.h"
#include "core/data/lobby/AchieveData.h"
#include "core/data/lobby/AchieveParam.h"
#include "core/data/lobby/LobbyAction.h"
#include "core/pagestack/PageStackScene.h"
#include "lobby/rewards/AchieveLayer.h"
#include "lobby/rewards/EventLayer.h"
#include "lobby/rewards/LobbyActionListLayer.h"
#include "lobby/rewards/StepUpLayers.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"

using namespace morvo;

namespace {

// A tab with every state of the claim button, the reward kinds, and icons from the content server.
constexpr std::string_view kGeneral = R"([{"tab":1},
    {"sid":1,"stype":1,"suc_title":"歡迎加入","suc_info":"第一次登入遊戲","icon":"signed_in","bonus1":"2000",
     "times":1,"target_num":1,"complete":1,"get_bonus":0,"time_out":0},
    {"sid":2,"stype":1,"suc_title":"初上牌桌","suc_info":"玩完第一局牌","icon":"first_hand","bonus1":"1000",
     "bonus3":{"name":"新手"},"times":1,"target_num":1,"complete":1,"get_bonus":1,"time_out":0},
    {"sid":3,"stype":1,"suc_title":"常勝將軍","suc_info":"贏得 20 局牌","icon":"wins_20","bonus1":"8000",
     "times":7,"target_num":20,"complete":0,"get_bonus":0,"time_out":0},
    {"sid":4,"stype":1,"suc_title":"活動贏家","suc_info":"活動期間贏得 3 局牌","icon":"missing","bonus1":"0",
     "bonus4":{"name":"玫瑰"},"bonus5":{"name":"笑臉"},"times":1,"target_num":3,"complete":0,"get_bonus":0,
     "time_out":1}])";

// The recording host is a member, so it exists before SetUp opens the stack and stands in for the
// real one during the whole test.
class RewardShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        PageShotTest::SetUp();
        SpriteSheet::keepLoaded("lobby/lobby.plist");
        openStack();
        // A bare layer is the bottom page. The tests push their page over it or hang pop-ups on
        // it.
        stack->pushToLayerByLayer(Layer::create(), true, false);
        wait(support::kFrame);
    }

    void push(Ref<Layer> page) {
        stack->pushToLayerByLayer(std::move(page), false, false);
        wait(1);
    }

    support::RecordingHost host;
};

TEST_P(RewardShotTest, Achievements) {
    const std::filesystem::path icons = support::packageFolder() / "content/19_60/store/iapp/achievement";
    for (const char* icon : {"signed_in", "first_hand", "wins_20"}) {
        // The test runs once per screen, so a later run may find the icons already copied;
        // overwriting keeps copy_file from throwing. The icon named "missing" is left out, so its
        // row is drawn without a picture.
        std::filesystem::copy_file(icons / fmt::format("{}.png", icon),
                                   fmt::format("{}/{}.png", AchieveParam::iconFolder(), icon),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    Ref<AchieveLayer> page = AchieveLayer::create();
    push(page);
    AchieveData& data = *GameGlobal::dataModal->achieveData;
    // A list with only its header ends the loading wait and leaves the daily tab empty. The counts
    // then put badges on tabs 1 and 3.
    data.processKeyValue(SocketKey::AchieveList, "[{}]");
    data.processKeyValue(SocketKey::AchieveCounts, "[0,1,0,2]");
    wait(1);
    shoot("achievements-empty");

    // The tab is opened before its list arrives, in the order a player and the server would cause.
    page->tapMenuClick(*page->getTabButton(1));
    data.processKeyValue(SocketKey::AchieveList, kGeneral);
    wait(1);
    shoot("achievements");
}

TEST_P(RewardShotTest, Events) {
    // The address ends in a question mark because the page appends its parameters directly. The
    // host only records the load, so the picture holds what the engine draws around the web view.
    push(EventLayer::create("http://content.morvo.example/morvo9/event/index.html?"));
    shoot("events");
}

TEST_P(RewardShotTest, ActivitiesAndTheStreak) {
    LobbyAction& action = *GameGlobal::dataModal->lobbyAction;
    action.processKeyValue(
        SocketKey::LobbyActionList,
        R"({"show":"","daily_login":{"name":"五日連勝","status":1,"result":[1,3,"5000","2027/01/01","2027/01/31",1]}})");
    Layer& home = *stack->getTopPage();
    home.addChild(LobbyActionListLayer::create(), 100);
    wait(1);
    shoot("activities");
    // The list is cleared away before the ladder is shown, whereas the splash further down is laid
    // over the ladder on purpose.
    home.removeAllChildren();

    home.addChild(StepUpMainLayer::create(), 100);
    wait(1);
    shoot("streak");
    home.addChild(StepUpRewardLayer::create(), 100);
    wait(1);
    shoot("streak-splash");
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
