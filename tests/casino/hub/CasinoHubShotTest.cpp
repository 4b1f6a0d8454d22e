/*
 * Takes pictures of the casino hub, the games' intro pages and the guides, at the sizes the screen
 * list gives. The fixture fills in the player's coins and free plays and opens the page stack; the
 * tests then push pages onto it without animation or lay them over a plain layer, and shoot. Where
 * a test takes several pictures, pages are removed between shots if the next must not show them.
 */
#include "casino/hub/VegasIntroLayer.h"
#include "casino/hub/VegasLobbyLayer.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/pagestack/PageStackScene.h"
#include "core/widgets/BvSpriteBatchNode.h"
#include "lobby/guides/EntertainmentIntroLayer.h"
#include "lobby/guides/RuleIntroLayer.h"
#include "lobby/guides/SettingIntroLayer.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"

using namespace morvo;

namespace {

/// The casino hub, its intro pages and the guides on the package's own pictures.
class CasinoHubShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        PageShotTest::SetUp();
        SpriteSheet::keepLoaded("lobby/lobby.plist");
        // The profile and game data are global, so they are set before a page is created that
        // might read them.
        GameGlobal::dataModal->profileData->profileParam->setTMoney(2'345'678);
        GameGlobal::dataModal->gameData->setFreePlay_1(3);
        openStack();
    }

    support::RecordingHost host;
};

TEST_P(CasinoHubShotTest, TheHubWithItsJackpotAndTickets) {
    Ref<VegasLobbyLayer> hub = VegasLobbyLayer::create();
    stack->pushToLayerByLayer(hub, true, false);
    // Called by hand so that the hub does what it does on appearing before the picture is taken.
    hub->viewDidAppear();
    // Posted after the hub exists, as a notification reaches only those already listening.
    post(JackpotPool, Text::create("88001250"));
    shoot("casino-hub");
}

TEST_P(CasinoHubShotTest, EachGamesIntroPagesOverItsScreen) {
    // A plain green layer takes the place of a game's screen, so the intro has something to cover.
    Ref<Layer> game = ColorLayer::create(Color{30, 90, 60}, kOpaque, visibleSize());
    stack->pushToLayerByLayer(game, true, false);
    for (const auto& [type, name] :
         {std::pair{VegasIntroType::Bonus, "intro-bonus"}, std::pair{VegasIntroType::SlotA, "intro-slot-a"},
          std::pair{VegasIntroType::SlotB, "intro-slot-b"}, std::pair{VegasIntroType::BlackJack, "intro-blackjack"}}) {
        Ref<VegasIntroLayer> intro = VegasIntroLayer::create(type);
        game->addChild(intro, 13);
        shoot(name);
        // Without this the next intro would lie over the previous one.
        intro->removeFromParent();
    }
}

TEST_P(CasinoHubShotTest, TheGuides) {
    // The settings page's tab, which the page gives its title bar.
    Ref<Layer> settings = Layer::create();
    settings->addChild(TitleBackgroundNode::create("玩法說明"), 5);
    settings->addChild(SettingIntroLayer::create());
    stack->pushToLayerByLayer(settings, true, false);
    shoot("guide-settings-tab");
    // Pushed over the settings page and left there; the rule pages below go on top of it.
    stack->pushToLayerByLayer(EntertainmentIntroLayer::create(), true, false);
    shoot("guide-casino");
    for (const auto& [page, name] :
         {std::pair{RulePage::Interface, "guide-interface"}, std::pair{RulePage::BasicRules, "guide-basic-rules"},
          std::pair{RulePage::HandRanking, "guide-hand-ranking"}, std::pair{RulePage::SlotMachine, "guide-slot"}}) {
        stack->pushToLayerByLayer(RuleIntroLayer::create(page), true, false);
        shoot(name);
        // Takes the rule page off again, so the stack is the same for the next one.
        stack->pushToLayerByFlag(PushLayer::Pop, true, false);
    }
}

// Runs each test once for every screen in the list, with the screen's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Screens, CasinoHubShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
