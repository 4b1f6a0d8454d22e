/*
 * Checks that a touch ends exactly once for each layer that took it, even when a handler cancels
 * or begins touches while the dispatcher is still reporting one. The first test sends a whole
 * touch to two layers, one of which cancels everything on a chosen phase, and compares the shared
 * log. The second begins the same touch again from within its own end.
 */
#include "engine/input/TouchDispatcher.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// Takes every touch without swallowing it and notes what it hears; one of them cancels every touch on a given phase,
/// as a screen does that opens a native view.
class CancellingLayer : public Layer {
public:
    CancellingLayer(std::string name, std::vector<std::string>& log, std::optional<TouchPhase> cancelOn)
        : name_(std::move(name)), log_(log), cancelOn_(cancelOn) {}

    bool onTouchBegan(const Touch&) override { return hear("began", TouchPhase::Began); }
    void onTouchMoved(const Touch&) override { hear("moved", TouchPhase::Moved); }
    void onTouchEnded(const Touch&) override { hear("ended", TouchPhase::Ended); }
    void onTouchCancelled(const Touch&) override { hear("cancelled", TouchPhase::Cancelled); }

private:
    bool hear(const char* what, TouchPhase phase) {
        log_.push_back(name_ + " " + what);
        // This calls back into the dispatcher from inside a handler. The phase is logged first, so
        // the layer's own "cancelled" follows it, and an empty cancelOn_ equals no phase, so such
        // a layer only listens.
        if (cancelOn_ == phase) touchDispatcher().cancelAll();
        return true;
    }

    std::string name_;
    std::vector<std::string>& log_;
    std::optional<TouchPhase> cancelOn_;
};

class TouchEndTest : public support::EngineTest {
protected:
    void addLayers(std::optional<TouchPhase> cancelOn) {
        // The later one is asked first.
        scene().addChild(make<CancellingLayer>("b", log, std::nullopt))->enableTouches(0, false);
        scene().addChild(make<CancellingLayer>("a", log, cancelOn))->enableTouches(0, false);
    }

    void press() {
        touch(TouchPhase::Began, {10, 10});
        touch(TouchPhase::Moved, {20, 10});
        touch(TouchPhase::Ended, {20, 10});
    }

    std::vector<std::string> log;
};

TEST_F(TouchEndTest, EveryTakerHearsOneEndWhenAHandlerCancelsEveryTouch) {
    // Cancelling on Began comes before b is asked, so b hears nothing at all. On Moved, b has
    // taken the touch and hears the cancel in place of the move. On Ended the touch is already
    // ending, so both hear that end and no cancel on top of it.
    const struct {
        TouchPhase cancelOn;
        std::vector<std::string> heard;
    } cases[] = {
        {TouchPhase::Began, {"a began", "a cancelled"}},
        {TouchPhase::Moved, {"a began", "b began", "a moved", "a cancelled", "b cancelled"}},
        {TouchPhase::Ended, {"a began", "b began", "a moved", "b moved", "a ended", "b ended"}},
    };
    for (const auto& [cancelOn, heard] : cases) {
        // Without this the layers of the case before would go on logging beside the new pair.
        scene().removeAllChildren();
        addLayers(cancelOn);
        log.clear();
        press();
        EXPECT_EQ(log, heard) << static_cast<int>(cancelOn);
    }
}

TEST_F(TouchEndTest, AFingerPutDownAgainWhileItsEndIsReportedIsANewTouch) {
    std::vector<std::string> heard;
    struct Relayer : Layer {
        std::vector<std::string>* heard{};
        bool onTouchBegan(const Touch&) override {
            heard->emplace_back("began");
            return true;
        }
        void onTouchEnded(const Touch& touch) override {
            heard->emplace_back("ended");
            // The limit stops the relay after one round. The first end makes the size 2, so the
            // touch begins again and makes it 3; the second end makes it 4 and nothing more is
            // sent.
            if (heard->size() < 4) touchDispatcher().dispatch(TouchPhase::Began, touch.id, touch.location);
        }
    };
    const Ref<Relayer> layer = make<Relayer>();
    // Both handlers write through this pointer, so it is set before the layer can get a touch.
    layer->heard = &heard;
    scene().addChild(layer)->enableTouches(0);
    tap({10, 10});
    // tap() has already led to "began", "ended" and the relayed "began"; this ends the relayed
    // touch.
    touch(TouchPhase::Ended, {10, 10});
    EXPECT_THAT(heard, testing::ElementsAre("began", "ended", "began", "ended"));
}

}  // namespace
