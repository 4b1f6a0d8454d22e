/*
 * Checks which touches close the bonus pay chart and which leave it open, with points given from
 * the centre of its panel and sent through the stack.
 */
#include "casino/bonus/BonusRateLayer.h"
#include "tests/casino/bonus/BonusViewsFixture.h"

using namespace morvo;

namespace {

class BonusRateLayerTest : public bonus_test::BonusViewsTest {
protected:
    void SetUp() override {
        BonusViewsTest::SetUp();
        page = BonusRateLayer::create();
        stack->addChild(page, 10);
    }

    void TearDown() override {
        page = nullptr;
        BonusViewsTest::TearDown();
    }

    // Closing takes the page off its parent. The fixture's reference keeps the object alive after
    // that, so it can still be asked.
    bool isOpen() const { return page->getParent() != nullptr; }

    /// A point of the panel, from its centre.
    Point onPanel(Point offset) const { return page->getPanel()->convertToWorldSpace(offset); }

    Ref<BonusRateLayer> page;
};

TEST_F(BonusRateLayerTest, ATapInsideThePanelKeepsItAndOneOutsideClosesIt) {
    tap(onPanel({-40, 0}));
    EXPECT_TRUE(isOpen());
    tap(onPanel({0, 120}));
    EXPECT_FALSE(isOpen());
}

TEST_F(BonusRateLayerTest, ATouchBegunOutsideClosesItWhereverItEnds) {
    touch(TouchPhase::Began, onPanel({0, 120}));
    // The finger ends inside the panel, yet the page closes: where the touch began decides.
    touch(TouchPhase::Moved, onPanel({-40, 0}));
    touch(TouchPhase::Ended, onPanel({-40, 0}));
    EXPECT_FALSE(isOpen());
}

TEST_F(BonusRateLayerTest, TheCloseButtonClosesWhenReleasedOverIt) {
    touch(TouchPhase::Began, onPanel({105, 70}));
    // Sliding off the button before release cancels the press.
    touch(TouchPhase::Moved, onPanel({40, 0}));
    touch(TouchPhase::Ended, onPanel({40, 0}));
    EXPECT_TRUE(isOpen());
    tap(onPanel({105, 70}));
    EXPECT_FALSE(isOpen());
}

TEST_F(BonusRateLayerTest, AHiddenOwnerLetsTouchesThrough) {
    stack->setVisible(false);
    tap(onPanel({0, 120}));
    // The page kept its parent while hidden, and the back key still closes it.
    stack->setVisible(true);
    EXPECT_TRUE(isOpen());
    page->keyBackClicked();
    EXPECT_FALSE(isOpen());
}

}  // namespace
