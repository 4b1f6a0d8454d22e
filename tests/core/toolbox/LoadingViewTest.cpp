/*
 * Checks the waiting overlay that is laid over the running scene. The add functions share one
 * overlay: the first call puts it up and later ones keep it. Removal may take some time to finish,
 * so the tests run frames before they look again, and one asks for the overlay anew during that
 * time.
 */
#include <gmock/gmock.h>

#include "core/toolbox/LoadingView.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;

namespace {

constexpr int kOverlayTag = 8391;

class LoadingView : public support::EngineTest {
protected:
    engine::StartOptions startOptions() override {
        engine::StartOptions options = EngineTest::startOptions();
        options.packageFolder = support::packageFolder().string();
        return options;
    }

    // Looks only at direct children of the scene. The pointers do not keep the overlays alive, so
    // the list is fetched again after each removal.
    static std::vector<TmAdLoadingLayer*> overlays() {
        std::vector<TmAdLoadingLayer*> found;
        for (const Ref<Node>& child : scene().getChildren()) {
            if (auto* overlay = dynamic_cast<TmAdLoadingLayer*>(child.get())) found.push_back(overlay);
        }
        return found;
    }

    support::RecordingHost host;
};

TEST_F(LoadingView, KeepsOneOverlayOnTheSceneAndOnlyRelabelsIt) {
    CodeUtility::addLoadingViewByString("連線中", true);
    // The second call finds the overlay up and only changes its text, so the label below is the
    // one from this call.
    CodeUtility::addLoadingView(true);
    ASSERT_EQ(overlays().size(), 1u);
    TmAdLoadingLayer* overlay = overlays()[0];
    EXPECT_EQ(overlay->getTag(), kOverlayTag);
    EXPECT_EQ(overlay->getZOrder(), 100000);
    ASSERT_NE(overlay->getLoadingLabel(), nullptr);
    EXPECT_EQ(overlay->getLoadingLabel()->getString(), "讀取中...");

    // The big form does not replace a small one that is up.
    CodeUtility::addBigLoadingView(false, false);
    CodeUtility::addEmptyLoadingView(false);
    ASSERT_EQ(overlays().size(), 1u);
    // The same pointer as before shows that the overlay was kept, not swapped for a new one.
    EXPECT_EQ(overlays()[0], overlay);
}

TEST_F(LoadingView, TakesTheOverlayDownAndIgnoresASceneWithoutOne) {
    // With no overlay on the scene this must simply do nothing.
    CodeUtility::removeLoadingView();
    CodeUtility::addEmptyLoadingView(true);
    ASSERT_EQ(overlays().size(), 1u);
    CodeUtility::removeLoadingView();
    wait(support::kFrame);
    EXPECT_TRUE(overlays().empty());

    CodeUtility::addLoadingView(false);
    CodeUtility::removeLoadingView();
    wait(0.5f);
    EXPECT_TRUE(overlays().empty());

    CodeUtility::addBigLoadingView(false, true);
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_NE(overlays()[0]->getProgressBar(), nullptr);
    // The big form is gone as soon as the call returns; no frame is run before the check.
    CodeUtility::removeLoadingView();
    EXPECT_TRUE(overlays().empty());
}

TEST_F(LoadingView, AnOverlayAskedForWhileItFadesOutStaysUpEvenWhenItWasTakenDownTwice) {
    // Two pages that both waited for one answer both take the overlay down; a new wait must still keep it.
    CodeUtility::addLoadingView(true);
    CodeUtility::removeLoadingView();
    CodeUtility::removeLoadingView();
    CodeUtility::addLoadingView(true);
    // Twice the half second that the test above allows for a removal, so a fade-out still running
    // would have taken the overlay away by now.
    wait(1);
    EXPECT_EQ(overlays().size(), 1u);
}

}  // namespace
