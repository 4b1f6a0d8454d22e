/*
 * Checks in which order layers are offered a new touch and who hears its end. The layers log their
 * names into the fixture's list when asked, and they let the touch pass on unless a test makes one
 * swallow it, so the log shows the dispatcher's whole order. Handlers that run while a touch is
 * being offered change priorities, switch layers or remove them, to show what counts at once and
 * what waits for the next touch.
 */
#include <climits>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// Takes every touch without swallowing it, notes its name, and runs an optional handler first.
class NamedLayer : public Layer {
public:
    NamedLayer(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    bool onTouchBegan(const Touch&) override {
        log_.push_back(name_);
        // The name is in the log before the handler runs, so a layer that removes itself here
        // still shows as asked.
        if (onBegan) onBegan();
        return true;
    }
    void onTouchEnded(const Touch&) override { log_.push_back(name_ + " ended"); }

    std::function<void()> onBegan;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class TouchOrderTest : public support::EngineTest {
protected:
    NamedLayer& add(const std::string& name, int priority, bool swallows = false) {
        NamedLayer* layer = scene().addChild(make<NamedLayer>(name, log));
        layer->enableTouches(priority, swallows);
        return *layer;
    }

    /// Who was asked about one new touch.
    std::vector<std::string> askedAboutATouch() {
        log.clear();
        touch(TouchPhase::Began, {10, 10});
        // The copy is taken before the touch is cancelled, so it holds only what the beginning
        // caused. The cancel closes the touch, and the next call starts with a new one.
        std::vector<std::string> asked = log;
        touch(TouchPhase::Cancelled, {10, 10});
        return asked;
    }

    std::vector<std::string> log;
};

TEST_F(TouchOrderTest, LowerPrioritiesFirstOverTheWholeRangeAndTheLatestFirstAmongEquals) {
    // The two ends of int are here because an order worked out by subtracting priorities would
    // overflow on them.
    add("max", INT_MAX);
    add("zero", 0);
    add("min", INT_MIN);
    add("zero, later", 0);
    add("menu", -128);
    add("max, later", INT_MAX);
    add("min, later", INT_MIN);
    EXPECT_THAT(askedAboutATouch(),
                testing::ElementsAre("min, later", "min", "menu", "zero, later", "zero", "max, later", "max"));
}

TEST_F(TouchOrderTest, ALayerRegistersBeforeItsChildrenSoTheyGoFirstAmongEquals) {
    const Ref<NamedLayer> panel = make<NamedLayer>("panel", log);
    // Touches are enabled before the panel is on the stage, so parent and children register when
    // the whole tree joins. The panel comes first and the second button last, and the latest is
    // asked first.
    panel->enableTouches(-1, false);
    for (const char* name : {"first button", "second button"}) {
        panel->addChild(make<NamedLayer>(name, log))->enableTouches(-1, false);
    }
    scene().addChild(panel);
    EXPECT_THAT(askedAboutATouch(), testing::ElementsAre("second button", "first button", "panel"));
}

TEST_F(TouchOrderTest, ASwallowingLayerEndsTheOffer) {
    add("behind", 10);
    add("dialog", -200, true);
    // The slider is at -201, just ahead of the dialog at -200, so it gets the touch before the
    // dialog swallows it; the layer at 10 is never reached.
    add("dialog's slider", -201);
    EXPECT_THAT(askedAboutATouch(), testing::ElementsAre("dialog's slider", "dialog"));
}

TEST_F(TouchOrderTest, APriorityChangedDuringADispatchCountsFromTheNextTouch) {
    NamedLayer& first = add("first", -10);
    add("second", 0);
    NamedLayer& third = add("third", 10);
    // Third moves from 10 to -20 while the touch is being offered. This round keeps the order -10,
    // 0, 10; the next one runs -20, -10, 0.
    first.onBegan = [&] { third.setTouchPriority(-20); };
    EXPECT_THAT(askedAboutATouch(), testing::ElementsAre("first", "second", "third"));
    // The handler would otherwise set the priority to -20 again on every later touch.
    first.onBegan = nullptr;
    EXPECT_THAT(askedAboutATouch(), testing::ElementsAre("third", "first", "second"));

    // A change back to an equal puts it in front of its new equals.
    third.setTouchPriority(0);
    EXPECT_THAT(askedAboutATouch(), testing::ElementsAre("first", "third", "second"));
}

TEST_F(TouchOrderTest, ALayerSwitchedOffDuringADispatchIsNotAskedAndOneSwitchedOnWaits) {
    NamedLayer& first = add("first", -10);
    NamedLayer& second = add("second", 0);
    NamedLayer& third = add("third", 10);
    third.setTouchEnabled(false);
    // The handler runs on both touches. Second is off before its turn and is skipped at once,
    // while third, switched on in the same moment, is first asked on the second touch.
    first.onBegan = [&] {
        second.setTouchEnabled(false);
        third.setTouchEnabled(true);
    };
    EXPECT_THAT(askedAboutATouch(), testing::ElementsAre("first"));
    EXPECT_THAT(askedAboutATouch(), testing::ElementsAre("first", "third"));
}

TEST_F(TouchOrderTest, TheEndOfATouchGoesOnlyToThoseWhoTookItAndStayed) {
    NamedLayer& first = add("first", -10);
    add("second", 0);
    // First still returns true after it has left the stage, yet it hears no end.
    first.onBegan = [&] { first.removeFromParent(); };
    log.clear();
    tap({10, 10});
    EXPECT_THAT(log, testing::ElementsAre("first", "second", "second ended"));
}

}  // namespace
