/*
 * Opens the pay charts of both slot machines over the slot fixture's stack and checks when a touch
 * closes them and whether the prize table is consistent. Touch points are fractions of the panel's
 * size, so the same ones serve both charts. A second fixture draws each chart on several screens
 * and checks nothing by itself.
 */
#include "casino/slots/SlotRateLayer.h"
#include "core/data/DataModal.h"
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/Screen.h"
#include "tests/casino/slots/SlotFixture.h"
#include "tests/support/ScreenShotTest.h"
#include "tests/support/ShownTexts.h"

using namespace morvo;

namespace {

class SlotRateLayerTest : public slot_test::SlotTest {
protected:
    template <class Chart>
    Chart& show() {
        // The local reference keeps the chart's own type for the caller, while the member holds it
        // as the common base. Showing another chart replaces the one held before.
        Ref<Chart> made = Chart::create();
        chart = made;
        stack->addChild(chart, visibleOrigin(), 10);
        return *made;
    }

    void TearDown() override {
        chart = nullptr;
        SlotTest::TearDown();
    }

    bool isOpen() const { return chart->getParent() != nullptr; }
    Point onPanel(Point fraction) const {
        const Node& panel = *chart->getPanel();
        // Fractions from 0 to 1 lie on the panel; 1.2 or 1.5 upwards is above its top edge.
        return panel.convertToWorldSpace(
            {panel.getContentSize().width * fraction.x, panel.getContentSize().height * fraction.y});
    }

    Ref<SlotRateLayer> chart;
};

TEST_F(SlotRateLayerTest, ATapInsideKeepsTheChartAndOneThatBeginsAndEndsOutsideClosesIt) {
    for (const bool second : {false, true}) {
        if (second) {
            show<SlotRateLayer_B>();
        } else {
            show<SlotRateLayer_A>();
        }
        tap(onPanel({0.3f, 0.5f}));
        EXPECT_TRUE(isOpen()) << second;
        // Only the end of this touch is outside, and that must not close the chart.
        touch(TouchPhase::Began, onPanel({0.5f, 0.5f}));
        touch(TouchPhase::Ended, onPanel({0.5f, 1.5f}));
        EXPECT_TRUE(isOpen()) << "it began inside";
        tap(onPanel({0.5f, 1.2f}));
        EXPECT_FALSE(isOpen()) << second;
    }
    show<SlotRateLayer_A>();
    chart->keyBackClicked();
    EXPECT_FALSE(isOpen());
}

TEST_F(SlotRateLayerTest, EachMachinesPrizesGrowWithTheBetsAndTheTopRowPaysTheJackpot) {
    const auto texts = SlotRateLayer::prizeTexts();
    ASSERT_EQ(texts.size(), 51u);
    // The table is flat, column after column: 7 rows for the first machine from index 0, then 10
    // rows for the second from index 21, with three columns each, so 21 + 30 = 51 texts. Row 2 of
    // the first machine has its prizes at 2, 9 and 16 for one, two and three bets.
    for (const auto& [first, rows] : {std::pair<std::size_t, std::size_t>{0, 7}, {21, 10}}) {
        for (std::size_t row = 0; row < rows; ++row) {
            const int one = std::stoi(std::string(texts[first + row]));
            EXPECT_EQ(std::stoi(std::string(texts[first + rows + row])), 2 * one) << first << " " << row;
            // Three bets on the top row win the jackpot, which has no fixed number. Its text is
            // empty, and std::stoi would throw on it.
            if (row == 0) {
                EXPECT_TRUE(texts[first + 2 * rows].empty());
            } else {
                EXPECT_EQ(std::stoi(std::string(texts[first + 2 * rows + row])), 3 * one) << first << " " << row;
            }
        }
    }
    show<SlotRateLayer_B>();
    EXPECT_TRUE(support::shownLabel(*chart, "任意一個"));
    EXPECT_TRUE(support::shownLabel(*chart, "450"));
}

/// Both charts over the first machine's page, for a person to look at.
class SlotRateShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        PageShotTest::SetUp();
        // This fixture does not derive from SlotTest, which loads the sheet for the tests above,
        // so it is loaded here before the stack opens.
        SpriteSheet::keepLoaded("slot/slot.plist");
        openStack();
    }
};

TEST_P(SlotRateShotTest, BothPayCharts) {
    Ref<Layer> first = SlotRateLayer_A::create();
    stack->addChild(first, visibleOrigin());
    shoot("slot-rate-fortune");
    // Removed first, so that it cannot show beneath the second chart.
    first->removeFromParent();
    stack->addChild(SlotRateLayer_B::create(), visibleOrigin());
    shoot("slot-rate-horse");
}

INSTANTIATE_TEST_SUITE_P(Screens, SlotRateShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
