/*
 * Drives a control button with simulated fingers, to check when a touch counts as a press, when it
 * turns into a scroll and when the view beneath hears it too. The fixture keeps one button in the
 * scene and counts the calls of its handler; the tests replay touch phases on it and compare that
 * count and the highlight.
 */
#include "core/widgets/TmControlButton.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using engine::TouchPhase;

namespace {

constexpr Point kButtonAt{100, 100};

class TmControlButtonTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        button = TmControlButton::create(NineSlice::create("btn.png"));
        button->setPreferredSize({80, 40});
        button->setHandler([this](ControlButton&) { ++presses; });
        scene().addChild(button, kButtonAt);
    }

    void TearDown() override {
        button = nullptr;
        EngineTest::TearDown();
    }

    /// Puts a finger on the button, moves it by `shift` and lifts it there.
    void press(Point shift) {
        touch(TouchPhase::Began, kButtonAt);
        touch(TouchPhase::Moved, kButtonAt + shift);
        // Read before the finger lifts, since the lift clears the highlight in any case.
        highlightedWhileMoved = button->isHighlighted();
        touch(TouchPhase::Ended, kButtonAt + shift);
    }

    Ref<TmControlButton> button;
    int presses = 0;
    bool highlightedWhileMoved = false;
};

TEST_F(TmControlButtonTest, AMoveAlongTheScrollTurnsThePressIntoAScroll) {
    struct Case {
        ButtonScroll direction{};
        Point shift;
        bool pressed{};
    };
    // A move of 6 along the scroll's axis ends the press, but one of 5 does not. A move across the
    // axis keeps it, and so does even 30 by 15 with None.
    const Case cases[] = {
        {ButtonScroll::Horizontal, {6, 0}, false}, {ButtonScroll::Horizontal, {0, 6}, true},
        {ButtonScroll::Horizontal, {-5, 0}, true}, {ButtonScroll::Vertical, {0, -6}, false},
        {ButtonScroll::Vertical, {6, 0}, true},    {ButtonScroll::Both, {0, 6}, false},
        {ButtonScroll::None, {30, 15}, true},
    };
    for (const Case& each : cases) {
        // One button serves all the cases, so the count starts afresh for each.
        presses = 0;
        button->setDirection(each.direction);
        press(each.shift);
        EXPECT_EQ(presses, each.pressed ? 1 : 0) << "moved by " << each.shift.x << ", " << each.shift.y;
        EXPECT_EQ(highlightedWhileMoved, each.pressed);
        EXPECT_FALSE(button->isHighlighted());
    }
}

TEST_F(TmControlButtonTest, NotSwallowingLetsTheViewUnderTheButtonHearTheTouch) {
    Ref<ScrollView> view = ScrollView::create({300, 200});
    view->setContainerSize({600, 200});
    view->setTouchPriority(10);
    scene().addChild(view, Point{}, -1);

    touch(TouchPhase::Began, kButtonAt);
    EXPECT_FALSE(view->isDragging()) << "a new button swallows";
    touch(TouchPhase::Ended, kButtonAt);

    button->setSwallowTouch(false);
    // Setting the same value twice must leave the button working as after one call.
    button->setSwallowTouch(false);
    touch(TouchPhase::Began, kButtonAt);
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(button->isHighlighted());
    touch(TouchPhase::Ended, kButtonAt);
    // The swallowed touch and the shared one each count as a press.
    EXPECT_EQ(presses, 2);
}

}  // namespace
