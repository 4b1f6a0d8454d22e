/*
 * Presses the back key on a stage of layers that log their names, and compares who heard it and in
 * what order. The layers write into the fixture's one log, which press() empties first, so a
 * result holds a single press. A layer's callback runs inside the dispatch, which lets the tests
 * switch layers or take them off the stage halfway through.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class NamedLayer : public Layer {
public:
    NamedLayer(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void keyBackClicked() override {
        // The name is logged before the callback runs, so a layer that changes the stage is still
        // on record as having heard the key.
        log_.push_back(name_);
        if (onBack) onBack();
    }

    std::function<void()> onBack;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class BackKeyTest : public support::EngineTest {
protected:
    NamedLayer& add(const std::string& name, bool enabled = true) {
        NamedLayer* layer = scene().addChild(make<NamedLayer>(name, log));
        layer->setBackKeyEnabled(enabled);
        return *layer;
    }

    std::vector<std::string> press() {
        log.clear();
        runtime::pressKey(Key::Back);
        return log;
    }

    std::vector<std::string> log;
};

TEST_F(BackKeyTest, AChangeDuringAPressTakesEffectAfterIt) {
    NamedLayer& dialog = add("dialog");
    add("scene");
    NamedLayer& page = add("page", false);
    // A dialog that closes on the back key gives it back to the page under it; this press is the dialog's alone.
    dialog.onBack = [&] {
        dialog.setBackKeyEnabled(false);
        page.setBackKeyEnabled(true);
    };
    // The page is switched on while this press is under way and has to wait for the next one.
    EXPECT_THAT(press(), testing::ElementsAre("dialog", "scene"));
    EXPECT_THAT(press(), testing::ElementsAre("scene", "page"));
}

TEST_F(BackKeyTest, ALayerThatLeavesTheStageDuringAPressHearsNoMore) {
    NamedLayer& dialog = add("dialog");
    NamedLayer& scene = add("scene");
    dialog.onBack = [&] { scene.removeFromParent(); };
    EXPECT_THAT(press(), testing::ElementsAre("dialog"));
}

TEST_F(BackKeyTest, TheKeyIsHeardOnlyOnStage) {
    const Ref<NamedLayer> offstage = make<NamedLayer>("offstage", log);
    // Switched on while it has no parent: the first press shows that this is not enough, the
    // second that joining the stage needs no further call.
    offstage->setBackKeyEnabled(true);
    NamedLayer& onstage = add("onstage");
    EXPECT_THAT(press(), testing::ElementsAre("onstage"));
    scene().addChild(offstage);
    onstage.removeFromParent();
    EXPECT_THAT(press(), testing::ElementsAre("offstage"));
}

}  // namespace
