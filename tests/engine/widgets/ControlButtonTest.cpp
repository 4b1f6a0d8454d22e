/*
 * Sends touches to a button and checks when it fires, what it shows and how large it is. SetUp
 * puts a titled button in the scene, with a handler that appends its normal title to a list, so
 * the length of that list is the number of times it has fired since the test began. Counts
 * therefore carry over from one step to the next within a test. The last test moves the button
 * into a scroll view, where both must react to one touch.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using engine::TouchPhase;

namespace {

constexpr Point kButtonAt{200, 150};
constexpr Size kBackground{80, 30};
constexpr Color kGrey{150, 150, 150};
constexpr Point kAway{400, 40};

// A bare node with a size is enough for a background, since the tests look only at its visibility,
// size and position.
Ref<Node> box(Size size = kBackground) {
    Ref<Node> node = Node::create();
    node->setContentSize(size);
    return node;
}

class ControlButtonTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        normal = box();
        button = scene().addChild(ControlButton::create(normal, "OK", {.size = 14}), kButtonAt);
        button->setPreferredSize(kBackground);
        button->setHandler([this](ControlButton& tapped) { taps.push_back(tapped.getTitle(ControlState::Normal)); });
    }

    void TearDown() override {
        // Lets go of the node while the engine is still running; as a member it would otherwise
        // last until after the base class has torn everything down.
        normal = nullptr;
        EngineTest::TearDown();
    }

    Ref<Node> normal;
    // Not owned here: the scene tree keeps the button alive.
    ControlButton* button = nullptr;
    std::vector<std::string> taps;
};

TEST_F(ControlButtonTest, FiresWhenATouchEndsOnIt) {
    tap(kButtonAt);
    touch(TouchPhase::Began, kButtonAt);
    touch(TouchPhase::Moved, kAway);
    touch(TouchPhase::Ended, kAway);
    touch(TouchPhase::Began, kButtonAt);
    touch(TouchPhase::Moved, kAway);
    // 35 points is less than half the width of 80, so the finger is back on the button before it
    // lifts.
    touch(TouchPhase::Moved, kButtonAt + Point{35, 0});
    touch(TouchPhase::Ended, kButtonAt + Point{35, 0});
    touch(TouchPhase::Began, kButtonAt);
    touch(TouchPhase::Cancelled, kButtonAt);
    // Of the four touches, the plain tap and the one that left and came back fire; the one
    // released elsewhere and the cancelled one do not.
    EXPECT_THAT(taps, testing::ElementsAre("OK", "OK"));

    // A second finger on a pressed button is not its own; the first one's release fires once.
    touch(TouchPhase::Began, kButtonAt, 1);
    tap(kButtonAt);
    touch(TouchPhase::Ended, kButtonAt, 1);
    EXPECT_EQ(taps.size(), 3u);
    EXPECT_FALSE(button->isHighlighted());

    button->setEnabled(false);
    tap(kButtonAt);
    button->setEnabled(true);
    Node* parent = scene().addChild(Node::create());
    // The new Ref shares ownership, so the button stays alive while it changes parents.
    parent->addChild(Ref<ControlButton>(button));
    // Only the parent is hidden; the button's own visibility is untouched, and it must still
    // ignore the tap.
    parent->setVisible(false);
    tap(kButtonAt);
    EXPECT_EQ(taps.size(), 3u);
}

TEST_F(ControlButtonTest, ShowsTheBackgroundTitleAndColourOfItsState) {
    const Ref<Node> pressed = box();
    const Ref<Node> disabled = box();
    button->setBackground(ControlState::Highlighted, pressed);
    button->setBackground(ControlState::Disabled, disabled);
    button->setTitle(ControlState::Highlighted, "Go");
    button->setTitleColor(ControlState::Disabled, kGrey);
    // Reads the nodes afresh at each call, in the order normal, pressed and disabled background,
    // then title and colour.
    const auto look = [&] {
        return std::tuple{normal->isVisible(), pressed->isVisible(), disabled->isVisible(),
                          button->getTitleLabel()->getString(), button->getTitleLabel()->getColor()};
    };

    EXPECT_EQ(look(), std::tuple(true, false, false, "OK", kWhite));
    touch(TouchPhase::Began, kButtonAt);
    EXPECT_EQ(button->getState(), ControlState::Highlighted);
    // No colour was set for this state, so the normal white stays; in the same way the disabled
    // state below keeps the title "OK".
    EXPECT_EQ(look(), std::tuple(false, true, false, "Go", kWhite));
    touch(TouchPhase::Moved, kAway);
    // The touch is still down, but the look follows whether the finger is on the button.
    EXPECT_EQ(look(), std::tuple(true, false, false, "OK", kWhite));
    touch(TouchPhase::Ended, kAway);
    button->setEnabled(false);
    EXPECT_EQ(look(), std::tuple(false, false, true, "OK", kGrey));

    // Every background takes the button's size and stands at its centre.
    EXPECT_EQ(disabled->getContentSize(), kBackground);
    // In the button's own coordinates: half of 80 by 30 is (40, 15).
    EXPECT_EQ(disabled->getPosition(), kBackground.center());
    EXPECT_EQ(button->getTitleLabel()->getPosition(), kBackground.center());
}

TEST_F(ControlButtonTest, TakesItsPreferredSizeOrFitsItsTitle) {
    EXPECT_EQ(button->getContentSize(), kBackground);
    const Size title = button->getTitleLabel()->getContentSize();

    // A side of 0 is left to the title, so the height is the title's plus some margin while the
    // width stays at 100.
    button->setPreferredSize({100, 0});
    EXPECT_EQ(button->getContentSize().width, 100);
    EXPECT_GT(button->getContentSize().height, title.height);
    EXPECT_EQ(normal->getContentSize(), button->getContentSize());

    button->setPreferredSize({});
    EXPECT_GT(button->getContentSize().width, title.width);
    EXPECT_LT(button->getContentSize().width, title.width + 40);

    // Without a title, the background keeps the size it came with.
    Ref<ControlButton> plain = ControlButton::create(box({44, 44}));
    EXPECT_EQ(plain->getContentSize(), Size(44, 44));
    EXPECT_EQ(plain->getTitleLabel(), nullptr);
}

TEST_F(ControlButtonTest, SwellsUnderAFingerWhenItZooms) {
    button->setScale(0.5f);
    touch(TouchPhase::Began, kButtonAt);
    wait(0.2f);
    // The zoom multiplies the scale the button already has: 0.5 * 1.1 = 0.55.
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.55f);
    touch(TouchPhase::Ended, kButtonAt);
    wait(0.2f);
    // Compared exactly: the button returns to the scale it had, with no rounding left over.
    EXPECT_EQ(button->getScaleX(), 0.5f);

    button->setZoomOnTouchDown(false);
    touch(TouchPhase::Began, kButtonAt);
    wait(0.2f);
    EXPECT_EQ(button->getScaleX(), 0.5f);
    touch(TouchPhase::Ended, kButtonAt);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(ControlButtonTest, ButtonsOnAScrollViewFireAndTheViewStillHearsTheTouch) {
    struct Ends final : ScrollViewDelegate {
        void scrollViewDidEndScroll(ScrollView&) override { ++count; }
        int count = 0;
    } ends;
    ScrollView* view = scene().addChild(ScrollView::create({300, 100}), Point{100, 100});
    view->setContainerSize({600, 100});
    view->setDirection(ScrollDirection::Horizontal);
    view->setDelegate(&ends);
    // With the view at (100, 100) and its content not yet scrolled, this is (200, 150) in the
    // world, where the taps land.
    view->getContainer()->addChild(Ref<ControlButton>(button), Point{100, 50});
    EXPECT_LT(button->getTouchPriority(), 3);

    tap({200, 150});
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_EQ(ends.count, 1);

    // A drag that starts on the button still scrolls the content.
    drag({200, 150}, {100, 150}, 0.5f);
    wait(2);
    // The finger goes 100 points left; the content is 600 wide in a view of 300, so it can move
    // that far without meeting its end.
    EXPECT_LT(view->getContentOffset().x, -90);
    EXPECT_EQ(ends.count, 2);
    EXPECT_FALSE(button->isHighlighted());
}

}  // namespace
