/*
 * Posts winner messages to the marquee strip, advances time and checks which text is shown at
 * which second. The slot and lobby modes listen to different notifications, so a test first picks
 * the mode with start and then posts what that mode hears. The shown text is read from the labels
 * in the strip's node tree, which means start must run before a sample is taken. Start and done
 * notifications are gathered in a list, so that their order can be checked beside the labels.
 */
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/table/GameDataNotifications.h"
#include "lobby/pages/WinnerMarqueeLayer.h"
#include "tests/support/EngineTest.h"

using namespace morvo;

namespace {

/// One message's whole turn: the scroll and the pause behind it.
constexpr float kTurn = 10;

Ref<WinnerMarqueeParam> message(std::string_view text) {
    Ref<WinnerMarqueeParam> param = WinnerMarqueeParam::create();
    param->text = text;
    return param;
}

class WinnerMarqueeLayerTest : public support::EngineTest {
protected:
    // The mode is fixed at creation, so the test calls this itself. A second call replaces ticker
    // but does not take the earlier strip out of the scene.
    void start(bool lobbyMode) {
        ticker = WinnerMarqueeLayer::createWithRect(10, 45, 412, 14, lobbyMode);
        scene().addChild(ticker);
        watcher.observe(LobbyMarqueeAniStart, [this] { events.emplace_back("start"); });
        watcher.observe(LobbyMarqueeAniDone, [this] { events.emplace_back("done"); });
    }

    void TearDown() override {
        ticker = nullptr;
        // The observers capture this fixture, so they have to stop before it is destroyed.
        watcher.stopObservingAll();
        EngineTest::TearDown();
    }

    /// The text of the label that scrolls now, or empty.
    std::string shownText() const {
        std::vector<std::string> texts;
        collect(*ticker, texts);
        return texts.empty() ? std::string() : texts.front();
    }

    // Visits a parent before its descendants, so shownText gets the first label in child order.
    static void collect(const Node& node, std::vector<std::string>& texts) {
        for (const Ref<Node>& child : node.getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.emplace_back(label->getString());
            collect(*child, texts);
        }
    }

    /// The texts shown at the middle of each of the next turns.
    std::vector<std::string> turns(int count) {
        std::vector<std::string> seen;
        // Half a turn moves the samples to 5, 15, 25 and 35 seconds after the call, well inside
        // the eight seconds of scrolling.
        wait(kTurn / 2);
        for (int turn = 0; turn < count; ++turn) {
            seen.push_back(shownText());
            wait(kTurn);
        }
        return seen;
    }

    Ref<WinnerMarqueeLayer> ticker;
    Observer watcher;
    std::vector<std::string> events;
};

TEST_F(WinnerMarqueeLayerTest, TheSlotTickerRepeatsItsNewestWinnerAfterShowingTheOlderOnceMore) {
    start(false);
    post(ShowWinner, message("A"));
    wait(1);
    post(ShowWinner, message("B"));
    // With the second already waited, the samples fall 6, 16, 26 and 36 seconds after A: B has
    // been queued since second 1, yet A keeps the turn that starts at 10.
    EXPECT_THAT(turns(4), testing::ElementsAre("A", "A", "B", "B"));
    EXPECT_EQ(ticker->waitingNormal(), 1u);
}

TEST_F(WinnerMarqueeLayerTest, TheLabelCrossesTheStripInEightSecondsAndPausesTwo) {
    start(false);
    post(ShowWinner, message("Jackpot"));
    // 7.9 s is just short of the crossing, 9.9 s lies in the pause and 10.1 s is past the start of
    // the next turn.
    wait(7.9f);
    EXPECT_EQ(shownText(), "Jackpot");
    wait(2);
    EXPECT_EQ(shownText(), "Jackpot") << "the pause keeps the label";
    wait(0.2f);
    EXPECT_TRUE(ticker->isShowing()) << "the last winner starts again";
}

TEST_F(WinnerMarqueeLayerTest, LobbyBroadcastsShowOnceEachWithAStartAndAnEnd) {
    start(true);
    for (std::string_view text : {"one", "two", "three"}) post(LobbyPattiCast, message(text));
    EXPECT_THAT(turns(4), testing::ElementsAre("one", "two", "three", ""));
    EXPECT_THAT(events, testing::ElementsAre("start", "done", "start", "done", "start", "done"));
    EXPECT_FALSE(ticker->isShowing());
}

TEST_F(WinnerMarqueeLayerTest, PriorityMessagesWaitForTheCurrentLabelAndGoFirst) {
    start(false);
    post(ShowWinner, message("normal"));
    wait(1);
    post(ShowPriorityWinner, message("big 1"));
    post(ShowPriorityWinner, message("big 2"));
    EXPECT_EQ(shownText(), "normal") << "a scrolling label is never cut short";
    EXPECT_THAT(turns(4), testing::ElementsAre("normal", "big 1", "big 2", "normal"));
    EXPECT_EQ(ticker->waitingPriority(), 0u);
}

TEST_F(WinnerMarqueeLayerTest, AnEmptyMessageIsDroppedInsteadOfHoldingUpTheQueue) {
    start(true);
    post(LobbyPattiCast, message(""));
    post(LobbyPattiCast, message("after"));
    EXPECT_EQ(shownText(), "after");
    EXPECT_EQ(ticker->waitingNormal(), 0u);

    start(false);
    post(ShowWinner, message(""));
    EXPECT_FALSE(ticker->isShowing());
    EXPECT_EQ(ticker->waitingNormal(), 0u) << "even the slot ticker's last message goes when it has no text";
}

TEST_F(WinnerMarqueeLayerTest, EachModeHearsOnlyItsOwnNotificationsAndIgnoresOtherPayloads) {
    start(true);
    post(ShowWinner, message("slot"));
    post(ShowPriorityWinner, message("slot"));
    // The right name with the wrong payload type, and then with no payload, must both leave the
    // strip idle.
    postNamed(LobbyPattiCast.name, Text::create("not a message"));
    postNamed(LobbyPattiCast.name);
    EXPECT_FALSE(ticker->isShowing());
}

}  // namespace
