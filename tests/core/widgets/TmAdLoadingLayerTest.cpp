/*
 * Tests the loading overlay in its three forms: a big one with a progress bar, a small one that
 * blocks input and an empty one that just watches for a time-out. Progress reaches the overlay
 * through posted notifications, and its results come back as notifications and as calls to a
 * recording host. The fixture gathers the notifications in one list, so their order can be checked
 * as well as their content. Nearly everything here depends on engine time, so the waits are chosen
 * to fall just before or just after an event. The overlay also interacts with the back key, a
 * native web view and the engine's pause, which have tests of their own.
 */
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/TmAdBigLoadingParam.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The bar's width runs from 6 to 198, so a fraction p stands at 6 + 192 * p; a tenth is 25.2.
constexpr float kBarEmpty = 6;
constexpr float kBarFull = 198;

/// A layer that counts the touches that begin on it.
class TouchProbe : public Layer {
public:
    // The counter is kept by reference and has to exist for as long as touches can reach the
    // probe.
    explicit TouchProbe(int& began) : began_(began) {}
    bool onTouchBegan(const Touch&) override {
        ++began_;
        return true;
    }

private:
    int& began_;
};

class TmAdLoadingLayerTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The default for these tests is that no web view is showing. It is set before an overlay
        // exists, so that the answer is ready when the overlay asks.
        host.answer("getWebViewIsShowing_", false);
        stack = make<PageStackScene>();
        director().replaceScene(stack);
        wait(support::kFrame);
        observer.observe(NotifyLoadingDone, [this] { heard.emplace_back("done"); });
        observer.observe(NotifyLoadingTimeout, [this] { heard.emplace_back("timeout"); });
        // A notification may come without a text; it is then recorded as an empty line and not
        // dereferenced.
        observer.observe(NotifyLoginErrorLog, [this](Text* line) { heard.emplace_back(line ? line->value : ""); });
    }

    void TearDown() override {
        // The callbacks write into the fixture, so they are detached before the scene and the
        // engine go down.
        observer.stopObservingAll();
        stack = nullptr;
        EngineTest::TearDown();
    }

    Ref<TmAdLoadingLayer> big() {
        Ref<TmAdLoadingLayer> overlay = TmAdLoadingLayer::createWithBigLoadingAndAvatorPosition(
            false, {100, 160}, kWhite, "background/lobby_background.jpg");
        stack->addChild(overlay, 100000);
        overlay->show();
        return overlay;
    }

    static void step(float percent, float seconds, std::string_view text = "step") {
        // The step is posted to whoever listens, so the overlay has to exist before this is
        // called.
        post(UpdataLoading, TmAdBigLoadingParam::create(text, percent, seconds));
    }

    static float barWidth(const TmAdLoadingLayer& overlay) { return overlay.getProgressBar()->getContentSize().width; }

    std::size_t disconnects() const { return host.callsTo("disconnect_").size(); }

    support::RecordingHost host;
    Ref<PageStackScene> stack;
    Observer observer;
    std::vector<std::string> heard;
};

TEST_F(TmAdLoadingLayerTest, AFullBarReportsItsEndOnceAShortWhileLater) {
    Ref<TmAdLoadingLayer> overlay = big();
    EXPECT_EQ(barWidth(*overlay), kBarEmpty);
    step(1, 0.35f, "進入大廳");
    EXPECT_EQ(overlay->getLoadingLabel()->getString(), "進入大廳");
    // At 0.4 seconds the bar, which needs 0.35, is full but its end is not yet reported; a tenth
    // of a second later it is.
    wait(0.4f);
    EXPECT_EQ(barWidth(*overlay), kBarFull);
    EXPECT_THAT(heard, ElementsAre("Loading=進入大廳"));
    wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("Loading=進入大廳", "done"));

    // A second full step still logs its text, but it does not add another "done".
    step(1, 0.35f, "again");
    wait(1);
    EXPECT_THAT(heard, ElementsAre("Loading=進入大廳", "done", "Loading=again")) << "the end is reported once";
}

TEST_F(TmAdLoadingLayerTest, EachStepStartsFromWhereTheBarHasGot) {
    Ref<TmAdLoadingLayer> overlay = big();
    step(0.5f, 1);
    wait(0.5f);
    const float midway = barWidth(*overlay);
    EXPECT_GT(midway, kBarEmpty);
    // The step aims at 6 + 96 = 102, so halfway through its time the bar has to be somewhere below
    // that.
    EXPECT_LT(midway, kBarEmpty + 0.5f * 192);

    step(0.1f, 0.5f);
    wait(support::kFrame);
    EXPECT_LT(barWidth(*overlay), midway) << "a smaller fraction moves the bar back from where it stood";
    wait(0.5f);
    EXPECT_EQ(barWidth(*overlay), kBarEmpty + 0.1f * 192);

    // With zero seconds the text changes but the bar does not move, so a fraction of 1 given this
    // way does not count as the end of loading.
    step(1, 0, "no time");
    wait(0.5f);
    EXPECT_EQ(overlay->getLoadingLabel()->getString(), "no time");
    EXPECT_EQ(barWidth(*overlay), kBarEmpty + 0.1f * 192) << "a step without time leaves the bar";
    EXPECT_THAT(heard, testing::Not(testing::Contains("done")));
}

TEST_F(TmAdLoadingLayerTest, StepsPutOffTheTimeOutAndSilenceLetsItEndTheWait) {
    Ref<TmAdLoadingLayer> overlay = big();
    overlay->setNeedTimeOut(true);
    wait(10);
    step(0.3f, 4);
    // Twenty seconds have passed since the time-out was switched on, but ten since the step.
    // Without a restart the host would have been told to disconnect by now.
    wait(10);
    EXPECT_EQ(disconnects(), 0u) << "the step restarted the count";
    // This brings the silence since the step to 15.5 seconds, which is past the time-out.
    wait(5.5f);
    EXPECT_EQ(disconnects(), 1u);
    EXPECT_THAT(platform.alerts, ElementsAre("因網路不穩，連線逾時\n請重新登入。"));
    // The alert and the disconnection go to the platform and the host, while this last entry tells
    // the game's own listeners.
    EXPECT_EQ(heard.back(), "timeout");
    EXPECT_FALSE(overlay->getParent()) << "the big form goes at once";
}

TEST_F(TmAdLoadingLayerTest, SwitchingTheTimeOutOffCancelsIt) {
    Ref<TmAdLoadingLayer> overlay = TmAdLoadingLayer::create();
    stack->addChild(overlay);
    overlay->setNeedTimeOut(true);
    // The duration can be changed after the time-out is switched on. At 2 seconds it would have
    // run well within the waits below, which makes the absence of a disconnection meaningful.
    overlay->setTimeoutTime(2);
    wait(1);
    overlay->setNeedTimeOut(false);
    wait(5);
    EXPECT_EQ(disconnects(), 0u);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TmAdLoadingLayerTest, TheSmallFormSwallowsTouchesAndTheBackKey) {
    Ref<TmAdLoadingLayer> overlay = TmAdLoadingLayer::create();
    stack->addChild(overlay);
    overlay->show();
    EXPECT_TRUE(overlay->isTouchEnabled());
    // The lowest possible number puts the overlay ahead of other touch listeners.
    EXPECT_EQ(overlay->getTouchPriority(), INT_MIN);
    EXPECT_TRUE(overlay->isBackKeyEnabled());
    EXPECT_FALSE(stack->isBackKeyEnabled());
    overlay->setString("購買中");
    EXPECT_EQ(overlay->getLoadingLabel()->getString(), "購買中");

    // A page under the overlay, which hears the taps that reach it.
    int tapsBelow = 0;
    const Ref<TouchProbe> below = make<TouchProbe>(tapsBelow);
    stack->addChild(below);
    // The probe takes touches at an ordinary priority, so a tap counts here when the overlay lets
    // it through.
    below->enableTouches(0);
    tap({100, 100});
    EXPECT_EQ(tapsBelow, 0) << "the overlay holds the tap";

    // Dismissal gives up touches and the back key at once, before the fade has run; the overlay
    // itself stays in the scene until the fade ends.
    overlay->dismiss();
    EXPECT_TRUE(stack->isBackKeyEnabled());
    tap({100, 100});
    EXPECT_EQ(tapsBelow, 1) << "a tap during the fade-out reaches the page that it uncovers";
    // The wait has to be shorter than the fade, so that the new text catches the overlay half
    // transparent.
    wait(0.2f);
    overlay->setString("still waiting");
    wait(1);
    EXPECT_TRUE(overlay->getParent()) << "a new text during the fade-out keeps the overlay";
    EXPECT_GT(overlay->getOpacity(), 0);
    EXPECT_LT(overlay->getOpacity(), kOpaque) << "at the opacity it had reached";
    EXPECT_FALSE(stack->isBackKeyEnabled()) << "and it holds the back key again";

    // A revived overlay can be dismissed again, and this time nothing interrupts the fade, so it
    // leaves the scene.
    overlay->dismiss();
    wait(TmAdLoadingLayer::kFadeSeconds + 2 * support::kFrame);
    EXPECT_FALSE(overlay->getParent());
}

TEST_F(TmAdLoadingLayerTest, TheSmallFormHidesAWebViewWhileItShows) {
    // This replaces the fixture's answer and has to come before the overlay is created.
    host.answer("getWebViewIsShowing_", true);
    Ref<TmAdLoadingLayer> overlay = TmAdLoadingLayer::create();
    stack->addChild(overlay);
    // Neither show() nor a wait is needed: adding and dismissing the overlay is enough to send
    // both messages.
    overlay->dismiss();
    std::vector<int> visibility;
    for (const support::PostedMessage& message : host.messages()) {
        if (message.message == HostMessage::WebViewSetVisibility) visibility.push_back(message.first);
    }
    ASSERT_EQ(visibility.size(), 2u);
    EXPECT_NE(visibility[0], visibility[1]) << "hidden when it came, shown when it went";
}

TEST_F(TmAdLoadingLayerTest, AnOverlayOverAnEngineRestingUnderANativeViewWakesItAndCanEnd) {
    // A purchase page's web view covers the game; then the line drops and the reconnection overlay goes up. Either
    // way out, the answer's dismissal or the time-out, needs the engine running.
    const auto overlayOverRestingEngine = [this] {
        // The pause does not take hold at once, so half a second passes before the engine is
        // expected to rest.
        CodeUtility::addPauseActionByNode(stack);
        wait(0.5f);
        EXPECT_TRUE(director().isPaused());
        Ref<TmAdLoadingLayer> overlay = TmAdLoadingLayer::create();
        stack->addChild(overlay);
        overlay->show();
        // The overlay's fade and its time-out both run on engine time, so a paused engine would
        // leave it on the screen for good.
        EXPECT_FALSE(director().isPaused());
        EXPECT_FALSE(CodeUtility::havePauseByWebView());
        return overlay;
    };

    Ref<TmAdLoadingLayer> answered = overlayOverRestingEngine();
    wait(1);
    answered->dismiss();
    wait(TmAdLoadingLayer::kFadeSeconds + 2 * support::kFrame);
    EXPECT_FALSE(answered->getParent()) << "the fade ended it";

    // The page asks for its rest again while an answered overlay fades.
    Ref<TmAdLoadingLayer> fading = overlayOverRestingEngine();
    fading->dismiss();
    // The pause is asked for after dismissal has begun. If it took hold during the fade, the
    // overlay would stop half transparent and keep its place in the scene.
    CodeUtility::addPauseActionByNode(stack);
    wait(TmAdLoadingLayer::kFadeSeconds + 2 * support::kFrame);
    EXPECT_FALSE(fading->getParent()) << "the fade ended it all the same";

    Ref<TmAdLoadingLayer> unanswered = overlayOverRestingEngine();
    unanswered->setNeedTimeOut(true);
    // The wait goes half a second past the default time-out, with no step or answer to put it off.
    wait(TmAdLoadingLayer::kDefaultTimeout + 0.5f);
    EXPECT_FALSE(director().isPaused()) << "the pause that was pending was called off";
    EXPECT_EQ(disconnects(), 1u) << "the time-out ran";
}

TEST_F(TmAdLoadingLayerTest, TheEmptyFormIsAWatchdogAlone) {
    Ref<TmAdLoadingLayer> overlay = TmAdLoadingLayer::createEmptyLoading();
    stack->addChild(overlay);
    EXPECT_TRUE(overlay->getChildren().empty());
    EXPECT_FALSE(overlay->isTouchEnabled());
    // The empty form leaves the back key with the scene and takes no touches, so the game stays
    // usable under it.
    EXPECT_TRUE(stack->isBackKeyEnabled());
    overlay->setNeedTimeOut(true);
    wait(TmAdLoadingLayer::kDefaultTimeout + 0.5f);
    // The time-out runs although show() was not called; being in the scene and switched on is
    // enough.
    EXPECT_EQ(disconnects(), 1u);
    EXPECT_THAT(heard, ElementsAre("timeout"));
}

TEST_F(TmAdLoadingLayerTest, TheAdvertIsADownloadedBannerOnlyWhenDefaultsAreNotAsked) {
    // write returns the full path of the new file, which is what the choice is expected to give
    // back.
    const std::string banner = folder.write("data/loadingbanner_77.png", "picture");
    EXPECT_EQ(chooseLoadingAdvert("77", false), banner);
    // One of two default pictures may be chosen, so the name is matched by a pattern and not
    // compared.
    EXPECT_THAT(chooseLoadingAdvert("77", true), testing::MatchesRegex("common/adLoading_default_[01]\\.jpg"));
    EXPECT_THAT(chooseLoadingAdvert("78", false), testing::StartsWith("common/adLoading_default_"));
    // An identifier with a path step in it gets a default picture, just like one without a file or
    // no identifier at all.
    EXPECT_THAT(chooseLoadingAdvert("../77", false), testing::StartsWith("common/adLoading_default_"));
    EXPECT_THAT(chooseLoadingAdvert(std::nullopt, false), testing::StartsWith("common/adLoading_default_"));
}

class TmLoadingSpriteTest : public support::EngineTest {};

TEST_F(TmLoadingSpriteTest, TurnsInStepsUntilStopped) {
    Ref<TmLoadingSprite> spinner = TmLoadingSprite::create();
    EXPECT_EQ(spinner->getColor(), (Color{126, 74, 16}));
    scene().addChild(spinner);
    spinner->start();
    wait(0.5f);
    EXPECT_NE(spinner->getRotation(), 0);
    spinner->stop();
    EXPECT_FALSE(spinner->isVisible());
    // The angle is read after stop(), so the comparison half a second later shows whether the
    // turning really ended and not just the display.
    const float stopped = spinner->getRotation();
    wait(0.5f);
    EXPECT_EQ(spinner->getRotation(), stopped);
    spinner->removeFromParent();
}

}  // namespace
