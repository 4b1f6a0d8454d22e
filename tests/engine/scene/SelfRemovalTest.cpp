/*
 * Checks that a node may remove itself from its parent inside its own callback and is destroyed
 * only after that callback has returned. One test body runs for five kinds of callback: it arms
 * the layer for one of them, triggers it, then expects one call and a dead weak reference.
 */
#include "engine/input/Keyboard.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

inline constexpr Notification<> Leave{"TestLeave"};

/// A layer that takes itself off the stage from inside one kind of callback, then goes on using its own members,
/// which the sanitizers would catch if it were already gone.
class LeavingLayer : public Layer {
public:
    explicit LeavingLayer(int& leaves) : leaves_(leaves) {}

    void leave() {
        removeFromParent();
        setTag(++leaves_);
    }

    bool onTouchBegan(const Touch&) override {
        leave();
        return true;
    }
    void keyBackClicked() override { leave(); }

private:
    // The counter lives in the test, so it can be read after the layer is gone.
    int& leaves_;
};

enum class Through { Action, Timer, Touch, BackKey, Notification };

class SelfRemovalTest : public support::EngineTest, public testing::WithParamInterface<Through> {};

TEST_P(SelfRemovalTest, ANodeLivesUntilItsOwnCallbackReturns) {
    int leaves = 0;
    Weak<LeavingLayer> watched;
    {
        // The strong reference ends with this block, which leaves the scene holding the layer.
        // Were it kept longer, the last check could not succeed.
        const Ref<LeavingLayer> layer = make<LeavingLayer>(leaves);
        watched = layer.get();
        scene().addChild(layer);
    }
    // A plain reference, so the closures below do not own the layer and keep it alive.
    LeavingLayer& layer = *watched;
    switch (GetParam()) {
    case Through::Action: layer.runAction(act::call([&layer] { layer.leave(); })); break;
    case Through::Timer: layer.scheduleOnce(0, [&layer] { layer.leave(); }); break;
    case Through::Touch: layer.enableTouches(0); break;
    case Through::BackKey: layer.setBackKeyEnabled(true); break;
    case Through::Notification: layer.observe(Leave, [&layer] { layer.leave(); }); break;
    }

    switch (GetParam()) {
    case Through::Touch: tap({100, 100}); break;
    case Through::BackKey: runtime::pressKey(Key::Back); break;
    case Through::Notification:
        post(Leave);
        // The notification is posted outside a frame, so the test drains the pool itself to let go
        // of the removed layer.
        drainReleasePool();
        break;
    default: runtime::step(support::kFrame);
    }
    // Shows that the callback really ran, and just once; without it, a layer lost for another
    // reason could pass.
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(watched) << "gone once the event is over";
}

INSTANTIATE_TEST_SUITE_P(, SelfRemovalTest,
                         testing::Values(Through::Action, Through::Timer, Through::Touch, Through::BackKey,
                                         Through::Notification));

}  // namespace
