/*
 * Checks what timers do when their set changes while they are firing: added, removed, renewed or
 * destroyed from inside a callback. Callbacks write to the fixture's log or a counter, and
 * stepping frames or waiting moves the time on.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TimersTest : public support::EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(TimersTest, ATimerAddedByATimerStartsInTheNextFrame) {
    scene().scheduleOnce(0, [this] {
        log.emplace_back("outer");
        scene().scheduleEveryFrame("inner", [this] { log.emplace_back("inner"); });
    });
    runtime::step(support::kFrame);
    EXPECT_THAT(log, testing::ElementsAre("outer"));
    runtime::step(support::kFrame);
    EXPECT_THAT(log, testing::ElementsAre("outer", "inner"));
}

TEST_F(TimersTest, ATimerRemovedByAnEarlierOneInTheSameFrameDoesNotFire) {
    // Timers fire in the order they were scheduled, so "first" can remove "second" before its turn
    // in the same frame, and then itself.
    scene().scheduleEveryFrame("first", [this] {
        log.emplace_back("first");
        scene().unschedule("second");
        scene().unschedule("first");
    });
    scene().scheduleEveryFrame("second", [this] { log.emplace_back("second"); });
    wait(0.1f);
    EXPECT_THAT(log, testing::ElementsAre("first"));
    EXPECT_FALSE(scene().isScheduled("first"));
}

TEST_F(TimersTest, SchedulingARunningNameChangesOnlyItsInterval) {
    int fired = 0;
    // The handler passed in the second call is dropped and the original keeps running. It fires at
    // 1, 1.5 and 2 s, and the wait of 2.05 s leaves a little room for frame rounding.
    scene().schedule("clock", 1, [&] {
        ++fired;
        scene().schedule("clock", 0.5f, [this] { log.emplace_back("a new handler"); });
    });
    wait(2.05f);
    EXPECT_EQ(fired, 3) << "once after 1 s, then every 0.5 s";
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(TimersTest, AOneShotTimerMayScheduleItselfAgain) {
    // The type is written out because the lambda refers to the variable itself. The size is tested
    // after the entry is added, so the third shot does not schedule a fourth.
    std::function<void()> again = [&] {
        log.emplace_back("shot");
        if (log.size() < 3) scene().scheduleOnce("shot", 0.1f, again);
    };
    scene().scheduleOnce("shot", 0.1f, again);
    wait(1);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TimersTest, RemovingAllTimersFromATimerLeavesActionsRunning) {
    const Ref<Node> chip = scene().addChild(Node::create());
    // The move needs 0.5 s and the timers are cleared at 0.1 s, so reaching the goal shows the
    // action went on.
    chip->runAction(act::moveTo(0.5f, {100, 0}));
    chip->schedule("stop", 0.1f, [&] { chip->unscheduleAll(); });
    chip->schedule("never", 0.2f, [this] { log.emplace_back("never"); });
    wait(1);
    EXPECT_EQ(chip->getPosition(), (Point{100, 0}));
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(TimersTest, TimersOfAPlainObjectEndWithIt) {
    auto owner = std::make_unique<Timers>();
    int fired = 0;
    owner->schedule("poll", 0, [&] {
        ++fired;
        // Destroys the timers while one of them is firing. An interval of 0 would fire in every
        // frame of the wait, so a count of 1 shows that nothing follows.
        owner.reset();
    });
    wait(0.1f);
    EXPECT_EQ(fired, 1);
}

}  // namespace
