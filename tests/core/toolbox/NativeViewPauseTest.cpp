/*
 * Checks the delayed pause of the director while a native view covers the scene. Adding the pause
 * action sets a flag at once, and the director itself pauses a moment later unless the action is
 * stopped first. The waits place that delay between 0.15 and 0.25 seconds.
 */
#include <gmock/gmock.h>

#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/TmPauseDirectorAction.h"
#include "tests/support/EngineTest.h"

using namespace morvo;

namespace {

class NativeViewPause : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag is static and outlives a test, so it is cleared on both sides of each one.
        CodeUtility::bHavePauseByWebView = false;
    }
    void TearDown() override {
        CodeUtility::bHavePauseByWebView = false;
        EngineTest::TearDown();
    }
};

TEST_F(NativeViewPause, PausesTheDirectorOnceTheLastFrameIsDrawnUnlessCalledOff) {
    struct Case {
        const char* name;
        std::function<void(Node&)> meanwhile;
        bool pauses;
    };
    const Case cases[] = {
        {"left alone", [](Node&) {}, true},
        {"called off by the overlay", [](Node&) { post(NotifyStopAllPauseQuillonAction); }, false},
        {"stopped by its tag", [](Node& node) { node.stopActionByTag(TmPauseDirectorAction::kTag); }, false},
    };
    for (const Case& test : cases) {
        // The first case ends with the director paused, and the next one has to start with it
        // running.
        director().resume();
        Node* node = scene().addChild(Node::create());
        CodeUtility::addPauseActionByNode(node);
        EXPECT_TRUE(CodeUtility::havePauseByWebView()) << test.name;
        wait(0.1f);
        test.meanwhile(*node);
        EXPECT_FALSE(director().isPaused()) << test.name;
        wait(0.15f);
        EXPECT_EQ(director().isPaused(), test.pauses) << test.name;
        node->removeFromParent();
    }
}

TEST_F(NativeViewPause, StartsTheDelayAfreshAndResumesWhenTheViewGoes) {
    Node* node = scene().addChild(Node::create());
    CodeUtility::addPauseActionByNode(node);
    wait(0.15f);
    // Adding the action again restarts the delay: 0.3 seconds after the first call the director
    // still runs, and it pauses within 0.25 seconds of the second.
    CodeUtility::addPauseActionByNode(node);
    wait(0.15f);
    EXPECT_FALSE(director().isPaused());
    wait(0.1f);
    EXPECT_TRUE(director().isPaused());

    // Removal without a node still resumes the director and clears the flag, whereas adding
    // without a node leaves the flag unset.
    CodeUtility::removePauseActionByNode(nullptr);
    EXPECT_FALSE(director().isPaused());
    EXPECT_FALSE(CodeUtility::havePauseByWebView());

    CodeUtility::addPauseActionByNode(nullptr);
    EXPECT_FALSE(CodeUtility::havePauseByWebView());
}

}  // namespace
