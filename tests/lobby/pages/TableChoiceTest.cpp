/*
 * Follows the lobby's table buttons and the chooser they lead to, from a press to its result.
 * openChooser() puts a chooser on a plain base layer, and the tests tap its choices at world
 * positions or send drags and the back key. Results are read from the recording stack, the
 * recording host and observers of the posted notifications. Most steps depend on time: the chooser
 * slides in and out, and the helpers wait for that.
 */
#include <gmock/gmock.h>

#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "lobby/pages/BadgeNode.h"
#include "lobby/pages/LobbyClipLayer.h"
#include "lobby/pages/LobbyTableLayer.h"
#include "lobby/pages/RoomLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// A page stack that records what it is asked to push.
class RecordingStack : public PageStackScene {
public:
    // Nothing is really pushed, so the base layer and its chooser stay in the scene after a choice
    // is made.
    void pushToLayerByFlag(PushLayer code, bool, bool) override {
        asked.push_back(fmt::format("flag {}", static_cast<int>(code)));
    }
    void pushToLayerByLayer(Ref<Layer> page, bool, bool) override {
        // A pushed RoomLayer is noted with its quick switch; a layer of any other type is noted
        // just as "page".
        auto* rooms = dynamic_cast<RoomLayer*>(page.get());
        asked.push_back(rooms ? fmt::format("rooms quick={}", rooms->getIsQuick()) : "page");
    }
    std::vector<std::string> asked;
};

class TableChoiceTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameGlobal::initDataModal();
        stack = make<RecordingStack>();
        director().replaceScene(stack);
        base = Layer::create();
        stack->addChild(base);
        wait(support::kFrame);
    }

    void TearDown() override {
        // The nodes are released, and a frame runs, before the data model is destroyed.
        chooser = nullptr;
        base = nullptr;
        stack = nullptr;
        wait(support::kFrame);
        GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    void openChooser(TableSelect select, bool waitOpen = true) {
        Ref<LobbyTableSelectParam> param = LobbyTableSelectParam::create();
        param->setTableSelect(select);
        param->setTablePosition({60, 140});
        chooser = LobbyClipLayer::createWithBaseLayer(*base, *param);
        ASSERT_NE(chooser, nullptr);
        base->addChild(chooser, 10);
        // Waits for the slide and two frames of margin. Passing false leaves the chooser still
        // closed and moving, for tests that look at that state.
        if (waitOpen) wait(LobbyClipLayer::kSlideSeconds + 2 * support::kFrame);
    }

    bool chooserGone() {
        // Lets the closing slide run out first, so asking also moves time forward. `chooser` keeps
        // the node alive, which makes its parent readable after the removal.
        wait(LobbyClipLayer::kSlideSeconds + 2 * support::kFrame);
        return chooser->getParent() == nullptr;
    }

    Point choicePlace(int index) const {
        const MenuItem& choice = *chooser->getChoice(index);
        // A choice's position is relative to its parent, while tap() works in world coordinates.
        // The result holds for the moment of the call, so the callers ask once the slide is over.
        return choice.getParent()->convertToWorldSpace(choice.getPosition());
    }

    support::RecordingHost host;
    Ref<RecordingStack> stack;
    Ref<Layer> base;
    Ref<LobbyClipLayer> chooser;
};

TEST_F(TableChoiceTest, TheFourButtonsShareTheWidthAndPostTheirIndex) {
    // Neighbours are 107.6 apart, and the outer two are 54.6 from their edges: 377.4 + 54.6 = 432.
    const std::array expected{54.6f, 162.2f, 269.8f, 377.4f};
    for (int index = 0; index < 4; ++index) {
        EXPECT_NEAR(LobbyTableLayer::buttonPlace(index, 432).x, expected[static_cast<std::size_t>(index)], 1e-3);
    }

    Ref<LobbyTableLayer> buttons = LobbyTableLayer::create();
    base->addChild(buttons, 4);
    std::vector<std::string> heard;
    engine::Observer listener;
    listener.observe(TableSelected, [&heard](LobbyTableSelectParam* param) {
        heard.push_back(fmt::format("{} {}", static_cast<int>(param->getTableSelect()), param->getTablePosition().x));
    });
    buttons->getButton(3)->activate();
    EXPECT_THAT(heard, ElementsAre(fmt::format("3 {}", buttons->getButton(3)->getPosition().x)));
}

TEST_F(TableChoiceTest, RoomChoicesPushTheNormalAndTheQuickListAndClose) {
    openChooser(TableSelect::Rooms);
    EXPECT_TRUE(chooser->isOpen());
    tap(choicePlace(0));
    // The chooser counts as closed right from the tap, though its node stays in the scene until it
    // has slid out.
    EXPECT_FALSE(chooser->isOpen());
    EXPECT_TRUE(chooserGone());

    openChooser(TableSelect::Rooms);
    tap(choicePlace(1));
    EXPECT_THAT(stack->asked, ElementsAre("rooms quick=false", "rooms quick=true"));
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

TEST_F(TableChoiceTest, TournamentChoicesOpenThePageOrAskForSitAndGo) {
    openChooser(TableSelect::Tournaments);
    tap(choicePlace(0));
    // The first chooser may still be sliding out here; the wait in openChooser() covers that as
    // well as the new one's slide.
    openChooser(TableSelect::Tournaments);
    tap(choicePlace(1));
    // The two choices take different ways: the first asks the stack for a page, the second sends a
    // command to the host and pushes nothing.
    EXPECT_THAT(stack->asked, ElementsAre("flag 25"));
    EXPECT_THAT(host.sentLines(), ElementsAre("SNGcanplay"));
}

TEST_F(TableChoiceTest, TheTournamentsChoiceSaysWhenATournamentRuns) {
    const struct {
        bool tagShown;
        // A tournament counts as running only if the tag is shown and its text is empty. A shown
        // tag with text gives no running sign, nor does a hidden one.
        const char* tag;
        bool running;
    } cases[] = {{true, "", true}, {true, "1700000600 1700000000", false}, {false, "", false}};
    ProfileParam& profile = *GameGlobal::dataModal->profileData->profileParam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        profile.setIsShowTournamentTag(c.tagShown);
        profile.setTournamentTag(c.tag);
        // Does not wait, so the tags can be caught at scale 0 before they pop in.
        openChooser(TableSelect::Tournaments, false);
        MessageNode* normal = chooser->getRunningTag(0);
        MessageNode* pressed = chooser->getRunningTag(1);
        if (!c.running) {
            EXPECT_EQ(normal, nullptr);
            EXPECT_EQ(pressed, nullptr);
            continue;
        }
        ASSERT_TRUE(normal && pressed);
        EXPECT_EQ(normal->getMessageLabel()->getString(), "激戰中");
        // The pressed face has a tag of its own, in the tint of a pressed button, so the sign
        // darkens along with the face.
        EXPECT_EQ(pressed->getColor(), Buttons::kPressedTint);
        // The tags pop in with the open chooser, and only on the first choice.
        EXPECT_EQ(normal->getScaleX(), 0);
        // The extra second gives the tag time to pop in after the slide.
        wait(LobbyClipLayer::kSlideSeconds + 1);
        EXPECT_GT(normal->getScaleX(), 0);
        // The tag is a child of the button's normal face, not of the chooser, so it moves and
        // hides with that face.
        EXPECT_EQ(dynamic_cast<MenuButton*>(chooser->getChoice(0))->getFaces().normal.get(), normal->getParent());
        chooser->close();
        EXPECT_TRUE(chooserGone());
    }
    openChooser(TableSelect::Rooms, false);
    EXPECT_EQ(chooser->getRunningTag(0), nullptr);
}

TEST_F(TableChoiceTest, TheCasinoChoiceJoinsTheBonusTableFromThirtyThousandCoins) {
    ProfileParam& profile = *GameGlobal::dataModal->profileData->profileParam;
    std::vector<std::string> boxes;
    engine::Observer listener;
    listener.observe(ShowLobbyDialog, [&boxes](LobbyDialogParam* box) {
        boxes.push_back(fmt::format("{} {}", static_cast<int>(box->getDialogType()), box->getDialogString()));
    });
    // One coin below the limit is refused with a box, and exactly 30,000 gets in. The box writes
    // the limit as 3 x 10,000.
    profile.setTMoney(29'999);
    openChooser(TableSelect::Casino);
    tap(choicePlace(0));
    EXPECT_THAT(boxes, ElementsAre(fmt::format("{} 3萬", static_cast<int>(LobbyDialogType::NotEnoughChipsCasino))));
    EXPECT_THAT(host.sentLines(), IsEmpty());

    profile.setTMoney(30'000);
    openChooser(TableSelect::Casino);
    tap(choicePlace(0));
    EXPECT_THAT(host.sentLines(), ElementsAre("joinBonusP single"));
    // Still the one box from the refusal, so the second tap opened none.
    EXPECT_EQ(boxes.size(), 1u);
    const auto overlays =
        std::count_if(stack->getChildren().begin(), stack->getChildren().end(),
                      [](const auto& child) { return dynamic_cast<TmAdLoadingLayer*>(child.get()) != nullptr; });
    // Joining puts exactly one loading layer straight on the stack, not on the base layer or the
    // chooser.
    EXPECT_EQ(overlays, 1);
}

TEST_F(TableChoiceTest, ADragOutsideTheChoicesKeepsTheChooserAndATapClosesIt) {
    openChooser(TableSelect::Rooms);
    const Point outside{300, 250};
    // A move of 11 counts as a drag and leaves the chooser open; a move of 3 still counts as a tap
    // and closes it.
    drag(outside, outside + Point{0, 11});
    EXPECT_TRUE(chooser->isOpen());
    drag(outside, outside + Point{3, 0});
    EXPECT_FALSE(chooser->isOpen());
    EXPECT_TRUE(chooserGone());
    EXPECT_THAT(stack->asked, IsEmpty());
}

TEST_F(TableChoiceTest, TheBackKeyClosesOnlyOnceTheChooserIsOpen) {
    // The key arrives while the chooser is still sliding in. It must neither close it nor reach
    // the page stack.
    openChooser(TableSelect::Rooms, false);
    runtime::pressKey(Key::Back);
    wait(support::kFrame);
    EXPECT_NE(chooser->getParent(), nullptr);
    EXPECT_THAT(stack->asked, IsEmpty());

    // Lets the rest of the slide pass, after which the same key has to work.
    wait(LobbyClipLayer::kSlideSeconds + support::kFrame);
    ASSERT_TRUE(chooser->isOpen());
    runtime::pressKey(Key::Back);
    EXPECT_TRUE(chooserGone());
    // The page under it is bright again, and the scene has its back key again.
    for (const Ref<Node>& child : base->getChildren()) EXPECT_EQ(dynamic_cast<ColorLayer*>(child.get()), nullptr);
    EXPECT_TRUE(stack->isBackKeyEnabled());
    EXPECT_THAT(stack->asked, IsEmpty());
}

TEST_F(TableChoiceTest, ABadgeFitsItsText) {
    Ref<BadgeNode> badge = BadgeNode::create();
    EXPECT_FALSE(badge->isVisible());
    badge->setString("!");
    EXPECT_TRUE(badge->isVisible());
    // 19 is the smallest body, kept by a text as narrow as this one.
    EXPECT_EQ(badge->getContentSize(), (Size{19, 19}));
    // Zero hides the badge, just as an empty string does.
    badge->setNumber(0);
    EXPECT_FALSE(badge->isVisible());
    badge->setNumber(123);
    EXPECT_TRUE(badge->isVisible());
    // The body grows by the label's width beyond 6: a label 26 wide would give 26 - 6 + 19 = 39.
    EXPECT_FLOAT_EQ(badge->getContentSize().width, badge->getLabel()->getContentSize().width - 6 + 19);
    EXPECT_GT(badge->getContentSize().width, 19);
    badge->setString("");
    EXPECT_FALSE(badge->isVisible());
}

}  // namespace
