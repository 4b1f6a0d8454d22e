/*
 * Tests how a scroll view follows a finger, glides after a fling, springs back from its bounds,
 * animates to an offset and clips its window. The fixture holds a vertical view on tall content,
 * scrolled to the top, and a recorder that counts scroll calls and stores the offset at each end.
 * Touches and waits drive simulated frames, so a glide or an animation goes on only while a test
 * waits. Much of the checking is that one gesture ends exactly once, however it is interrupted.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using engine::TouchPhase;

namespace {

constexpr Point kViewAt{50, 50};
constexpr Size kViewSize{200, 100};
// In a view 100 high the offset runs from 100 - 400 = -300, where the top shows, to 0, where the
// bottom shows.
constexpr Size kTallContent{200, 400};
/// The offset at which the tall content shows its top.
constexpr Point kTop{0, -300};
constexpr Point kInView{150, 100};

// Keeps the offset of each end rather than a bare count, so a test can tell where the content came
// to rest and how many ends there were.
struct Recorder final : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView&) override { ++scrolls; }
    void scrollViewDidEndScroll(ScrollView& view) override { ends.push_back(view.getContentOffset()); }

    int scrolls = 0;
    std::vector<Point> ends;
};

class ScrollViewTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = scene().addChild(ScrollView::create(kViewSize), kViewAt);
        view->setContainerSize(kTallContent);
        view->setDirection(ScrollDirection::Vertical);
        view->setContentOffset(kTop);
        // The delegate is set last, so nothing that the setup does is recorded.
        view->setDelegate(&recorder);
    }

    /// Drags, then holds the finger still long enough to lose all speed before lifting it.
    void dragAndHold(Point from, Point to) {
        touch(TouchPhase::Began, from);
        for (int frame = 1; frame <= 10; ++frame) {
            // Ten equal steps, one frame apart. Without the wait after them the release would
            // start a glide and the final offset would no longer match the finger's way.
            touch(TouchPhase::Moved, from + (to - from) * (frame / 10.0f));
            wait(support::kFrame);
        }
        wait(0.3f);
        touch(TouchPhase::Ended, to);
    }

    Recorder recorder;
    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsDirection) {
    // The field moved is the part of the finger's way (-30, 40) that the content should follow in
    // this direction.
    struct Case {
        ScrollDirection direction{};
        Point moved;
    };
    const Case cases[] = {{ScrollDirection::Vertical, {0, 40}},
                          {ScrollDirection::Horizontal, {-30, 0}},
                          {ScrollDirection::Both, {-30, 40}}};
    for (const Case& test : cases) {
        view->setContainerSize({400, 400});
        view->setDirection(test.direction);
        // The offset may run from -200 to 0 across and from -300 to 0 upwards, so this start
        // leaves room on both sides and no bound disturbs the result.
        view->setContentOffset({-100, -200});
        recorder.ends.clear();
        dragAndHold(kInView, kInView + Point{-30, 40});
        wait(1);
        EXPECT_EQ(view->getContentOffset(), (Point(-100, -200) + test.moved));
        EXPECT_EQ(recorder.ends.size(), 1u);
    }
}

TEST_F(ScrollViewTest, ATapEndsItsScrollWithoutMoving) {
    tap(kInView);
    // A shaky finger stays a tap.
    touch(TouchPhase::Began, kInView);
    // Four points are too little to count as a scroll, so the offset stays and no scroll call
    // comes, yet the touch still ends once.
    touch(TouchPhase::Moved, kInView + Point{0, 4});
    touch(TouchPhase::Ended, kInView + Point{0, 4});
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), kTop);
    EXPECT_EQ(recorder.ends.size(), 2u);
    EXPECT_EQ(recorder.scrolls, 0);
}

TEST_F(ScrollViewTest, AFlingGlidesAndSlowsDownBeforeItEnds) {
    drag(kInView, kInView + Point{0, 60}, 0.1f);
    std::vector<float> steps;
    float last = view->getContentOffset().y;
    // The limit of 600 frames stops a glide that never ends, and the check after the loop then
    // fails.
    while (recorder.ends.empty() && steps.size() < 600) {
        wait(support::kFrame);
        steps.push_back(view->getContentOffset().y - last);
        last = view->getContentOffset().y;
    }
    ASSERT_EQ(recorder.ends.size(), 1u);
    // The finger moved only 60 points, so at least 40 more must come from the glide.
    EXPECT_GT(view->getContentOffset().y, kTop.y + 100);
    EXPECT_GT(steps.front(), 5);
    // No frame may move the content further than the frame before it.
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1]) << "frame " << i;
    wait(1);
    EXPECT_EQ(recorder.ends.size(), 1u);
}

TEST_F(ScrollViewTest, BouncesBackFromPastItsBounds) {
    // Dragging the top down past the view's top edge.
    touch(TouchPhase::Began, kInView);
    // The finger goes 80 points past the bound. The content must follow, but by less than that, so
    // its offset lies between -380 and -300.
    for (int step = 1; step <= 8; ++step) touch(TouchPhase::Moved, kInView - Point{0, 10.0f * step});
    const float stretched = view->getContentOffset().y;
    EXPECT_LT(stretched, kTop.y);
    EXPECT_GT(stretched, kTop.y - 80);
    touch(TouchPhase::Ended, kInView - Point{0, 80});
    // Lifting the finger starts the way back, and the end is told only once the content has
    // returned.
    EXPECT_TRUE(recorder.ends.empty());
    wait(0.5f);
    EXPECT_EQ(view->getContentOffset(), kTop);
    EXPECT_THAT(recorder.ends, testing::ElementsAre(kTop));

    // A fling past the other end glides out, springs back, and ends once.
    recorder.ends.clear();
    // Only 20 points are left before the bound at 0, so the fling of 60 is sure to pass it.
    view->setContentOffset({0, -20});
    drag(kInView, kInView + Point{0, 60}, 0.1f);
    wait(2);
    EXPECT_THAT(recorder.ends, testing::ElementsAre(Point(0, 0)));
}

TEST_F(ScrollViewTest, WithoutBounceStopsAtItsBounds) {
    view->setBounceable(false);
    touch(TouchPhase::Began, kInView);
    touch(TouchPhase::Moved, kInView - Point{0, 80});
    // The offset holds at the bound even while the finger is still pulling.
    EXPECT_EQ(view->getContentOffset(), kTop);
    touch(TouchPhase::Ended, kInView - Point{0, 80});

    view->setContentOffset({0, -20});
    drag(kInView, kInView + Point{0, 60}, 0.1f);
    wait(2);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
    // One end for the drag against the bound and one for the fling.
    EXPECT_EQ(recorder.ends.size(), 2u);
}

TEST_F(ScrollViewTest, AnimatesToAnOffsetAndLandsOnIt) {
    view->setContentOffsetInDuration({0, -100}, 0.5f);
    wait(0.25f);
    EXPECT_GT(view->getContentOffset().y, -300);
    EXPECT_LT(view->getContentOffset().y, -100);
    EXPECT_TRUE(recorder.ends.empty());
    // Together with the first wait this makes 0.55 seconds, a little more than the animation
    // needs.
    wait(0.3f);
    EXPECT_THAT(recorder.ends, testing::ElementsAre(Point(0, -100)));
    EXPECT_GT(recorder.scrolls, 10);

    // Here the view picks the duration itself, and it has to be done within the half second that
    // follows.
    view->setContentOffset({0, -50}, true);
    wait(0.5f);
    EXPECT_THAT(recorder.ends, testing::ElementsAre(Point(0, -100), Point(0, -50)));

    // A jump is no scroll, and an animation to where the content is still ends.
    view->setContentOffset({0, -60});
    view->setContentOffsetInDuration({0, -60}, 0.1f);
    wait(0.5f);
    EXPECT_THAT(recorder.ends, testing::ElementsAre(Point(0, -100), Point(0, -50), Point(0, -60)));
}

TEST_F(ScrollViewTest, AScrollCaughtByAFingerEndsOnce) {
    view->setContentOffsetInDuration({0, -100}, 0.5f);
    wait(0.2f);
    // The finger lands while the animation is still running. The broken-off animation must not
    // report an end of its own besides that of the drag.
    dragAndHold(kInView, kInView + Point{0, 20});
    wait(1);
    EXPECT_EQ(recorder.ends.size(), 1u);

    // Nor does a jump during a glide end it twice.
    drag(kInView, kInView + Point{0, 60}, 0.1f);
    wait(0.1f);
    // The jump also stops the glide: two seconds later the content is still at -250.
    view->setContentOffset({0, -250});
    wait(2);
    EXPECT_EQ(recorder.ends.size(), 2u);
    EXPECT_EQ(view->getContentOffset(), Point(0, -250));
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewStandsAtItsTopLeft) {
    view->setDirection(ScrollDirection::Both);
    view->setContainerSize({100, 40});
    // The free height is 100 - 40 = 60, so an offset of 60 puts the content at the top. Both
    // limits are equal, which leaves nowhere to scroll, and a drag has to come back.
    EXPECT_EQ(view->getMinContainerOffset(), Point(0, 60));
    EXPECT_EQ(view->getMaxContainerOffset(), Point(0, 60));
    dragAndHold(kInView, kInView + Point{30, -30});
    wait(1);
    EXPECT_EQ(view->getContentOffset(), Point(0, 60));
}

TEST_F(ScrollViewTest, ClipsAndTakesTouchesWhereItIsShownUnderAScaledParent) {
    Node* parent = scene().addChild(Node::create(), Point{100, 20});
    parent->setScale(0.5f);
    // This reference keeps the view alive while it changes parents, so the plain pointer stays
    // good.
    const Ref<ScrollView> moved = view;
    parent->addChild(moved);
    // 100 + 50 * 0.5 = 125 and 20 + 50 * 0.5 = 45, with the size halved as well.
    EXPECT_EQ(view->getViewRect(), Rect(125, 45, 100, 50));

    // Inside the unscaled window but outside the shown one.
    tap({240, 100});
    EXPECT_TRUE(recorder.ends.empty());

    // A finger's way on the screen is twice as long in the view's own points.
    dragAndHold({175, 60}, {175, 80});
    wait(1);
    // The 20 points on the screen are divided by the scale of 0.5, which gives 40.
    EXPECT_EQ(view->getContentOffset(), (kTop + Point{0, 40}));
    EXPECT_EQ(recorder.ends.size(), 1u);
}

TEST_F(ScrollViewTest, LetsLayersBelowHearItsTouchesAndRefusesUnderAHiddenAncestor) {
    struct Listener : Layer {
        bool onTouchBegan(const Touch&) override {
            ++heard;
            return true;
        }
        int heard = 0;
    };
    const Ref<Listener> below = make<Listener>();
    // The view accepts the tap but does not swallow it, so this layer hears it too, unlike one
    // below a menu.
    below->enableTouches(5);
    scene().addChild(below);
    tap(kInView);
    EXPECT_EQ(below->heard, 1);
    EXPECT_EQ(recorder.ends.size(), 1u);

    Node* parent = scene().addChild(Node::create());
    const Ref<ScrollView> moved = view;
    parent->addChild(moved);
    parent->setVisible(false);
    tap(kInView);
    EXPECT_EQ(recorder.ends.size(), 1u);
    // The direct call checks that the view itself refuses, which matters to a parent that forwards
    // touches to it.
    EXPECT_FALSE(view->onTouchBegan({0, kInView, kInView, kInView}));
}

}  // namespace
