/*
 * Covers running the same action object a second time, once from its own last step and once while
 * it is still under way. In both cases the scene must play it afresh, and only once.
 */
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class RestartTest : public support::EngineTest {};

TEST_F(RestartTest, AnActionStartedAgainFromItsOwnLastStepPlaysOnceMore) {
    // Without a limit, a replay within the same frame would never end.
    constexpr int kLimit = 100;
    int rounds = 0;
    Ref<Action> pulse;
    pulse = act::sequence({act::delay(0.5f), act::call([&] {
                               if (++rounds < kLimit) scene().runAction(pulse);
                           })});
    scene().runAction(pulse);

    // Rounds end at 0.5 s and 1.0 s; the third, due at 1.5 s, falls into the next wait.
    wait(1.1f);
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(scene().hasActions());
    wait(0.5f);
    EXPECT_EQ(rounds, 3);
    pulse = nullptr;
}

TEST_F(RestartTest, RunningAnActionThatRunsAlreadyStartsItAgain) {
    const Ref<Action> slide = act::moveBy(1, {100, 0});
    scene().runAction(slide);
    wait(0.5f);
    scene().runAction(slide);
    wait(0.5f);
    // Half a slide gives 50, and the restart adds another 50 from there. Two slides at once would
    // stand at 150 already.
    EXPECT_EQ(scene().getPosition().x, 100) << "one slide, started again halfway, not two at once";
    wait(0.6f);
    EXPECT_EQ(scene().getPosition().x, 150);
    EXPECT_FALSE(scene().hasActions());
}

}  // namespace
