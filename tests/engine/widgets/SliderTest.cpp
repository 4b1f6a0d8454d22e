/*
 * Tests a slider with a finger and through its setters: how a position becomes a value, where the
 * value is held, and when the handler runs. Most tests use a slider whose whole range is wider
 * than its allowed one, so that the two limits can be told apart. A finger is held to the allowed
 * range, while the setters reach the whole one. The last test uses the default range and checks
 * the bar that fills up to the thumb.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using engine::TouchPhase;

namespace {

constexpr Point kSliderAt{256, 144};
constexpr Size kTrack{200, 20};
constexpr Size kThumb{20, 20};

Ref<Node> box(Size size) {
    Ref<Node> node = Node::create();
    node->setContentSize(size);
    return node;
}

class SliderTest : public support::EngineTest {
protected:
    Slider* place(Slider::Direction direction) {
        const Size track = direction == Slider::Direction::Horizontal ? kTrack : Size{kTrack.height, kTrack.width};
        Slider* slider = scene().addChild(Slider::create(box(track), nullptr, box(kThumb), direction), kSliderAt);
        // The track spans -0.1 to 1.1, which is 1.2 in all, while a finger may choose only 0 to 1.
        // The ends of the track therefore lie outside what a finger can reach.
        slider->setRange(-0.1f, 1.1f);
        slider->setAllowedRange(0, 1);
        slider->setHandler([this](Slider& changed) { values.push_back(changed.getValue()); });
        return slider;
    }

    /// A point of the horizontal track, from 0 at its left end to 1 at its right.
    static Point along(float fraction) { return {kSliderAt.x + kTrack.width * (fraction - 0.5f), kSliderAt.y}; }

    std::vector<float> values;
};

TEST_F(SliderTest, AFingerReachesTheAllowedEndsExactly) {
    Slider* slider = place(Slider::Direction::Horizontal);
    touch(TouchPhase::Began, along(0.25f));
    // A quarter of the track gives -0.1 + 0.25 * 1.2 = 0.2.
    EXPECT_FLOAT_EQ(slider->getValue(), 0.2f);
    touch(TouchPhase::Moved, along(1.3f));
    EXPECT_EQ(slider->getValue(), 1.0f);
    touch(TouchPhase::Moved, along(-0.2f));
    EXPECT_EQ(slider->getValue(), 0.0f);
    touch(TouchPhase::Ended, along(0.5f));
    EXPECT_FLOAT_EQ(slider->getValue(), 0.5f);
    // The beginning, both moves and the release each called the handler once.
    EXPECT_EQ(values.size(), 4u);

    // The thumb never goes past the allowed values, which lie inside the track.
    touch(TouchPhase::Began, along(1));
    // The value is held at 1, which lies 1.1 of 1.2 along the track, so the thumb stops at about
    // 183 of 200.
    EXPECT_FLOAT_EQ(slider->getThumb()->getPosition().x, kTrack.width * 1.1f / 1.2f);
    touch(TouchPhase::Ended, along(1));
}

TEST_F(SliderTest, SettingAValueFiresEvenWhenUnchangedAndTheSilentSetterNever) {
    Slider* slider = place(Slider::Direction::Horizontal);
    slider->setValue(0.5f);
    slider->setValue(0.5f);
    // Setting brings the value into the whole range, past the allowed one.
    slider->setValue(3);
    // The repeated 0.5 is reported again, and 3 is cut to 1.1, the end of the whole range.
    EXPECT_THAT(values, testing::ElementsAre(0.5f, 0.5f, 1.1f));
    EXPECT_EQ(slider->getThumb()->getPosition(), Point(kTrack.width, kTrack.height / 2));
    slider->setValue(-0.1f);
    EXPECT_EQ(slider->getThumb()->getPosition(), Point(0, kTrack.height / 2));

    values.clear();
    slider->setValueSilently(1);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(slider->getValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->getThumb()->getPosition().x, kTrack.width * 1.1f / 1.2f);
}

TEST_F(SliderTest, AVerticalSliderRunsFromBottomToTop) {
    Slider* slider = place(Slider::Direction::Vertical);
    EXPECT_EQ(slider->getContentSize(), Size(kTrack.height, kTrack.width));
    // 95 above the centre is 0.975 of the track, or 1.07, which is cut to 1. At 40 below it is 0.3
    // of the track, which gives 0.26.
    touch(TouchPhase::Began, kSliderAt + Point{0, 95});
    EXPECT_EQ(slider->getValue(), 1.0f);
    touch(TouchPhase::Moved, kSliderAt + Point{0, -40});
    EXPECT_FLOAT_EQ(slider->getValue(), 0.26f);
    touch(TouchPhase::Ended, kSliderAt + Point{0, -150});
    EXPECT_EQ(slider->getValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider->getThumb()->getPosition().y, kTrack.width * 0.1f / 1.2f);
}

TEST_F(SliderTest, RefusesTouchesWhenDisabledHiddenOrMissed) {
    Slider* slider = place(Slider::Direction::Horizontal);
    slider->setEnabled(false);
    tap(along(0.5f));
    slider->setEnabled(true);
    // The track and the thumb reach only 10 points above the centre, so 30 misses both.
    tap(kSliderAt + Point{0, 30});
    // This is x = 135. The track begins at 156, and half a thumb more would reach only to 146.
    tap(along(-0.1f) - Point{1, 0});

    Node* parent = scene().addChild(Node::create());
    const Ref<Slider> moved = slider;
    parent->addChild(moved);
    parent->setVisible(false);
    tap(along(0.5f));
    EXPECT_TRUE(values.empty());

    // Half a thumb past the end of the track still takes the finger.
    parent->setVisible(true);
    tap(along(1) + Point{9, 0});
    // The finger is at x = 365, within the 366 that track and half thumb reach. The tap reports
    // twice, once on touching and once on lifting.
    EXPECT_THAT(values, testing::ElementsAre(1.0f, 1.0f));
}

TEST_F(SliderTest, FillsItsProgressUpToTheThumb) {
    const Ref<Sprite> bar = Sprite::createSolid(kTrack);
    Slider* slider = scene().addChild(Slider::create(box(kTrack), bar, box(kThumb)), kSliderAt);
    slider->setValue(0.25f);
    // The bar is cut to 0.25 * 200 = 50, and its left end stays in place.
    EXPECT_EQ(bar->getContentSize(), Size(50, 20));
    EXPECT_EQ(bar->getBoundingBox().origin, Point(0, 0));
    slider->setValueSilently(1);
    EXPECT_EQ(bar->getContentSize(), kTrack);

    const Ref<Sprite> column = Sprite::createSolid({20, 200});
    Slider* upright =
        scene().addChild(Slider::create(box({20, 200}), column, box(kThumb), Slider::Direction::Vertical), kSliderAt);
    upright->setValue(0.75f);
    // Upright, it is the height that follows the value, 0.75 * 200 = 150, and the bottom edge
    // stays at 0.
    EXPECT_EQ(column->getContentSize(), Size(20, 150));
    EXPECT_EQ(column->getBoundingBox().bottom(), 0);
}

}  // namespace
