/*
 * Draws a large red sprite in a scroll view whose parent is moved and unevenly scaled, then reads
 * pixels just inside and just outside the window to check the clipping.
 */
#include "tests/support/GraphicsTest.h"

using namespace engine;

namespace {

class ScrollViewDrawingTest : public support::GraphicsTest {};

TEST_F(ScrollViewDrawingTest, ClipsToItsWindowUnderAMovedAndScaledParent) {
    Node* parent = scene().addChild(Node::create(), Point{100, 20});
    parent->setScale(2, 1.5f);
    ScrollView* view = parent->addChild(ScrollView::create({60, 40}), Point{20, 30});
    const Ref<Sprite> content = Sprite::createSolid({300, 300});
    content->setColor({220, 40, 40});
    // With the offset added, the sprite begins at (-70, -80) in the view and overfills the 60 by
    // 40 window, so a black pixel outside can only come from clipping.
    view->getContainer()->addChild(content, Point{-50, -50}, anchor::BottomLeft);
    view->setContentOffset({-20, -30});

    // The window on the screen: from (140, 65), 120 wide and 60 high.
    const Rect window = view->getViewRect();
    // 100 + 20 * 2 = 140 and 20 + 30 * 1.5 = 65. The sampled points derive from this rectangle.
    ASSERT_EQ(window, Rect(140, 65, 120, 60));
    render();
    const support::Pixel red{220, 40, 40, 255};
    for (const Point inside :
         {window.origin + Point{1, 1}, window.center(), Point{window.right() - 1, window.top() - 1}}) {
        EXPECT_TRUE(pixelAt(inside).isNear(red)) << inside.x << ", " << inside.y << ": " << pixelAt(inside);
    }
    for (const Point outside : {window.origin - Point{1, 1}, Point{window.right() + 1, window.center().y},
                                Point{window.center().x, window.top() + 1}}) {
        EXPECT_EQ(pixelAt(outside), support::kBlackPixel) << outside.x << ", " << outside.y;
    }
}

}  // namespace
