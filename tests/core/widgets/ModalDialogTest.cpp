/*
 * Checks how a modal dialog holds touches and the back key while it is open, and how it closes.
 * The fixture puts a page stack scene on the director with a greedy layer in it, then opens
 * dialogs above that layer. A touch that gets past a dialog shows up in the layer's count, and a
 * button that runs shows up in the tap count. Opening and closing are animated, so the tests wait
 * for the animation before they look at positions or parents.
 */
#include "core/pagestack/PageStackScene.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/ModalDialog.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using engine::TouchPhase;

namespace {

constexpr Size kPanel{240, 150};
constexpr Point kButtonInPanel{120, 40};

/// A dialog with one button that counts its taps.
class CountingDialog : public ModalDialog {
public:
    bool init(CloseOn closeOn, int& taps) {
        if (!ModalDialog::init(kPanel, closeOn)) return false;
        // The counter is held by reference, so it has to outlive the dialog; the fixture owns it
        // for that reason. The handler also closes the dialog, which lets the tests see what a
        // second tap does.
        addButton(Buttons::tinted("btn_close_on.png"), kButtonInPanel)->setHandler([this, &taps](MenuItem&) {
            ++taps;
            close();
        });
        return true;
    }
};

/// A layer under the dialogs that would take every touch.
class Underneath : public Layer {
public:
    bool onTouchBegan(const Touch&) override { return ++touches, true; }
    int touches = 0;
};

class ModalDialogTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stack = make<PageStackScene>();
        director().replaceScene(stack);
        wait(support::kFrame);
        underneath = make<Underneath>();
        // Lower numbers are served first, so this layer comes before ordinary menus, and a count
        // of zero means that the dialog held the touch.
        underneath->enableTouches(Menu::kDefaultPriority - 1);
        stack->addChild(underneath);
    }

    void TearDown() override {
        underneath = nullptr;
        stack = nullptr;
        EngineTest::TearDown();
    }

    Ref<CountingDialog> open(CloseOn closeOn = CloseOn::Buttons) {
        Ref<CountingDialog> dialog = make<CountingDialog>();
        dialog->init(closeOn, taps);
        stack->addChild(dialog, 100);
        // The extra frame takes the wait past the end of the opening animation; before that the
        // panel is still scaled and the button is not yet at its final place.
        wait(ModalDialog::kOpenSeconds + support::kFrame);
        return dialog;
    }

    static Point buttonPlace(const ModalDialog& dialog) {
        // The button's place is known in the panel's coordinates, while touches are given in those
        // of the screen.
        return dialog.getPanel()->convertToWorldSpace(kButtonInPanel);
    }

    Ref<PageStackScene> stack;
    Ref<Underneath> underneath;
    int taps = 0;
};

TEST_F(ModalDialogTest, TouchesReachTheDialogsButtonsAndNothingBelow) {
    Ref<CountingDialog> dialog = open();
    EXPECT_EQ(dialog->getPanel()->getScaleX(), 1);
    tap({5, 5});
    tap(buttonPlace(*dialog));
    EXPECT_EQ(underneath->touches, 0);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(ModalDialogTest, ItClosesOnceAndGoesAwayAfterScalingOut) {
    Ref<CountingDialog> dialog = open();
    // The two taps are sent with no wait between them, so the second one arrives while the dialog
    // is still closing.
    touch(TouchPhase::Began, buttonPlace(*dialog));
    touch(TouchPhase::Ended, buttonPlace(*dialog));
    touch(TouchPhase::Began, buttonPlace(*dialog));
    touch(TouchPhase::Ended, buttonPlace(*dialog));
    EXPECT_EQ(taps, 1) << "a second tap while closing runs nothing";
    EXPECT_TRUE(dialog->getParent());
    wait(ModalDialog::kCloseSeconds + 2 * support::kFrame);
    EXPECT_FALSE(dialog->getParent());
    // The dialog can still be examined after it left the scene because the test holds a reference
    // to it.
    EXPECT_EQ(dialog->getPanel()->getScaleX(), 0);
}

TEST_F(ModalDialogTest, TheBackKeyClosesTheNewestDialogFirst) {
    Ref<CountingDialog> older = open();
    Ref<CountingDialog> newer = open();
    // The back key passes along a chain: opening takes it from the scene, the newer dialog answers
    // first, then the older one, and the scene gets it back after the last.
    EXPECT_FALSE(stack->isBackKeyEnabled());
    runtime::pressKey(Key::Back);
    wait(support::kFrame);
    EXPECT_TRUE(newer->isClosing());
    EXPECT_FALSE(older->isClosing());
    runtime::pressKey(Key::Back);
    wait(support::kFrame);
    EXPECT_TRUE(older->isClosing());
    EXPECT_TRUE(stack->isBackKeyEnabled()) << "the scene has the back key again";
}

TEST_F(ModalDialogTest, ATapOutsideClosesOnlyADialogThatAsksForIt) {
    Ref<CountingDialog> kept = open();
    tap({5, 5});
    EXPECT_FALSE(kept->isClosing());
    kept->close();
    // Lets the first dialog finish closing, so that the touches below meet the second one alone.
    wait(1);

    Ref<CountingDialog> light = open(CloseOn::TapOutside);
    drag({5, 5}, {5, 40});
    EXPECT_FALSE(light->isClosing()) << "a drag outside is no tap";
    touch(TouchPhase::Began, {5, 5});
    // A finger that slips by 7 points still makes a tap, while the drag of 35 points above does
    // not.
    touch(TouchPhase::Moved, {12, 5});
    touch(TouchPhase::Ended, {12, 5});
    EXPECT_TRUE(light->isClosing());
    EXPECT_EQ(taps, 0);
}

}  // namespace
