/*
 * Checks that a menu, a slider and a scroll view work when a parent hands them touches instead of
 * their own registration. The dialog takes the touch, offers its beginning to its controls in the
 * order they were added, and sends the rest of the touch to the one that accepted. The tests then
 * look at the button's counter, the slider's value and the scroll view's offset.
 */
#include <climits>

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using engine::TouchPhase;

namespace {

/// A modal panel as the game builds them: it swallows every touch and hands each to the first of its controls that
/// takes it, whose own registration is off.
class Dialog : public Layer {
public:
    static constexpr int kPriority = INT_MIN + 2;

    Dialog() { enableTouches(kPriority); }

    template <class T>
    T* addControl(const Ref<T>& control, Point at) {
        // Without this the control would also hear the touch by itself, besides the one that the
        // dialog forwards.
        control->setTouchEnabled(false);
        controls_.push_back(control);
        return addChild(control, at);
    }

    bool onTouchBegan(const Touch& touch) override {
        if (!isVisibleInTree()) return false;
        for (Layer* control : controls_) {
            // Once a target is set, no further control is asked. The dialog returns true even when
            // none accepts, which keeps the touch from the layers below.
            if (!target_ && control->onTouchBegan(touch)) target_ = control;
        }
        return true;
    }
    void onTouchMoved(const Touch& touch) override {
        if (target_) target_->onTouchMoved(touch);
    }
    void onTouchEnded(const Touch& touch) override {
        // The target is cleared before the call, so a handler that runs inside it finds the dialog
        // free for the next touch.
        if (Layer* target = std::exchange(target_, nullptr)) target->onTouchEnded(touch);
    }
    void onTouchCancelled(const Touch& touch) override {
        if (Layer* target = std::exchange(target_, nullptr)) target->onTouchCancelled(touch);
    }

private:
    std::vector<Layer*> controls_;
    Layer* target_ = nullptr;
};

Ref<Node> box(Size size) {
    Ref<Node> node = Node::create();
    node->setContentSize(size);
    return node;
}

struct Ends final : ScrollViewDelegate {
    void scrollViewDidEndScroll(ScrollView&) override { ++count; }
    int count = 0;
};

class ForwardingTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dialog = scene().addChild(make<Dialog>());
        Menu* menu = dialog->addControl(Menu::create(), {0, 0});
        menu->addChild(MenuButton::create({box({40, 20})}, [this] { ++taps; }), Point{60, 60});
        slider = dialog->addControl(Slider::create(box({100, 20}), nullptr, box({20, 20})), {200, 60});
        view = dialog->addControl(ScrollView::create({200, 100}), {100, 150});
        view->setContainerSize({200, 400});
        view->setDirection(ScrollDirection::Vertical);
        view->setDelegate(&ends);
    }

    Dialog* dialog = nullptr;
    Slider* slider = nullptr;
    ScrollView* view = nullptr;
    Ends ends;
    int taps = 0;
};

TEST_F(ForwardingTest, ControlsFollowTheTouchesThatADialogHandsThem) {
    tap({60, 60});
    EXPECT_EQ(taps, 1);

    touch(TouchPhase::Began, {160, 60});
    touch(TouchPhase::Moved, {225, 60});
    touch(TouchPhase::Ended, {225, 60});
    // The track is 100 wide around x = 200, so it runs from 150 to 250 and x = 225 lies at 0.75 of
    // it.
    EXPECT_FLOAT_EQ(slider->getValue(), 0.75f);

    drag({200, 200}, {200, 180}, 0.5f);
    wait(1);
    EXPECT_EQ(view->getContentOffset(), Point(0, -20));
    EXPECT_EQ(ends.count, 1);
}

TEST_F(ForwardingTest, ControlsUnderAHiddenAncestorRefuseForwardedTouches) {
    // This has to be a copy, because moving the controls changes the dialog's own list. The dialog
    // still forwards to them through controls_, so the refusal must come from the controls.
    const std::vector<Ref<Node>> controls = dialog->getChildren();
    Node* parent = dialog->addChild(Node::create());
    parent->setVisible(false);
    for (const Ref<Node>& control : controls) parent->addChild(control);

    tap({60, 60});
    tap({160, 60});
    drag({200, 200}, {200, 180});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(slider->getValue(), 0.0f);
    EXPECT_EQ(ends.count, 0);
}

}  // namespace
