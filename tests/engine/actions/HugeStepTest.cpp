/*
 * Checks that actions keep their order and count when game time jumps far ahead, through one long
 * step or through an update nested inside a timer or a sequence step. Closures from `note` and the
 * inline callbacks append to one shared `log`, so the order of its entries is the evidence.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class HugeStepTest : public support::EngineTest {
protected:
    // The closure owns its text but points to the fixture, so it may run repeatedly, as "tick"
    // does, yet not outlive the test.
    std::function<void()> note(std::string what) {
        return [this, what = std::move(what)] { log.push_back(what); };
    }

    std::vector<std::string> log;
};

TEST_F(HugeStepTest, EachCallOfASequenceRunsOnceInOrder) {
    scene().runAction(act::sequence({act::call(note("deal")), act::delay(1), act::call(note("flop")),
                                     act::repeat(3, act::sequence({act::delay(0.5f), act::call(note("tick"))})),
                                     act::spawn({act::call(note("turn")), act::delay(2)}), act::call(note("river"))}));
    runtime::step(support::kFrame);
    // The sequence lasts 1 + 3 * 0.5 + 2 = 4.5 s, so a step of 1000 s spans every delay at once.
    runtime::step(1000);
    runtime::step(1000);
    EXPECT_THAT(log, testing::ElementsAre("deal", "flop", "tick", "tick", "tick", "turn", "river"));
}

TEST_F(HugeStepTest, ATimerMayFastForwardTheGameWhileSequencesRun) {
    // The background replay catches up by updating from inside a timer.
    const Ref<Node> cards = scene().addChild(Node::create());
    cards->runAction(act::sequence(
        {act::delay(1), act::call(note("first")), act::delay(1), act::call(note("second")), act::moveTo(1, {50, 0})}));
    runtime::step(support::kFrame);
    scene().scheduleOnce(0, [this] {
        log.emplace_back("catch up");
        // The sequence needs 3 s, so this nested update must finish it before returning; both
        // notes therefore land before "caught up".
        scheduler().update(10);
        log.emplace_back("caught up");
    });
    runtime::step(support::kFrame);
    runtime::step(support::kFrame);

    EXPECT_THAT(log, testing::ElementsAre("catch up", "first", "second", "caught up"));
    EXPECT_EQ(cards->getPosition(), (Point{50, 0}));
    EXPECT_FALSE(cards->hasActions());
}

TEST_F(HugeStepTest, AStepOfASequenceMayFastForwardTheGame) {
    scene().runAction(
        act::sequence({act::call([this] {
                           log.emplace_back("replay");
                           // Runs while the sequence is still inside its first step; the 2 s of
                           // delays can only pass here, as the wait below is 0.1 s.
                           scheduler().update(5);
                       }),
                       act::delay(1), act::call(note("after the delay")), act::delay(1), act::call(note("end"))}));
    wait(0.1f);
    EXPECT_THAT(log, testing::ElementsAre("replay", "after the delay", "end"));
}

TEST_F(HugeStepTest, AnEndlessRepeatFiresOncePerFrameHoweverLongTheFrame) {
    int ticks = 0;
    scene().runAction(act::forever(act::sequence({act::delay(0.1f), act::call([&ticks] { ++ticks; })})));
    runtime::step(support::kFrame);
    // 100 s would hold a thousand rounds of 0.1 s, yet one tick is expected.
    runtime::step(100);
    EXPECT_EQ(ticks, 1);
    runtime::step(0.1f);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
