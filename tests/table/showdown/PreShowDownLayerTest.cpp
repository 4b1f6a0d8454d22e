/*
 * Posts hands as JSON to the showdown overlay and follows it through time: losers turn their
 * cards, winners follow, the board is marked and the overlay closes. The waits add up along that
 * timeline, so each check depends on the ones before it. Whatever the text holds, the table must
 * hear exactly one "busydone", since it waits for that call to go on. The fixture seats three
 * players, puts the board into the links and keeps the overlay ready on the stack.
 */
#include "table/showdown/PreShowDownLayer.h"
#include "tests/support/HostileValues.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Two winners who split with a flush, and a loser with a pair; the own seat is 2.
constexpr std::string_view kHands = R"({"winList":[
    {"pos":2,"ct":5,"hole":"1T3K","cardlist":"1T1J1Q1513"},
    {"pos":4,"ct":5,"hole":"1J1Q","cardlist":"1T1J1Q1513"}],
  "lossList":[{"pos":7,"ct":1,"hole":"2K4K"}]})";

class PreShowDownLayerTest : public table_test::TableLayerTest {
protected:
    void SetUp() override {
        TableLayerTest::SetUp();
        setTable(0, 2'000, 200'000, 50'000);
        // Own seat 2 sets the display positions in these tests: seat 7 stands at (7 - 2) = 5.
        table->myPos = 2;
        for (const auto& [seat, name] : {std::pair{2, "Me"}, std::pair{4, "Bo"}, std::pair{7, "Cy"}}) {
            seatPlayer(seat, name, seat == 2);
        }
        const char* board[] = {"1T", "1J", "1Q", "15", "3K"};
        // The board comes from the links and not from the posted hands, so it has to be filled
        // before a test posts.
        for (int i = 0; i < 5; ++i) links->board[i] = board[i];
        overlay = PreShowDownLayer::create();
        stack->addChild(overlay);
        wait(support::kFrame);
    }

    void TearDown() override {
        // The test's own reference is dropped before the base class takes the table down.
        overlay = nullptr;
        TableLayerTest::TearDown();
    }

    Ref<PreShowDownLayer> overlay;
};

TEST_F(PreShowDownLayerTest, LosersShowFirstWinnersThenAndTheBoardMarksTheWinningCards) {
    post(PreShowDone, kHands);
    EXPECT_TRUE(overlay->isVisible());
    // Display positions: the own seat 0, seat 4 at 2, seat 7 at 5.
    PreShowDownNode& me = *overlay->getNode(0);
    PreShowDownNode& loser = *overlay->getNode(5);
    EXPECT_TRUE(me.isVisible());
    EXPECT_FALSE(overlay->getNode(1)->isVisible());
    EXPECT_EQ(me.getNameLabel()->getString(), "Me");
    // The extra frame carries the clock just past 0.7 seconds, when the loser's cards are face up
    // and the winner's still show their backs.
    wait(0.7f + support::kFrame);
    EXPECT_EQ(loser.getCard(0)->getName(), "2K.png");
    EXPECT_EQ(me.getCard(0)->getName(), "poker_back.png");
    wait(0.3f);
    EXPECT_TRUE(loser.getHandLabel()->isVisible());
    EXPECT_EQ(loser.getHandLabel()->getString(), "一對");
    wait(0.7f);
    // The winner's card in the winning five grows, the other dims.
    EXPECT_EQ(me.getCard(0)->getScaleX(), 1);
    // The own hole cards are 1T and 3K. The winning five hold 1T but not 3K, so card 0 is lifted
    // and card 1 dimmed; board card 4 is 3K as well and dims below for the same reason.
    EXPECT_EQ(me.getCard(1)->getColor(), (Color{180, 180, 180}));
    wait(0.05f);
    EXPECT_EQ(me.getBadge()->getName(), "result_06.png");
    wait(0.3f);
    EXPECT_EQ(overlay->getBoardCard(0)->getScaleX(), 1);
    EXPECT_EQ(overlay->getBoardCard(4)->getColor(), (Color{180, 180, 180}));
    // One of each sound for the whole showdown.
    EXPECT_THAT(soundsPlayed(), ElementsAre("pre_showdown.mp3", "showwincard.mp3", "win_mark.mp3", "flushWin.mp3"));
    // The table is still held while the result is on show; the call comes with the closing.
    EXPECT_THAT(links->calls, IsEmpty());
    wait(2);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_THAT(links->calls, ElementsAre("busydone"));
}

TEST_F(PreShowDownLayerTest, WhileUpItTakesEveryTouchAndTheBackKey) {
    int touches = 0;
    struct Counting : Layer {
        int* count = nullptr;
        // Counts the touch and claims it, so a count of 0 means that the overlay took the touch
        // first.
        bool onTouchBegan(const Touch&) override { return ++*count, true; }
    };
    Ref<Counting> under = make<Counting>();
    under->count = &touches;
    under->enableTouches(Menu::kDefaultPriority);
    stack->addChild(under);
    wait(support::kFrame);
    post(PreShowDone, kHands);
    tap({100, 100});
    runtime::pressKey(Key::Back);
    EXPECT_EQ(touches, 0);
    EXPECT_TRUE(overlay->isVisible());
    // After 4.1 seconds the overlay has closed, and the same tap now reaches the layer beneath.
    wait(4.1f);
    tap({100, 100});
    EXPECT_EQ(touches, 1);
}

TEST_F(PreShowDownLayerTest, AnOverlayThatCannotOpenLetsTheTableGoOnAtOnce) {
    // Without an own seat the overlay does not open, yet it must still report at once, with no
    // wait in between, or the table would stay held.
    table->myPos = -1;
    post(PreShowDone, kHands);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_THAT(links->calls, ElementsAre("busydone"));
}

TEST_F(PreShowDownLayerTest, BadHandsShowTheBoardAloneAndStillClose) {
    // The second text holds a seat off the ring, a negative hand type and a hole of one card,
    // which are dropped, and a loser with two unknown codes, which is kept.
    for (std::string_view text :
         {std::string_view("not json"),
          std::string_view(R"({"winList":[{"pos":12,"ct":1,"hole":"1T1J"},{"pos":3,"ct":-1,"hole":"1T1J"},
                                           {"pos":4,"ct":1,"hole":"1T"}],"lossList":[{"pos":5,"ct":2,"hole":"9Z9Z"}]})")}) {
        // One overlay serves both texts, so the calls of the first must not count for the second.
        links->calls.clear();
        post(PreShowDone, std::string(text));
        EXPECT_TRUE(overlay->isVisible());
        wait(1);
        // Only the loser with codes that name no cards shows, with its cards hidden.
        int shown = 0;
        for (int display = 0; display < PreShowDownLayer::kSeats; ++display) {
            if (overlay->getNode(display)->isVisible()) ++shown;
        }
        EXPECT_EQ(shown, text == "not json" ? 0 : 1) << text;
        // Together with the second above this makes 4.1, enough for the overlay to close even with
        // nobody to show.
        wait(3.1f);
        EXPECT_THAT(links->calls, ElementsAre("busydone")) << text;
    }
}

TEST_F(PreShowDownLayerTest, EveryHostileTextEndsWithTheTableGoingOn) {
    for (const std::string& value : support::hostileValues()) {
        links->calls.clear();
        post(PreShowDone, value);
        // Each value gets the full running time before the check, so that one showdown has ended
        // when the next is posted.
        wait(4.1f);
        EXPECT_THAT(links->calls, ElementsAre("busydone"));
    }
}

}  // namespace
