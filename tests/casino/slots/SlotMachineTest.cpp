/*
 * Plays whole spins on the slot machine page: the lever is pulled through the page's touch
 * handlers, the server's answer is fed in as a message, and time is run forward until the reels
 * rest and the machine resets. An answer has to follow the pull and carry the number of the open
 * machine, or it is not shown. The tests compare the lines sent, the coins, the dialogs and the
 * effects layer at chosen moments, so the waits carry the meaning: 3.3 s or 5.3 s to the third
 * reel's stop, then the time that the win is celebrated.
 */
#include "casino/slots/SlotLayer.h"
#include "core/data/table/GameData.h"
#include "core/data/table/WinnerMarqueeParam.h"
#include "core/toolbox/Screen.h"
#include "lobby/pages/WinnerMarqueeLayer.h"
#include "tests/casino/slots/SlotFixture.h"
#include "tests/support/ShownTexts.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SlotMachineTest : public slot_test::SlotTest {
protected:
    /// Pulls the lever down past the point that sends the spin, and lets go.
    void pullLever() {
        // The middle of the knob in world coordinates, wherever the lever stands on the page.
        const Point knob =
            machine().getLeverKnob()->convertToWorldSpace({machine().getLeverKnob()->getContentSize().width / 2,
                                                           machine().getLeverKnob()->getContentSize().height / 2});
        // The touch goes straight to the machine's handlers. The machine accepts it during a spin
        // too, so this assertion also holds for a second pull that is meant to send nothing.
        Touch touch{.id = 1, .location = knob, .previousLocation = knob, .startLocation = knob};
        ASSERT_TRUE(machine().onTouchBegan(touch));
        touch.location = knob - Point{0, 60};
        machine().onTouchMoved(touch);
        machine().onTouchEnded(touch);
    }

    /// Runs until the third reel has come to rest after its stop was asked for, at most one turn later.
    void waitForLastReel(float asked = 3.3f) {
        // The reel may have to finish most of a turn before its symbol comes round, so the exact
        // moment depends on the stop. After 60 further frames the helper returns even if the reel
        // still turns, and it is left to the caller to check that.
        wait(asked);
        for (int frame = 0; frame < 60 && machine().getReels()->isTurning(3); ++frame) wait(support::kFrame);
    }

    /// A whole spin: the lever, the answer, and the reels' last stop.
    void spin(std::string_view stops, Money win, int type, float lastStop = 3.3f) {
        // The answer names machine 0, so this helper serves the first machine only. A lastStop of
        // 5.3 is needed where the first two stops hold the third reel back.
        pullLever();
        answer(0, stops, win, type);
        waitForLastReel(lastStop);
    }

    // The reset empties this layer, so zero means that no celebration is left.
    int effects() const { return static_cast<int>(machine().getEffectsLayer()->getChildren().size()); }

    /// The continuous-spinning toggle, as a tap reaches it.
    MenuToggle& autoToggle() const {
        // Looks through the menus that are direct children of the page and takes the first toggle.
        // The reference is good only as long as that page lives, so it has to be fetched again
        // after a new open().
        for (const Ref<Node>& child : machine().getChildren())
            if (auto* menu = dynamic_cast<Menu*>(child.get()))
                for (const Ref<Node>& item : menu->getChildren())
                    if (auto* toggle = dynamic_cast<MenuToggle*>(item.get())) return *toggle;
        throw std::logic_error("the machine has no toggle");
    }

    // Both handlers are called whether or not the machine accepts the start of the touch.
    void tapAt(Point place) {
        Touch touch{.id = 2, .location = place, .previousLocation = place, .startLocation = place};
        machine().onTouchBegan(touch);
        machine().onTouchEnded(touch);
    }
};

TEST_F(SlotMachineTest, TheLeverSendsOneSpinAndTakesTheCoinsAtOnce) {
    open();
    pullLever();
    EXPECT_THAT(takeSent(), ElementsAre("slot_machine 9 0 1"));
    // One bet costs 10,000 and is taken from the 100,000 before any answer arrives.
    EXPECT_EQ(coins(), 90'000);
    EXPECT_EQ(machine().getMoneyLabel()->getTargetNumber(), 90'000) << "shown at once, without counting";
    EXPECT_TRUE(machine().isSpinning());
    EXPECT_TRUE(machine().getReels()->isTurning(1));

    pullLever();
    EXPECT_THAT(takeSent(), IsEmpty()) << "a second pull during the spin sends nothing";

    answer(0, "3 5 2", 0, 0);
    // The stop is asked for after 3.3 s, and the further 0.6 s leave time for the turn in which
    // the reel reaches it.
    wait(3.9f);
    EXPECT_FALSE(machine().getReels()->isTurning(3));
    // Once the reels rest, the machine asks the server for the balance and the tickets.
    EXPECT_THAT(takeSent(), ElementsAre("get_tmoney", "slot9_free"));
    EXPECT_FALSE(machine().isSpinning()) << "a loss resets at once";
    EXPECT_FALSE(machine().isLeverBlocked());
}

TEST_F(SlotMachineTest, ASpinThatCannotBePaidSendsNothingAndUnlocksAgain) {
    open();
    setCoins(25'000);
    // One step left from a stake of 1 wraps round to 3, which costs 30,000, more than the 25,000
    // at hand.
    machine().rateLeftClick();
    ASSERT_EQ(machine().getStake(), 3);
    int betOffs = 0;
    listener.observe(BetOff, [&] { ++betOffs; });
    pullLever();
    EXPECT_THAT(takeSent(), IsEmpty());
    EXPECT_THAT(dialogs, ElementsAre("30,000"));
    EXPECT_EQ(betOffs, 1);
    EXPECT_FALSE(machine().isCommandLocked()) << "its own refusal unlocks at once";
    // The command lock opens at once, but the lever is only looked at after this pause.
    wait(2.1f);
    EXPECT_FALSE(machine().isLeverBlocked());
    EXPECT_EQ(coins(), 25'000);
}

TEST_F(SlotMachineTest, ATicketPaysTheSpinWhateverTheCoins) {
    open();
    setCoins(0);
    data().setFreePlay_1(1);
    // The data is set before the notification is posted, because the label takes its count from
    // there.
    post(UpdateSlotFree);
    EXPECT_TRUE(support::shownLabel(machine(), "10,000 免費券 x 1"));
    machine().rateRightClick();
    machine().rateRightClick();
    ASSERT_EQ(machine().getStake(), 3);
    // One ticket pays for the whole stake of 3: the count falls from 1 to 0 and the empty balance
    // does not go below zero.
    pullLever();
    EXPECT_THAT(takeSent(), ElementsAre("slot_machine 9 0 3"));
    EXPECT_EQ(data().getFreePlay_1(), 0);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(machine().getTicketLabel()->isVisible());
}

// On the first machine a pair of 4s or 6s delays the third reel from 3.3 s to 5.3 s, while a pair
// of 1s or 2s does not. On the second machine a pair of 4s is not enough, but a pair of 6s is. The
// third stop plays no part, as "4 4 1" shows.
TEST_F(SlotMachineTest, TheLastReelWaitsLongerWhenTheFirstTwoMatchHighSymbols) {
    struct Case {
        std::string_view stops;
        bool second;
        float lastStop;
    };
    for (const Case& c : {Case{"4 4 1", false, 5.3f}, Case{"6 6 2", false, 5.3f}, Case{"1 1 1", false, 3.3f},
                          Case{"2 2 2", false, 3.3f}, Case{"6 6 2", true, 5.3f}, Case{"4 4 2", true, 3.3f}}) {
        if (c.second) {
            open<SlotLayer_B>();
        } else {
            open();
        }
        pullLever();
        // The machine number has to match the page that is open, or the result would be ignored.
        answer(c.second ? 1 : 0, c.stops, 0, 0);
        // The two checks bracket the stop: for 5.3 s the reel must still turn at 5.2 s and be at
        // rest by 5.9 s.
        wait(c.lastStop - 0.1f);
        EXPECT_TRUE(machine().getReels()->isTurning(3)) << c.stops;
        wait(0.7f);
        EXPECT_FALSE(machine().getReels()->isTurning(3)) << c.stops;
        page->removeFromParent();
    }
}

TEST_F(SlotMachineTest, GoldenTimeFollowsTheResultTypeOfEachMachine) {
    // Each row holds a result type, then the seconds on the fortune machine and on the horse
    // machine. Type 5 sets the machines apart: 3 s on the first and none on the second.
    const std::vector<std::tuple<int, float, float>> types{{0, 0, 0}, {2, 0, 0},  {3, 3, 0},   {5, 3, 0},
                                                           {6, 3, 3}, {10, 3, 3}, {11, 30, 30}};
    for (const auto& [type, fortune, horse] : types) {
        EXPECT_EQ(SlotMachine::getGoldenTime(kFortuneMachine, type), fortune) << type;
        EXPECT_EQ(SlotMachine::getGoldenTime(kHorseMachine, type), horse) << type;
    }
}

TEST_F(SlotMachineTest, ANormalWinShowsItsEffectsThenResets) {
    open();
    std::vector<std::string> heard;
    listener.observe(ShowPriorityWinner, [&](WinnerMarqueeParam* line) { heard.push_back(line ? line->text : ""); });
    spin("1 1 1", 20'000, 2);
    EXPECT_GT(effects(), 0);
    // This sentence is shown for a jackpot, so a normal win must not have it.
    EXPECT_TRUE(support::shownLabel(machine(), "恭喜您贏得　　　　大獎！") == nullptr) << "the normal form";
    EXPECT_TRUE(machine().isSpinning()) << "celebrating until the reset";
    wait(4.1f);
    EXPECT_EQ(effects(), 0);
    EXPECT_FALSE(machine().isSpinning());
    EXPECT_THAT(heard, IsEmpty());

    spin("2 2 2", 500'000, 2);
    wait(4.1f);
    // The limit is exclusive: 500,000 tells nobody, and 500,001 posts one line.
    EXPECT_THAT(heard, IsEmpty()) << "exactly 500,000 is no big win";
    spin("2 2 2", 500'001, 2);
    // Checked without a further wait, as the line is posted by the time the last reel rests.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], " 於恭喜發財拉霸贏得彩金 500,001");
}

TEST_F(SlotMachineTest, TheJackpotRainsCoinsForThirtySecondsAndResetsThirtySecondsAfterTheLastReel) {
    open();
    int golden = 0, jackpots = 0;
    listener.observe(GoldenStart, [&] { ++golden; });
    listener.observe(JackPotStart, [&] { ++jackpots; });
    // Two 6s hold the third reel back, hence 5.3 s. Type 11 gives the 30 s of golden time checked
    // below.
    spin("6 6 6", 88'000'000, 11, 5.3f);
    EXPECT_EQ(golden, 1);
    EXPECT_EQ(data().getGoldenTime(), 30);
    wait(3);
    EXPECT_EQ(jackpots, 1);
    EXPECT_TRUE(support::shownLabel(machine(), "恭喜您贏得　　　　大獎！"));
    // With the 3 s above this makes 29 s after the last reel, still inside the celebration; the
    // next wait leads to 30.5 s, just past it.
    wait(26);
    EXPECT_TRUE(machine().isSpinning());
    wait(1.5f);
    EXPECT_FALSE(machine().isSpinning());
    EXPECT_EQ(effects(), 0);
}

// A refused spin has no result of its own: the previous win is not shown again, and the balance comes back.
TEST_F(SlotMachineTest, ARefusedSpinRestoresTheBalanceWithoutReplayingTheLastWin) {
    open();
    // A won spin comes first, so that there is an old result which could wrongly be shown again.
    spin("1 1 1", 20'000, 2);
    wait(4.1f);
    takeSent();
    int effectsStarted = 0;
    // Observed only now, so the effects of the first win are not counted.
    listener.observe(EffectStart, [&] { ++effectsStarted; });
    pullLever();
    receive(SocketKey::SlotBetOff, "1");
    // The refusal ends the spin at once, while the reels get up to a second to come to rest.
    EXPECT_FALSE(machine().isSpinning());
    wait(1);
    EXPECT_FALSE(machine().getReels()->isTurning(3));
    EXPECT_EQ(effectsStarted, 0);
    EXPECT_EQ(effects(), 0);
    EXPECT_THAT(takeSent(), ElementsAre("slot_machine 9 0 1", "get_tmoney", "slot9_free"));
    // The label then counts towards the figure that the server sends.
    receive(SocketKey::SlotTMoney, "120000");
    EXPECT_EQ(machine().getMoneyLabel()->getTargetNumber(), 120'000);
}

TEST_F(SlotMachineTest, ASpinNeverAnsweredEndsSoThatThePlayerCanLeave) {
    open();
    pullLever();
    machine().popLayer();
    EXPECT_THAT(stack->asked, IsEmpty()) << "leaving waits for the spin";
    // One second past the time-out, so the reels have had time to stop as well.
    wait(SlotMachine::kAnswerTimeout + 1);
    EXPECT_FALSE(machine().getReels()->isTurning(3));
    EXPECT_FALSE(machine().isSpinning());
    EXPECT_THAT(takeSent(), ElementsAre("slot_machine 9 0 1", "get_tmoney", "slot9_free"));
    // Without the time-out this would be a large win with effects; the spin it belongs to has
    // already ended.
    answer(0, "6 6 6", 5'000'000, 7);
    wait(6);
    EXPECT_EQ(effects(), 0) << "an answer after the time-out is too late to show";
    machine().popLayer();
    // Two requests to leave, one during the spin and one after it, lead to a single pop.
    EXPECT_THAT(stack->asked, ElementsAre(0));
}

TEST_F(SlotMachineTest, BackAndTopUpDuringASpinWaitForItsReset) {
    open();
    pullLever();
    machine().keyBackClicked();
    answer(0, "3 5 2", 0, 0);
    waitForLastReel();
    // The two waits bracket the delay of 0.75 s: nothing is asked of the stack after 0.7 s, and
    // the page is left by 0.8 s.
    wait(0.7f);
    EXPECT_THAT(stack->asked, IsEmpty());
    wait(0.1f);
    EXPECT_THAT(stack->asked, ElementsAre(0)) << "0.75 s after the reset";

    stack->asked.clear();
    // The second half needs a new machine, since the first one has already asked to be left.
    page->removeFromParent();
    open();
    autoToggle().activate();
    // The request also has to end continuous spinning, or the next spin would start before the
    // top-up page is reached.
    machine().buyChipsClick();
    answer(0, "3 5 2", 0, 0);
    waitForLastReel();
    wait(0.6f);
    EXPECT_THAT(stack->asked, ElementsAre(3));
    EXPECT_FALSE(machine().isAutoSpin());
}

TEST_F(SlotMachineTest, ContinuousSpinningGoesOnUntilTheCoinsRunOut) {
    open();
    // Enough for two spins at 10,000 each: 20,000, then 10,000, then 0.
    setCoins(20'000);
    MenuToggle* onOff = &autoToggle();
    onOff->activate();
    EXPECT_TRUE(machine().isAutoSpin());
    EXPECT_THAT(takeSent(), ElementsAre("slot_machine 9 0 1"));
    answer(0, "3 5 2", 0, 0);
    waitForLastReel();
    wait(0.8f);
    // The balance and the tickets are asked for before the next spin is sent.
    EXPECT_THAT(takeSent(), ElementsAre("get_tmoney", "slot9_free", "slot_machine 9 0 1"));
    answer(0, "3 5 2", 0, 0);
    waitForLastReel();
    wait(0.8f);
    EXPECT_THAT(takeSent(), ElementsAre("get_tmoney", "slot9_free")) << "no coins left for a third";
    EXPECT_THAT(dialogs, ElementsAre("10,000"));
    EXPECT_FALSE(machine().isAutoSpin());
    // The machine switches itself off here, so the toggle must go back to its first state without
    // a tap.
    EXPECT_EQ(onOff->getSelectedIndex(), 0);
}

TEST_F(SlotMachineTest, ATapOnTheReelsDuringContinuousSpinningBlinksTheStopHintOnce) {
    open();
    tapAt(screenCenter());
    EXPECT_FALSE(machine().isStopHintShown()) << "not while continuous spinning is off";
    autoToggle().activate();
    // Counted after the toggle is on and before the tap, so the hint is the only difference
    // afterwards.
    const std::size_t children = machine().getChildren().size();
    tapAt(screenCenter());
    EXPECT_TRUE(machine().isStopHintShown());
    tapAt(screenCenter());
    EXPECT_EQ(machine().getChildren().size(), children + 1) << "a second tap during the blink adds no hint";
    wait(1.3f);
    EXPECT_FALSE(machine().isStopHintShown());
    EXPECT_EQ(machine().getChildren().size(), children);
}

TEST_F(SlotMachineTest, TheStakeStepsRoundAndStaysWhileSpinning) {
    open();
    std::vector<int> stakes;
    for (int step = 0; step < 3; ++step) {
        machine().rateRightClick();
        stakes.push_back(machine().getStake());
    }
    for (int step = 0; step < 3; ++step) {
        machine().rateLeftClick();
        stakes.push_back(machine().getStake());
    }
    // To the right 1 becomes 2, 3 and then 1 again; to the left 1 becomes 3, 2 and 1.
    EXPECT_EQ(stakes, (std::vector<int>{2, 3, 1, 3, 2, 1}));
    pullLever();
    machine().rateRightClick();
    EXPECT_EQ(machine().getStake(), 1);
    EXPECT_TRUE(support::shownLabel(machine(), "押1注 10,000"));
    EXPECT_FALSE(support::shownLabel(machine(), "押2注 20,000"));
}

TEST_F(SlotMachineTest, TheSecondMachineRunsItsLampsAndIgnoresTheFirstMachinesResults) {
    open<SlotLayer_B>();
    pullLever();
    answer(0, "1 1 1", 20'000, 2);
    // Longer than the latest stop time of 5.3 s, so a reel that still turns has received no stop
    // at all.
    wait(6);
    EXPECT_TRUE(machine().getReels()->isTurning(3)) << "a result for the first machine";
    answer(1, "2 2 2", 50'000, 4);
    waitForLastReel();
    std::vector<int> lit;
    for (int tick = 0; tick < 8; ++tick) {
        wait(0.2f);
        int shown = 0;
        for (int tag = 1108; tag <= 1113; ++tag) {
            Node* lamp = machine().getEffectsLayer()->getChildByTag(tag);
            ASSERT_NE(lamp, nullptr);
            // Each visible lamp adds one digit, its tag less 1107. Lamps 1108 and 1111 lit
            // together give 14, and zero means that no lamp is lit.
            if (lamp->isVisible()) shown = shown * 10 + (tag - 1107);
        }
        lit.push_back(shown);
    }
    // Pairs from the top down and back: (1108, 1111), (1109, 1112), (1110, 1113), then the middle again.
    EXPECT_EQ(lit.size(), 8u);
    std::vector<int> cycle{14, 25, 36, 25};
    // Sampling may begin anywhere in the cycle, so the comparison starts at the first 14. In a
    // cycle of four that is at index 3 at the latest, which leaves at least five of the eight
    // samples to check.
    const auto start = std::find(lit.begin(), lit.end(), 14);
    ASSERT_NE(start, lit.end());
    for (std::size_t index = 0; index + (start - lit.begin()) < lit.size(); ++index)
        EXPECT_EQ(lit[index + (start - lit.begin())], cycle[index % 4]);
    // The samples took 1.6 s, so this looks at the lamps about 4.6 s after the last reel.
    wait(3);
    EXPECT_EQ(machine().getEffectsLayer()->getChildByTag(1108), nullptr) << "gone with the reset";
}

}  // namespace
