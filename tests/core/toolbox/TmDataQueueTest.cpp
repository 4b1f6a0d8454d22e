/*
 * Checks how messages that arrive while the app is in the background are kept and later replayed,
 * with the scheduler moved on by the time that passed. Posting GameEnterBackground starts the
 * keeping, and startPopQueue, called directly or a second after GameEnterForeground, delivers the
 * messages in order. Each gap before a message is split into 5 scheduler steps and the time after
 * the last message into 20. Tests move the wall clock by changing now, while wait runs the
 * engine's own time, so a test that needs both advances both.
 */
#include <string>
#include <vector>

#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/TmDataQueue.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using ::testing::ElementsAre;

namespace {

/// A replay queue whose messages, and the scheduler's steps around them, go into one log, on a clock that the test
/// sets.
class ReplayTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock reads the member at each call, so a test lets time pass for the queue by
        // adding to now.
        engine::setWallClock([this] { return now; });
        queue = TmDataQueue::create([this](SocketKey key, std::string_view value) {
            // An entry is the key's number, a blank and the value: TableCall with "1 200" becomes
            // "93 1 200".
            log.push_back(fmt::format("{} {}", static_cast<int>(key), value));
        });
        // Records the length of each scheduler step, which is how the tests see the catching up.
        steps.scheduleEveryFrame("steps", [this](float seconds) { stepsTaken.push_back(seconds); });
    }
    void TearDown() override {
        queue = nullptr;
        steps.unscheduleAll();
        EngineTest::TearDown();
    }

    // Expects the queue to accept the message; a false result means that it was not kept, as
    // happens in the foreground.
    void keep(SocketKey key, std::string_view value) { EXPECT_TRUE(queue->queueSocketKeyAddValue(key, value)); }

    /// The lengths of the scheduler's steps since the last call.
    std::vector<float> takeSteps() { return std::exchange(stepsTaken, {}); }

    double now = 1'000'000;
    Ref<TmDataQueue> queue;
    engine::Timers steps;
    std::vector<float> stepsTaken;
    std::vector<std::string> log;
};

// Matches a list of exactly count steps, each within 0.0001 of seconds. The tolerance is needed
// because the steps are floats that come from divided times.
MATCHER_P2(StepsOf, count, seconds, "") {
    if (arg.size() != static_cast<std::size_t>(count)) return false;
    for (float step : arg)
        if (std::abs(step - seconds) > 1e-4f) return false;
    return true;
}

TEST_F(ReplayTest, InTheForegroundNothingIsKept) {
    EXPECT_FALSE(queue->queueSocketKeyAddValue(SocketKey::TableCall, "1 200"));
    EXPECT_EQ(queue->getQueuedCount(), 0u);
}

TEST_F(ReplayTest, TheSchedulerCatchesUpBeforeEachMessageAndAfterTheLast) {
    post(GameEnterBackground);
    now += 10;
    keep(SocketKey::TableCall, "1 200");
    now += 4;
    keep(SocketKey::TableFold, "2");
    now += 16;
    // Drops the steps recorded so far, so that the next call returns those of the replay alone.
    takeSteps();

    queue->startPopQueue();

    EXPECT_THAT(log, ElementsAre("93 1 200", "95 2"));
    const std::vector<float> taken = takeSteps();
    // Two messages give 5 + 5 steps and the rest gives 20. The iterators below rely on this size,
    // hence the assertion.
    ASSERT_EQ(taken.size(), 30u);
    EXPECT_THAT(std::vector(taken.begin(), taken.begin() + 5), StepsOf(5, 2.0f));
    // The second gap and the rest happen to share a length: 4 s / 5 = 0.8 and 16 s / 20 = 0.8.
    EXPECT_THAT(std::vector(taken.begin() + 5, taken.end()), StepsOf(25, 0.8f));
    EXPECT_FALSE(queue->isInBackground());
    EXPECT_EQ(queue->getQueuedCount(), 0u);
}

TEST_F(ReplayTest, MessagesAreProcessedBetweenTheStepsThatPrecedeThem) {
    // The replayed operation sees the scheduler where it stood when its message came.
    queue = TmDataQueue::create(
        [this](SocketKey, std::string_view) { log.push_back(fmt::format("{}", takeSteps().size())); });
    post(GameEnterBackground);
    now += 3;
    keep(SocketKey::TableCall, "");
    now += 3;
    keep(SocketKey::TableCall, "");
    now += 2;
    takeSteps();
    queue->startPopQueue();
    // Each message empties the recorded steps and logs their number, so "5" twice proves that 5
    // steps ran before each one. The remaining 2 s then give 20 steps of 0.1.
    EXPECT_THAT(log, ElementsAre("5", "5"));
    EXPECT_THAT(takeSteps(), StepsOf(20, 0.1f));
}

TEST_F(ReplayTest, ReturningReplaysASecondLaterWithWhatCameMeanwhile) {
    post(GameEnterBackground);
    now += 5;
    keep(SocketKey::TableCall, "first");
    post(GameEnterForeground);
    // Half of the one-second delay has passed, so the queue still keeps messages although the app
    // is back in the foreground.
    wait(0.5f);
    now += 0.5;
    keep(SocketKey::TableFold, "during the second");
    EXPECT_TRUE(log.empty());

    // Now 1.1 s have passed since the return: the replay has run, and a later message is no longer
    // kept.
    wait(0.6f);
    EXPECT_THAT(log, ElementsAre("93 first", "95 during the second"));
    EXPECT_FALSE(queue->queueSocketKeyAddValue(SocketKey::TableCall, "after"));
}

TEST_F(ReplayTest, NothingSoundsWhileMessagesAreReplayed) {
    folder.write("package/Music/Effect/e_youturn.mp3", "only its presence counts here");
    queue =
        TmDataQueue::create([](SocketKey, std::string_view) { MusicUtility::playMusicEffect("e_youturn.mp3", false); });
    post(GameEnterBackground);
    keep(SocketKey::TablePlayerTurn, "3 1");
    queue->startPopQueue();
    EXPECT_THAT(platform.sounds, ::testing::IsEmpty());
    EXPECT_FALSE(MusicUtility::bReconnectNotPlayAnything) << "sound returns after the replay";

    // The same call is heard now, which shows that the silence during the replay came from the
    // flag and not from a missing file.
    MusicUtility::playMusicEffect("e_youturn.mp3", false);
    EXPECT_THAT(platform.sounds, ElementsAre("Music/Effect/e_youturn.mp3"));
}

TEST_F(ReplayTest, ReturningWithNothingKeptAdvancesNothing) {
    post(GameEnterBackground);
    // A minute away with no message kept gives no steps at all, so catching up depends on messages
    // and not on the absence alone.
    now += 60;
    queue->startPopQueue();
    EXPECT_TRUE(takeSteps().empty());
    EXPECT_FALSE(queue->isInBackground());

    // The last time is cleared: a replay that finds messages without a departure moves nothing on.
    queue->startPopQueue();
    EXPECT_TRUE(takeSteps().empty());
}

TEST_F(ReplayTest, LeavingAgainBeforeTheReplayKeepsEverythingForTheNextReturn) {
    post(GameEnterBackground);
    now += 10;
    keep(SocketKey::TableCall, "a");
    post(GameEnterForeground);
    wait(0.5f);
    now += 0.5;
    // Leaving again calls off the pending replay but does not restart the measured time, so
    // message "b" counts 0.5 + 2 = 2.5 s from message "a".
    post(GameEnterBackground);
    now += 2;
    keep(SocketKey::TableFold, "b");

    // The first return's replay never runs while the app is away.
    wait(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(queue->isInBackground());

    now += 7.5;
    takeSteps();
    queue->startPopQueue();
    EXPECT_THAT(log, ElementsAre("93 a", "95 b"));
    // Measured from the first departure: 10 s, then 2.5 s, then 7.5 s; never a step back.
    const std::vector<float> taken = takeSteps();
    ASSERT_EQ(taken.size(), 30u);
    EXPECT_THAT(std::vector(taken.begin(), taken.begin() + 5), StepsOf(5, 2.0f));
    EXPECT_THAT(std::vector(taken.begin() + 5, taken.begin() + 10), StepsOf(5, 0.5f));
    EXPECT_THAT(std::vector(taken.begin() + 10, taken.end()), StepsOf(20, 0.375f));
}

TEST_F(ReplayTest, AClockSetBackNeverStepsTheSchedulerBackwards) {
    post(GameEnterBackground);
    // The first message now appears to come an hour before the departure. Such a negative gap
    // gives no steps, and neither does the one after the last message.
    now -= 3600;
    keep(SocketKey::TableCall, "a");
    now += 4;
    keep(SocketKey::TableFold, "b");
    now -= 100;
    takeSteps();
    queue->startPopQueue();

    EXPECT_THAT(log, ElementsAre("93 a", "95 b"));
    // Only the 4 s that truly passed between the two messages move the scheduler.
    EXPECT_THAT(takeSteps(), StepsOf(5, 0.8f));
}

}  // namespace
