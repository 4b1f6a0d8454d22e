/*
 * Puts the hub on a page stack and checks what its buttons do to the stack, the server connection
 * and the dialogs. A tap on a game leads either to a join line with a loading overlay or to a
 * dialog about the missing coins, and both are recorded by the base fixture. The hub also reads
 * the shared profile and game data each time it appears, so tests change that data first and then
 * call viewDidAppear.
 */
#include "casino/common/LedLayer.h"
#include "casino/hub/VegasLobbyLayer.h"
#include "core/data/table/GameData.h"
#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "lobby/guides/EntertainmentIntroLayer.h"
#include "tests/lobby/StackFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VegasLobbyLayerTest : public lobby_test::StackTest {
protected:
    void SetUp() override {
        StackTest::SetUp();
        // Well above the bonus table's 30,000 coins, so a test that does not set the coins is not
        // held up by that limit.
        profile().setTMoney(2'345'678);
        hub = VegasLobbyLayer::create();
        pushAndSettle(hub);
        // Drops what was sent while the hub opened, so that each test sees just the lines it
        // causes.
        host.clear();
    }

    void TearDown() override {
        hub = nullptr;
        StackTest::TearDown();
    }

    void tapItem(const MenuItem& item) { tap(centreOf(item)); }

    // The loading overlay is a direct child of the stack, not of the hub, so it is found there by
    // its type.
    int overlays() const {
        return static_cast<int>(std::ranges::count_if(
            stack->getChildren(), [](const auto& child) { return dynamic_cast<TmAdLoadingLayer*>(child.get()); }));
    }

    Ref<VegasLobbyLayer> hub;
};

// The limit itself is enough: 29,999 coins bring the dialog and 30,000 join. A negative balance is
// refused like a small one.
TEST_F(VegasLobbyLayerTest, TheBonusTableWantsThirtyThousandCoins) {
    struct Case {
        Money coins;
        bool joins;
    };
    // The joining case comes last, because nothing in the loop takes its loading overlay away
    // again.
    for (const Case& row : {Case{29'999, false}, Case{-1, false}, Case{30'000, true}}) {
        dialogs.clear();
        host.clear();
        profile().setTMoney(row.coins);
        tapItem(*hub->getIcon(VegasLobbyLayer::Game::Bonus));
        if (row.joins) {
            EXPECT_THAT(host.sentLines(), ElementsAre("joinBonusP single"));
            EXPECT_THAT(dialogs, IsEmpty());
            EXPECT_EQ(overlays(), 1);
        } else {
            EXPECT_THAT(host.sentLines(), IsEmpty()) << row.coins;
            EXPECT_THAT(dialogs, ElementsAre("7 3萬")) << row.coins;
        }
    }
}

TEST_F(VegasLobbyLayerTest, WhileAPageSlidesInTheGamesDoNothing) {
    // Exactly enough for the bonus table, so an empty list of sent lines is due to the slide and
    // not to the coins.
    profile().setTMoney(30'000);
    tapItem(*hub->getRulesButton());
    wait(0.1f);
    tapItem(*hub->getRulesButton());
    tapItem(*hub->getIcon(VegasLobbyLayer::Game::Bonus));
    EXPECT_THAT(host.sentLines(), IsEmpty());
    // The slide began 0.1 s earlier, so it is over after this wait and the next tap meets a hub
    // that lies under the rules page.
    wait(PageStackScene::kSlideSeconds);
    tapItem(*hub->getRulesButton());
    wait(PageStackScene::kSlideSeconds);
    EXPECT_EQ(stack->getPageCount(), 3u) << "the second tap came during the slide, the third on a covered hub";
    EXPECT_NE(dynamic_cast<EntertainmentIntroLayer*>(stack->getTopPage()), nullptr);
}

TEST_F(VegasLobbyLayerTest, TheBackButtonAndTheBackKeyPopTheHub) {
    tapItem(*hub->getBackButton());
    wait(PageStackScene::kSlideSeconds + support::kFrame);
    EXPECT_EQ(stack->getPageCount(), 1u);

    // The first hub has been popped, so the back key needs a new one.
    hub = VegasLobbyLayer::create();
    pushAndSettle(hub);
    runtime::pressKey(Key::Back);
    wait(PageStackScene::kSlideSeconds + support::kFrame);
    EXPECT_EQ(stack->getPageCount(), 1u) << "the hub had the back key";
}

TEST_F(VegasLobbyLayerTest, NothingBelowTheHubHearsATouchAndASecondFingerIsIgnored) {
    // The menu fills the screen one priority step behind the hub and lies under everything else on
    // the stack, so it would hear a touch that the hub let pass.
    Ref<Menu> below = Menu::create(VegasLobbyLayer::kTouchPriority + 1);
    bool belowTapped = false;
    below->addChild(MenuButton::create({.normal = Sprite::createSolid(visibleSize())}, [&] { belowTapped = true; }),
                    visibleSize().center());
    stack->addChild(below, INT_MIN);
    tap(visibleSize().center() + Point{0, 60});
    EXPECT_FALSE(belowTapped);

    const Point rules = centreOf(*hub->getRulesButton());
    // Finger 0 rests on the hub while finger 1 makes a complete tap on the rules button. Two pages
    // at the end mean that this tap pushed nothing.
    touch(TouchPhase::Began, {10, 100}, 0);
    touch(TouchPhase::Began, rules, 1);
    touch(TouchPhase::Ended, rules, 1);
    touch(TouchPhase::Ended, {10, 100}, 0);
    wait(PageStackScene::kSlideSeconds);
    EXPECT_EQ(stack->getPageCount(), 2u);
}

TEST_F(VegasLobbyLayerTest, ComingBackShowsTheCoinsTheTicketsAndOneLightBehindBlackjack) {
    EXPECT_FALSE(hub->getTicketRow()->isVisible());
    profile().setTMoney(77'000);
    GameGlobal::dataModal->gameData->setFreePlay_1(3);
    hub->viewDidAppear();
    // The second call is deliberate: appearing again must neither add a second light nor leave the
    // ticket mark in the middle of its movement.
    hub->viewDidAppear();
    EXPECT_EQ(hub->getMoneyLabel()->getString(), "77,000");
    ASSERT_TRUE(hub->getTicketRow()->isVisible());
    EXPECT_EQ(hub->getTicketText()->getString(), "10,000 免費券 x 3");
    // The mark starts from no width on each appearance and has its full scale 0.25 s later.
    EXPECT_FLOAT_EQ(hub->getFreeMark()->getScaleX(), 0);
    wait(0.25f);
    EXPECT_FLOAT_EQ(hub->getFreeMark()->getScaleX(), VegasLobbyLayer::kTicketMarkScale);

    // A third appearance, after the mark has come to rest; the light must still have just its
    // three children.
    wait(0.2f);
    hub->viewDidAppear();
    wait(0.25f);
    // The sparks, and the glow's batch with its first ring of rays and the second ring's batch.
    const auto& lights = hub->getPromoteLight()->getChildren();
    ASSERT_EQ(lights.size(), 3u);
    EXPECT_EQ(
        std::ranges::count_if(lights, [](const auto& node) { return dynamic_cast<ParticleEmitter*>(node.get()); }), 1);
    // The first batch holds the glow and 12 rays, which makes 13, and the second holds the other
    // 12 rays. A light built twice would raise these counts.
    EXPECT_EQ(lights[0]->getChildren().size() + lights[1]->getChildren().size(), 13u + 12u);

    GameGlobal::dataModal->gameData->setFreePlay_1(0);
    hub->viewDidAppear();
    EXPECT_FALSE(hub->getTicketRow()->isVisible());
}

TEST_F(VegasLobbyLayerTest, TheJackpotBoardPollsWhileTheHubLives) {
    ASSERT_NE(hub->getJackpot(), nullptr);
    EXPECT_TRUE(hub->getJackpot()->isHubMode());
    // SetUp has cleared the earlier lines, so the one line found here is a timed poll. The extra
    // frame lets the timer run past its limit.
    wait(LedLayer::kPollSeconds + support::kFrame);
    EXPECT_THAT(host.sentLines(), ElementsAre("slot9_jackpot"));
}

}  // namespace
