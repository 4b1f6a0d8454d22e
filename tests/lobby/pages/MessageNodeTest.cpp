/*
 * Checks message bubbles and the coupon node against a wall clock that the tests own. Bubbles are
 * built from a param or from profile data read out of JSON, and the tests then look at labels,
 * sizes, scale and parent. Countdowns need both the clock and the frames to move, which pass()
 * does together, while wait() alone moves only the frames. An observer counts the notification
 * that an expired bubble posts.
 */
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/text/JsonValues.h"
#include "lobby/pages/MessageCouponNode.h"
#include "lobby/pages/MessageNode.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GraphicsTest.h"

using namespace morvo;

namespace {

constexpr double kNow = 1'700'000'000;
// Its name travels in the param as the post key, so what an expired bubble posts reaches an
// observer of this constant.
constexpr Notification<> CountdownOver{"NotifyTestCountdownOver"};

class MessageNodeTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda reads the member at each call, so pass() moves the clock just by changing
        // `now`.
        setWallClock([this] { return now; });
        GameGlobal::initDataModal();
    }

    void TearDown() override {
        // The callbacks capture this fixture, so they are cut off before anything is torn down.
        watcher.stopObservingAll();
        GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    /// Lets the clock and the frames run together.
    void pass(float seconds) {
        constexpr float kStep = 0.1f;
        for (float passed = 0; passed < seconds; passed += kStep) {
            // The clock moves ahead of the frames, so the ticks within a step see the new time.
            // Steps of 0.1 s let a countdown tick through every second; one big jump would skip
            // the moments that the expiry tests look at.
            now += kStep;
            wait(kStep);
        }
    }

    // The end of the countdown is the system time plus `seconds`: with kNow and 125 it lies 125 s
    // ahead of the test's clock. Zero seconds means a bubble without a countdown.
    static Ref<MessageParam> countdown(MessageType type, double seconds, bool simple) {
        Ref<MessageParam> param = MessageParam::create();
        param->setMessage("即將開賽");
        param->setMessageType(type);
        param->setTime(seconds);
        param->setSystemTime(kNow);
        param->setIsSimpleTime(simple);
        param->setPostKey(CountdownOver.name);
        return param;
    }

    static Ref<MessageNode> bubbleOf(MessageType type, double seconds, bool simple) {
        Ref<MessageParam> param = countdown(type, seconds, simple);
        return MessageNode::createWithMessageParam(param);
    }

    static ProfileParam& profile() { return *GameGlobal::dataModal->profileData->profileParam; }

    static void readSession(std::string_view json) { profile().readSessionProfile(*CodeUtility::parseJson(json)); }

    double now = kNow;
    Observer watcher;
    int overs = 0;
};

TEST_F(MessageNodeTest, CountdownTextsFollowTheSimpleSwitch) {
    struct Row {
        std::int64_t seconds;
        bool simple;
        std::string_view text;
    };
    // 3725 s is 1 x 3600 + 2 x 60 + 5, so 01:02:05. The simple form drops the hours only when they
    // are zero, as 3600 s still shows them, and 360,000 s widens the hours to three digits.
    for (const Row& row : {Row{3725, true, "01:02:05"}, Row{125, true, "02:05"}, Row{125, false, "00:02:05"},
                           Row{0, true, "00:00"}, Row{3600, true, "01:00:00"}, Row{360'000, false, "100:00:00"}}) {
        EXPECT_EQ(MessageNode::timeText(row.seconds, row.simple), row.text) << row.seconds;
    }
}

TEST_F(MessageNodeTest, ABubbleWithoutTimeHasNoCountdownAndFitsItsText) {
    Ref<MessageParam> param = countdown(MessageType::BubbleLeft, 0, false);
    Ref<MessageNode> bubble = MessageNode::createWithMessageParam(param);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->getTimeLabel()->getString(), "");
    EXPECT_EQ(bubble->getScaleX(), 0) << "nothing is seen before show";
    const Size text = bubble->getMessageLabel()->getContentSize();
    // The body is the text plus fixed margins, 15 in width and 8 in height.
    EXPECT_EQ(bubble->getContentSize(), (Size{text.width + 15, text.height + 8}));
    EXPECT_FALSE(bubble->hasActions()) << "no tick without a countdown";
    EXPECT_FALSE(MessageNode::createWithMessageParam(nullptr));
}

TEST_F(MessageNodeTest, TheCountdownStandsBesideTheTextByTheBubblesSide) {
    Ref<MessageNode> right = bubbleOf(MessageType::BubbleRight, 125, true);
    EXPECT_EQ(right->getTimeLabel()->getString(), "02:05");
    EXPECT_LT(right->getTimeLabel()->getPosition().x, right->getMessageLabel()->getPosition().x)
        << "a right-anchored bubble counts down left of its text";

    Ref<MessageNode> left = bubbleOf(MessageType::BubbleLeft, 125, true);
    const float A = left->getMessageLabel()->getContentSize().width;
    // The countdown starts after the 8 of the left side, the text and a gap of 6. The width then
    // adds the same 15 as a bubble that has no countdown.
    EXPECT_EQ(left->getTimeLabel()->getPosition().x, 8 + A + 6);
    const float W = A + 6 + left->getTimeLabel()->getContentSize().width;
    EXPECT_EQ(left->getContentSize().width, W + 15) << "the body takes text, gap and countdown";
}

TEST_F(MessageNodeTest, AnExpiredCountdownPostsOnceAndTheBubbleGoes) {
    watcher.observe(CountdownOver, [this] { ++overs; });
    Ref<MessageNode> bubble = bubbleOf(MessageType::BubbleCenter, 2, false);
    scene().addChild(bubble);
    bubble->show(0, true);
    EXPECT_EQ(bubble->getTimeLabel()->getString(), "00:00:02");
    // The bubble has 2 s. Its label is read at 2.5 s, and the post is looked for at 3.5 s, when it
    // is still missing, and at 4.5 s, when it has come. So the bubble rests on zero for a while
    // before it posts.
    pass(2.5f);
    EXPECT_EQ(bubble->getTimeLabel()->getString(), "00:00:00");
    pass(1);
    EXPECT_EQ(overs, 0) << "half a second over still shows zero";
    pass(1);
    EXPECT_EQ(overs, 1) << "the tick that first finds a whole second below zero posts";
    pass(0.5f);
    EXPECT_FALSE(bubble->getParent()) << "the bubble removes itself 0.3 s after posting";
    // Two more seconds after the removal prove that the countdown does not post a second time.
    pass(2);
    EXPECT_EQ(overs, 1);
}

TEST_F(MessageNodeTest, ACountdownThatRanOutBeforeTheBubblePostsAtOnceAndGoesInTheScene) {
    watcher.observe(CountdownOver, [this] { ++overs; });
    Ref<MessageParam> param = countdown(MessageType::BubbleTag, 5, true);
    // Five seconds counted from ten seconds ago ended five seconds before the test's clock.
    param->setSystemTime(kNow - 10);
    Ref<MessageNode> bubble = MessageNode::createWithMessageParam(param);
    // The post comes from inside the create call, before the bubble has a parent, so the observer
    // has to be registered first. Removal waits until the bubble is in a scene and frames run.
    EXPECT_EQ(overs, 1);
    scene().addChild(bubble);
    pass(0.5f);
    EXPECT_FALSE(bubble->getParent());
}

TEST_F(MessageNodeTest, ShowPopsInAndOutAsAsked) {
    struct Row {
        float duration;
        bool remove;
        bool staysInScene;
        float scale;
    };
    // Duration 0 means that the bubble stays open at full scale. With 2 s it pops out, and
    // `remove` decides whether it also leaves the scene or stays there at scale 0.
    for (const Row& row : {Row{0, true, true, 1}, Row{2, true, false, 0}, Row{2, false, true, 0}}) {
        Ref<MessageNode> bubble = bubbleOf(MessageType::BubbleLeft, 0, false);
        scene().addChild(bubble);
        bubble->show(row.duration, row.remove);
        // At 2.3 s the pop-out of a 2 s bubble is still running; at 2.7 s it has ended. Nothing
        // counts down here, so the wall clock can stand still.
        wait(2.3f);
        EXPECT_TRUE(bubble->getParent()) << "still there before the pop-out ends";
        wait(0.4f);
        EXPECT_EQ(bubble->getParent() != nullptr, row.staysInScene) << row.duration << " " << row.remove;
        // The local reference keeps a removed bubble alive, so its parent and scale can still be
        // read.
        EXPECT_FLOAT_EQ(bubble->getScaleX(), row.scale);
        bubble->removeFromParent();
    }
}

TEST_F(MessageNodeTest, AGreetingForATrialAccountSaysGuestInLightBlue) {
    // Both sessions have `verify` 3 and differ in `verifying`: 6 gives the guest title, 0 the name
    // that belongs to level 3.
    readSession(R"({"verify": 3, "verifying": 6, "qv9vip_rank_msg": "two more games"})");
    Ref<MessageNode> trial = MessageNode::createWithMorvo();
    EXPECT_EQ(trial->getTitleLabel()->getString(), "訪客");
    EXPECT_EQ(trial->getTitleLabel()->getColor(), (Color{72, 212, 255}));
    EXPECT_EQ(trial->getMessageLabel()->getString(), "two more games");

    readSession(R"({"verify": 3, "verifying": 0, "qv9vip_rank_msg": "one more game"})");
    Ref<MessageNode> member = MessageNode::createWithMorvo();
    EXPECT_EQ(member->getTitleLabel()->getString(), ProfileData::getVerifyName(3));
    EXPECT_EQ(member->getTitleLabel()->getColor(), (Color{255, 0, 0}));
    post(SessionStatusDone);
    // The older bubble was made under the first session, yet after the post it shows the hint of
    // the second.
    EXPECT_EQ(trial->getMessageLabel()->getString(), "one more game") << "the hint follows the profile";
}

TEST_F(MessageNodeTest, AGreetingWithoutAHintStillHoldsItsTitle) {
    // With no hint the message label cannot widen the body, so the width has to come from the
    // title.
    readSession(R"({"verify": 0, "verifying": 0, "qv9vip_rank_msg": ""})");
    Ref<MessageNode> greeting = MessageNode::createWithMorvo();
    EXPECT_GT(greeting->getContentSize().width, greeting->getTitleLabel()->getContentSize().width);
}

TEST_F(MessageNodeTest, AnEventPictureThatCannotBeOpenedGivesNoBubble) {
    // An empty path and a file that does not decode both give null. The valid 60 x 60 picture
    // below, written to the same folder, shows that the contents make the difference.
    EXPECT_FALSE(MessageNode::createWithEventMessage(""));
    EXPECT_FALSE(MessageNode::createWithEventMessage(folder.write("event/broken.png", "not a picture")));

    const std::string path = folder.write("event/good.png", support::encodePng(support::filledBitmap(60, 60, {})));
    Ref<MessageNode> bubble = MessageNode::createWithEventMessage(path);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->getScaleX(), 0);
}

TEST_F(MessageNodeTest, TheSmallHintIsSeenAtOnce) {
    Ref<MessageNode> hint = MessageNode::createWithSimpleTutotial("Fold");
    // Bubbles made from a param or an event picture start at scale 0 and need show(); this one is
    // at full scale without it.
    EXPECT_EQ(hint->getScaleX(), 1);
    EXPECT_EQ(hint->getContentSize(), (Size{100, 35}));
    EXPECT_EQ(hint->getMessageLabel()->getString(), "Fold");
}

TEST_F(MessageNodeTest, ACouponCountsDownAndGoesWithTheProfilesCoupon) {
    // The third value is the time left, 59 s; the first is what getCoupon returns until the coupon
    // runs out.
    readSession(R"({"coupon_info": [1, 0, 59, "", 0]})");
    Ref<MessageCouponNode> coupon = MessageCouponNode::create();
    ASSERT_TRUE(coupon);
    scene().addChild(coupon);
    coupon->show();
    EXPECT_EQ(coupon->getHoursLabel()->getString(), "00");
    EXPECT_EQ(coupon->getMinutesLabel()->getString(), "00");
    EXPECT_EQ(coupon->getSecondsLabel()->getString(), "59");
    pass(58.5f);
    // Half a second is left, but the label still holds the count of the last full second: 59 - 58
    // = 1.
    EXPECT_EQ(coupon->getSecondsLabel()->getString(), "01");
    EXPECT_EQ(profile().getCoupon(), 1);
    pass(1);
    EXPECT_EQ(coupon->getSecondsLabel()->getString(), "00");
    // Reaching 00 does not end the coupon at once. By 61.5 s it has set the profile's coupon to -1
    // and removed itself.
    pass(2);
    EXPECT_EQ(profile().getCoupon(), -1) << "the lobby shows no run-out coupon again";
    EXPECT_FALSE(coupon->getParent());
}

}  // namespace
