/*
 * Opens the rules viewer of one hub game over a plain layer on the page stack, then drives it with
 * simulated drags, taps and the back key. The fixture waits out the opening before a test acts,
 * and gives its touch points in the panel's own coordinates, so they hold wherever the panel
 * stands on the screen. The tests read back the page pictures, the current page, the dots, and
 * whether the viewer is still open.
 */
#include "casino/hub/VegasIntroLayer.h"
#include "tests/lobby/StackFixture.h"

using namespace morvo;

namespace {

class VegasIntroLayerTest : public lobby_test::StackTest {
protected:
    void open(VegasIntroType type) {
        // The layer is pushed and has settled before the viewer is added, so the viewer opens over
        // a page at rest.
        game = Layer::create();
        pushAndSettle(game);
        intro = VegasIntroLayer::create(type);
        game->addChild(intro, 13);
        wait(ModalDialog::kOpenSeconds + support::kFrame);
    }

    void TearDown() override {
        // The fixture lets go of both nodes before the base takes the stack down, so they are not
        // kept alive past it.
        intro = nullptr;
        game = nullptr;
        StackTest::TearDown();
    }

    // A viewer that has begun to close counts as closed even while it still has a parent, so tests
    // need not wait for the closing to finish.
    bool isOpen() const { return intro->getParent() && !intro->isClosing(); }

    /// A point of the panel, from its lower left corner.
    Point onPanel(Point at) const { return intro->getPanel()->convertToWorldSpace(at); }

    /// The picture that each page shows.
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (int page = 0; page < intro->getScrollView()->getPageCount(); ++page) {
            // The name comes from the first child of each page, which has to be a sprite for the
            // static cast to hold. A page without children gives an empty name, so it shows up as
            // a mismatch in the comparison.
            const auto& shown = intro->getScrollView()->getPage(page)->getChildren();
            names.push_back(shown.empty() ? "" : static_cast<const Sprite&>(*shown.front()).getName());
        }
        return names;
    }

    Ref<Layer> game;
    Ref<VegasIntroLayer> intro;
};

TEST_F(VegasIntroLayerTest, EachGameShowsItsOwnPagesAndTheBonusTableOpensOnItsPayTable) {
    struct Case {
        VegasIntroType type;
        std::vector<std::string> pictures;
    };
    const std::vector<Case> cases{
        {VegasIntroType::Bonus,
         {"lobby/bonus_teach_3.jpg", "lobby/bonus_teach_0.jpg", "lobby/bonus_teach_1.jpg", "lobby/bonus_teach_2.jpg"}},
        {VegasIntroType::SlotA, {"lobby/goldenslot_FaTsai_table.jpg", "lobby/goldenslot_FaTsai_teach_0.jpg"}},
        {VegasIntroType::SlotB, {"lobby/goldenslot_horse_table.jpg", "lobby/goldenslot_horse_teach_0.jpg"}},
        {VegasIntroType::BlackJack,
         {"lobby/blackJack_teach_0.jpg", "lobby/blackJack_teach_1.jpg", "lobby/blackJack_teach_2.jpg"}},
    };
    for (const Case& row : cases) {
        open(row.type);
        EXPECT_EQ(pictures(), row.pictures);
        EXPECT_EQ(intro->getPageControl()->getNumberOfPages(), static_cast<int>(row.pictures.size()));
        // Both are removed before the next round, since open() overwrites the only references and
        // the old page would otherwise stay on the stack.
        intro->removeFromParent();
        game->removeFromParent();
    }
    // A type outside the four above gives an empty name.
    EXPECT_EQ(VegasIntroLayer::pagePicture(static_cast<VegasIntroType>(7), 0), "");
}

TEST_F(VegasIntroLayerTest, ASwipeOnThePanelTurnsThePageAndTheDotsFollow) {
    open(VegasIntroType::Bonus);
    // The finger moves 150 points to the left, which leads from page 0 to page 1; the wait after
    // it lets the page come to rest before its number is read.
    drag(onPanel({300, 130}), onPanel({150, 130}), 0.2f);
    wait(0.5f);
    EXPECT_EQ(intro->getScrollView()->getCurPage(), 1);
    EXPECT_EQ(intro->getPageControl()->getCurrentPage(), 1);
    // A short drag snaps back.
    drag(onPanel({300, 130}), onPanel({280, 130}), 0.2f);
    wait(0.5f);
    EXPECT_EQ(intro->getScrollView()->getCurPage(), 1);
    EXPECT_TRUE(isOpen());
}

TEST_F(VegasIntroLayerTest, ATapOutsideClosesItButADragOutsideOrATapOnThePanelDoesNot) {
    open(VegasIntroType::SlotA);
    // Eight points left of the panel's edge. The drag starts and ends outside too, so only its 30
    // points of movement tell it from the tap that closes the viewer.
    const Point outside = onPanel({-8, 100});
    drag(outside, outside + Point{0, 30});
    EXPECT_TRUE(isOpen());
    tap(onPanel({200, 3}));
    EXPECT_TRUE(isOpen());
    tap(outside);
    EXPECT_FALSE(isOpen());
}

TEST_F(VegasIntroLayerTest, TheGameHearsNoTouchAndTheBackKeyClosesTheViewer) {
    open(VegasIntroType::BlackJack);
    bool gameTapped = false;
    // The button is as large as the screen, so a tap that the viewer let through would reach it.
    Ref<Menu> menu = Menu::create();
    menu->addChild(MenuButton::create({.normal = Sprite::createSolid(visibleSize())}, [&] { gameTapped = true; }),
                   visibleSize().center());
    game->addChild(menu);
    tap(onPanel({200, 130}));
    EXPECT_FALSE(gameTapped);

    runtime::pressKey(Key::Back);
    EXPECT_FALSE(isOpen());
    // The viewer is a child of the game's layer and no page of its own: the two pages are that
    // layer and the one beneath it.
    EXPECT_EQ(stack->getPageCount(), 2u) << "the page under it stays";
}

TEST_F(VegasIntroLayerTest, TheCloseButtonClosesIt) {
    open(VegasIntroType::SlotB);
    tap(onPanel({391, 253}));
    EXPECT_FALSE(isOpen());
}

}  // namespace
