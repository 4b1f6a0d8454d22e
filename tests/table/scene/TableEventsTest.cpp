/*
 * Sends the table's event messages and checks the parts that answer them: blinds label, sit-and-go
 * notice, card analysis gauge and its offer, and chat bubbles. The value readers are tested first
 * by themselves, without a table. The other tests open a ring or a sit-and-go table, as the same
 * message can act differently on the two, then compare the controller's state and nodes directly
 * after the message or after a short wait for an animation. The gauge belongs to the controller,
 * while the offer is a child of the scene.
 */
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/LoadingView.h"
#include "core/widgets/AutoSizeLabel.h"
#include "table/analysis/CardAnalysisLayer.h"
#include "table/analysis/CardAnalysisMessageLayer.h"
#include "table/emotes/GameMessageLayer.h"
#include "table/profile/PlayerProfileLayer.h"
#include "table/scene/ChairMapping.h"
#include "table/scene/TableValues.h"
#include "table/seats/SeatRing.h"
#include "tests/support/HostileValues.h"
#include "tests/table/scene/TableFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TableEventsTest : public table_test::TableTest {
protected:
    // Returns the first match, or null when there is none, which the tests use to see that a
    // pop-up has gone.
    template <class Child>
    Child* child() const {
        for (const Ref<Node>& node : table->getChildren()) {
            if (auto* found = dynamic_cast<Child*>(node.get())) return found;
        }
        return nullptr;
    }

    static CardAnalysisLayer& gauge() { return *controller().getCaLayer(); }

    // Keeps the gauge's own commands, so that other lines sent to the host do not disturb the
    // comparisons.
    std::vector<std::string> answers() const {
        std::vector<std::string> lines = host.sentLines();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("control_card_analysis"); });
        return lines;
    }
};

TEST(TableValuesTest, EventValuesReadAsTheServerWritesThem) {
    using tablevalues::chatPhrase;
    using tablevalues::moodName;
    // The second argument is the length of the prefix to cut: 4 takes "mood" off "mood12", 0 cuts
    // nothing.
    EXPECT_EQ(moodName("mood12", 4), "12");
    EXPECT_EQ(moodName("mood", 4), "mood") << "a name of just the prefix stays whole";
    EXPECT_EQ(moodName("mood12", 0), "mood12");
    // The phrase begins at the fifth word and its words are joined again with spaces, so "good"
    // and "luck" become "good luck". Four words leave an empty phrase.
    EXPECT_EQ(chatPhrase({"0", "x", "3", "y", "good", "luck"}), "good luck");
    EXPECT_EQ(chatPhrase({"0", "x", "3", "y"}), "");
    const tablevalues::ItemFlight flight = tablevalues::itemFlight(R"([2,"101",-1])");
    EXPECT_EQ(flight.from, 2);
    EXPECT_EQ(flight.item, "101");
    EXPECT_EQ(flight.to, -1);
    // A value that does not parse leaves the defaults, seat 0 and no item, and not the 2 that
    // could be read before the break.
    const tablevalues::ItemFlight broken = tablevalues::itemFlight("[2");
    EXPECT_EQ(broken.from, 0);
    EXPECT_EQ(broken.item, "");
    const std::array<int, kSeatCount> gained = tablevalues::seatFigures("[0,0,15]");
    EXPECT_EQ(gained[2], 15);
    EXPECT_EQ(gained[8], 0) << "missing seats gain nothing";
    // The results do not matter; the readers just have to return for each value.
    for (const std::string& value : support::hostileValues()) {
        (void)tablevalues::seatFigures(value);
        (void)tablevalues::itemFlight(value);
    }
}

TEST_F(TableEventsTest, RisingBlindsAlertOnlyWhenTheyRiseAndAlwaysShowOnTheLabel) {
    openTable(GameData::kSitAndGo);
    data().setGameBlind(100);
    listen(GameSimpleAlert);
    receive(SocketKey::TableBlindsRise, "200");
    EXPECT_EQ(data().getGameBlind(), 200);
    EXPECT_THAT(heard, ElementsAre("NotifyGameSimpleAlert"));
    heard.clear();
    // The smaller value still reaches the label, which shows it with its double, while the stored
    // blind stays at 200 and no alert goes out.
    receive(SocketKey::TableBlindsRise, "50");
    EXPECT_EQ(data().getGameBlind(), 200) << "a lower blind is not stored";
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(controller().getBlindsValue()->getString(), "50 / 100");
    receive(SocketKey::TableSitAndGoWaiting, "3");
    EXPECT_THAT(heard, ElementsAre("NotifyGameSimpleAlert"));
}

TEST_F(TableEventsTest, ARingTableShowsNoSitAndGoNotice) {
    openTable(GameData::kBasicTable);
    receive(SocketKey::TableSitAndGoInfo, R"({"fee":1000,"charge":100})");
    EXPECT_EQ(controller().getChildByTag(8765), nullptr);

    // A stray entry turns the game type to a sit-and-go while the table that shows has no fee labels.
    receive(SocketKey::TableEnter, fmt::format("15 {}", GameData::kSitAndGo));
    receive(SocketKey::TableSitAndGoInfo, R"({"fee":1000,"charge":100})");
    EXPECT_EQ(controller().getChildByTag(8765), nullptr);
}

TEST_F(TableEventsTest, TheSitAndGoNoticeShowsEvenWithoutFeesAndANewOneReplacesIt) {
    openTable(GameData::kSitAndGo);
    receive(SocketKey::TableSitAndGoInfo, "not json");
    ASSERT_NE(controller().getChildByTag(8765), nullptr) << "the panel shows even when the fees do not read";
    receive(SocketKey::TableSitAndGoInfo, R"({"fee":1000,"charge":100})");
    // Counts by tag, because a lookup by tag returns a single node and would not reveal a second
    // notice.
    const auto notices =
        std::ranges::count_if(controller().getChildren(), [](const Ref<Node>& node) { return node->getTag() == 8765; });
    EXPECT_EQ(notices, 1);
}

TEST_F(TableEventsTest, LosingTheOwnSeatMakesTheTableNewlyEntered) {
    openTable();
    sitDown(3, 5);
    // Cleared first so that the check below sees the event set it again.
    controller().setIsFirstInTable(false);
    receive(SocketKey::Key143);
    EXPECT_EQ(controller().getMySeat(), -1);
    // Here the last seat is forgotten too, whereas an ordinary stand-up keeps it as the base for
    // drawing the seats.
    EXPECT_EQ(controller().getLastSeat(), -1);
    EXPECT_TRUE(controller().getIsFirstInTable());
}

TEST_F(TableEventsTest, TheGaugeFollowsTheServersStatusSwitchAndStrength) {
    openTable();
    listen(UpdateCardAnalyse);
    receive(SocketKey::TableCardAnalysisStatus, "1");
    EXPECT_TRUE(gauge().isOpen());
    EXPECT_EQ(gauge().getBackground()->getOpacity(), kOpaque);
    EXPECT_FALSE(gauge().getLightFrame()->isVisible());
    EXPECT_EQ(controller().getCaStatus(), 1);
    EXPECT_THAT(heard, ElementsAre("NotifyUpdateCardAnalyse"));
    // The bar is full at 8: a strength of 4 gives 4 / 8 = 50 percent, and 12 would give 150 but is
    // held at 100.
    receive(SocketKey::TableCardAnalysisStrength, "4");
    wait(0.6f);
    EXPECT_FLOAT_EQ(gauge().getProgress()->getPercentage(), 50);
    receive(SocketKey::TableCardAnalysisStrength, "12");
    wait(0.6f);
    EXPECT_FLOAT_EQ(gauge().getProgress()->getPercentage(), 100) << "the bar holds at full";
    receive(SocketKey::TableCardAnalysisSwitch, "0");
    EXPECT_FALSE(gauge().isOpen());
    EXPECT_EQ(gauge().getFrame()->getOpacity(), 130);
    // Switching off empties the bar at once; no wait is needed as it is for a new strength.
    EXPECT_FLOAT_EQ(gauge().getProgress()->getPercentage(), 0);
    receive(SocketKey::TableCardAnalysisStatus, "7");
    EXPECT_EQ(controller().getCaStatus(), 7) << "another status is stored and changes nothing else";
    EXPECT_FALSE(gauge().isOpen());
}

TEST_F(TableEventsTest, AFoldDimsTheGaugeAndTheNextHandOpensItAgain) {
    openTable();
    // The player takes the service here. That choice outlives the fold and is what lets the gauge
    // open again below.
    receive(SocketKey::TableCardAnalysisSwitch, "1");
    controller().setCaLayerFold(true);
    EXPECT_TRUE(gauge().isFolded());
    EXPECT_EQ(gauge().getBackground()->getOpacity(), 130);
    EXPECT_EQ(gauge().getLightFrame()->getOpacity(), 130);
    controller().setCaLayerFold(false);
    EXPECT_TRUE(gauge().isOpen()) << "the service the player took stays on after a fold";
    EXPECT_EQ(gauge().getBackground()->getOpacity(), kOpaque);
}

TEST_F(TableEventsTest, TheTrialAnimationRunsThreeTimesAndReportsItsEnd) {
    openTable();
    std::vector<std::string> reports;
    // The animation posts a text when it has run to its end and nothing when it is cut short, so
    // the second case is recorded as "stopped".
    listener.observe(CAani, [&reports](Text* shown) { reports.emplace_back(shown ? shown->value : "stopped"); });
    receive(SocketKey::TableCardAnalysisAsk, "1");
    EXPECT_TRUE(gauge().isAnimating());
    EXPECT_TRUE(gauge().getLightFrame()->isVisible());
    // Three runs take between 2.5 and 3.2 seconds; before that no end may be reported.
    wait(2.5f);
    EXPECT_THAT(reports, IsEmpty());
    wait(0.7f);
    EXPECT_THAT(reports, ElementsAre("true"));
    EXPECT_FALSE(gauge().isAnimating());
    gauge().showAnimation(false);
    EXPECT_THAT(reports, ElementsAre("true")) << "stopping what does not run reports nothing";
    // Started and stopped with no time between, so the end is reported as a stop and not as a
    // finished run.
    gauge().showAnimation(true);
    gauge().showAnimation(false);
    EXPECT_THAT(reports, ElementsAre("true", "stopped"));
}

TEST_F(TableEventsTest, AtTournamentTablesTheGaugeNeverOpensNorLightsButItsBarStillMoves) {
    openTable(GameData::kSitAndGo);
    receive(SocketKey::TableCardAnalysisStatus, "1");
    receive(SocketKey::TableCardAnalysisAsk, "1");
    EXPECT_FALSE(gauge().isOpen());
    EXPECT_FALSE(gauge().isAnimating());
    EXPECT_EQ(gauge().getBackground()->getOpacity(), 130);
    EXPECT_FALSE(gauge().getLightFrame()->isVisible());
    // The strength is followed although the gauge is closed; 9 is above the full mark of 8 and so
    // gives 100.
    receive(SocketKey::TableCardAnalysisStrength, "9");
    wait(0.6f);
    EXPECT_FLOAT_EQ(gauge().getProgress()->getPercentage(), 100);
}

TEST_F(TableEventsTest, TheOfferAnswersWithItsButtonsAndClosesOnceWithoutAnAnswerOtherwise) {
    openTable();
    CodeUtility::removeLoadingView();
    receive(SocketKey::TableCardAnalysisAsk, "-1");
    wait(0.3f);
    CardAnalysisMessageLayer* offer = child<CardAnalysisMessageLayer>();
    ASSERT_NE(offer, nullptr);
    // The first answer counts. The back key and the cancel button come while the offer is still
    // closing and must not send a second command.
    offer->menuConfirmClick();
    offer->keyBackClicked();
    offer->menuCancelClick();
    EXPECT_THAT(answers(), ElementsAre("control_card_analysis 1")) << "a closing offer answers nothing more";
    wait(0.3f);
    EXPECT_EQ(child<CardAnalysisMessageLayer>(), nullptr);

    receive(SocketKey::TableCardAnalysisAsk, "-1");
    wait(0.3f);
    tap({2, 2});
    wait(0.3f);
    EXPECT_EQ(child<CardAnalysisMessageLayer>(), nullptr) << "a tap outside the bubble closes it";
    // Still the one line from the first offer, as the sent lines were never cleared: closing by a
    // tap outside answers nothing.
    EXPECT_THAT(answers(), ElementsAre("control_card_analysis 1"));
}

TEST_F(TableEventsTest, AtSitAndGoTablesAPhraseAppearsAtTheSpeakersChair) {
    openTable(GameData::kSitAndGo);
    sitDown(0, 6);
    // The own seat 0 is the base, so the speaker's position is turned into a chair from there.
    const int chair = chairs::sngTransform(displayOf(6, 0), 0, true);
    ASSERT_NE(chair, displayOf(6, 0)) << "the fixture needs a seat whose chair is elsewhere";
    receive(SocketKey::TableChat, "0 x 6 y good luck");
    // Only the first of the three messages may leave a bubble: this one names a seat beyond the
    // nine and the next has no words after its fourth.
    receive(SocketKey::TableChat, "0 x 11 y out of the table");
    receive(SocketKey::TableChat, "0 x 4 y");
    const GameMessageLayer& bubbles = *controller().getGameMessageLayer();
    ASSERT_EQ(bubbles.getChildren().size(), 1u) << "no bubble for a seat the table lacks or an empty phrase";
    // The bubble carries the chair as its tag, not the seat or the position.
    EXPECT_EQ(bubbles.getChildren()[0]->getTag(), chair);
}

TEST_F(TableEventsTest, HostileValuesOfEveryEventKeyNeverBreakThePump) {
    openTable();
    sitDown(3, 5);
    // Runs over plain numbers and casts them, so values without a named key in this range are sent
    // as well.
    for (int key = 117; key <= 150; ++key) {
        // No time passes between the messages; whatever holds they cause must all have run out
        // after the single second below.
        for (const std::string& value : support::hostileValues()) receive(static_cast<SocketKey>(key), value);
    }
    wait(1);
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    // Emoticons and items of made-up names have no files to play; that is all they may cause.
    platform.missing.clear();
}

}  // namespace
