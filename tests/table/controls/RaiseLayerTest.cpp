/*
 * Drives the raise panel through touches on the real control bar and checks the amount it holds,
 * the label it shows and the line it sends to the host. Most tests start with openOn, which gives
 * the bar a turn's figures and opens the panel with the raise button. Steps, slider or all-in then
 * change the amount, and a tap on the same spot confirms it, because the panel's OK lies over the
 * raise button. The rest cover how the panel closes and how it treats a second finger.
 */
#include <gmock/gmock.h>

#include "core/toolbox/Screen.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/controls/RaiseLayer.h"
#include "tests/table/controls/ControlsFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class RaiseLayerTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        showBar();
        // The bar owns the panel, so this pointer is good only while the bar lives.
        panel = bar->getRaiseLayer();
    }

    /// Opens the panel from the bar's raise button, on a turn with those figures.
    void openOn(Money myMoney, Money minRaise, Money followMoney, Money tableMoney) {
        bar->setRaiseInfo(myMoney, minRaise, followMoney, tableMoney);
        tap(barButton(2));
        ASSERT_TRUE(panel->isVisible());
        // Forgets the lines sent so far, so that a test which opens the panel twice sees only what
        // the second round sends.
        host.clear();
    }

    // The button places below are offsets from this point, so they have to move together with the
    // panel's layout.
    static Point stepPanel() { return {CodeUtility::nScreen_Bonus_Width + 304, 95}; }
    static Point allInButton() { return stepPanel() + Point{-4, 40}; }
    static Point stepButton(int index) {
        // From top to bottom: the largest step, the middle one and the smallest. The all-in button
        // sits above them.
        const Point offsets[] = {{-4, 14}, {-4, -13}, {-4, -39}};
        return stepPanel() + offsets[index];
    }
    /// Where the slider's thumb stands at a value.
    Point sliderAt(float value) const {
        const Slider& slider = *findSlider(*panel);
        // The slider is vertical with its minimum at the bottom. On a range from 0 to 1, the value
        // 0.5 lies at half the height.
        const float fraction =
            (value - slider.getMinimumValue()) / (slider.getMaximumValue() - slider.getMinimumValue());
        return slider.convertToWorldSpace(
            {slider.getContentSize().width / 2, slider.getContentSize().height * fraction});
    }

    /// The panel's amount label.
    std::string amountText() const {
        for (const std::string& text : shownTexts(*panel)) {
            // Captions and step labels are ruled out by their text, so whatever is left is the
            // amount. A new caption on the panel would have to be excluded here too.
            if (text != "All in" && text != "OK" && text.front() != '+') return text;
        }
        return {};
    }

    RaiseLayer* panel = nullptr;

private:
    static const Slider* findSlider(const Node& node) {
        // Searches depth first and gives the first slider found. sliderAt dereferences the result,
        // so the panel must contain one.
        if (const auto* slider = dynamic_cast<const Slider*>(&node)) return slider;
        for (const Ref<Node>& child : node.getChildren()) {
            if (const Slider* slider = findSlider(*child)) return slider;
        }
        return nullptr;
    }
};

TEST_F(RaiseLayerTest, OpensAtTheMinimumWithStepsSizedByTheStack) {
    controls_test::StandInTable table;
    openOn(123'456, 2'000, 0, 0);
    EXPECT_EQ(panel->getAmount(), 2'000);
    EXPECT_THAT(shownTexts(*panel), UnorderedElementsAre("All in", "+10K", "+1K", "+100", "2K", "OK"));
}

TEST_F(RaiseLayerTest, StepsAddUpAndStopAtTheStack) {
    controls_test::StandInTable table;
    openOn(5'000, 400, 0, 0);
    tap(stepButton(0));
    tap(stepButton(1));
    tap(stepButton(2));
    // 400 + 100 + 10 + 1 = 511: steps are added exactly, without the rounding that a drag gets.
    EXPECT_EQ(panel->getAmount(), 511);
    // Fifty steps of 100 would lead to 5,511, so the amount has to stop at the stack of 5,000.
    for (int i = 0; i < 50; ++i) tap(stepButton(0));
    EXPECT_EQ(panel->getAmount(), 5'000);
    tap(barButton(2));
    EXPECT_THAT(host.sentLines(), ElementsAre("allin"));
}

TEST_F(RaiseLayerTest, WithTheMinimumAtTheStackEveryStepIsAllIn) {
    controls_test::StandInTable table;
    // Nothing to call and a minimum above the stack: the whole range is the stack.
    openOn(300, 400, 0, 0);
    // The minimum of 400 is lowered to the stack of 300, which leaves no room for a step.
    EXPECT_EQ(panel->getAmount(), 300);
    tap(stepButton(2));
    EXPECT_EQ(panel->getAmount(), 300);
    EXPECT_EQ(amountText(), "300");
}

TEST_F(RaiseLayerTest, OkRaisesBelowTheStackAndGoesAllInAtIt) {
    openOn(5'000, 400, 0, 0);
    tap(stepButton(0));
    tap(barButton(2));
    // One step above the minimum, 400 + 100, is still below the stack, so the amount goes out as a
    // raise.
    EXPECT_THAT(host.sentLines(), ElementsAre("raise 500"));
    EXPECT_EQ(bar->getMenuC(), MenuTags::TurnCheck);
    EXPECT_FALSE(panel->isVisible());

    // All in: the bar has nothing more to do in this hand.
    openOn(5'000, 400, 0, 0);
    tap(allInButton());
    EXPECT_EQ(panel->getAmount(), 5'000);
    tap(barButton(2));
    EXPECT_THAT(host.sentLines(), ElementsAre("allin"));
    EXPECT_EQ(bar->getMenuC(), MenuTags::Idle);
}

TEST_F(RaiseLayerTest, AnAllInWhileChoosingASeatKeepsTheSeatText) {
    openOn(5'000, 400, 0, 0);
    bar->menuSetting(MenuTags::ChooseSeat);
    // The change of state closed the panel, and the seat text has no raise button to tap. The
    // panel is therefore opened and confirmed by direct calls.
    panel->openRaiseLayer();
    panel->raiseBtnDownAllin();
    panel->raiseOkTouched();
    EXPECT_THAT(host.sentLines(), ElementsAre("allin"));
    EXPECT_EQ(bar->getMenuC(), MenuTags::ChooseSeat);
}

TEST_F(RaiseLayerTest, ADraggedAmountIsRoundedButNeverBelowTheMinimum) {
    openOn(1'340, 1'240, 0, 0);
    // Five hundredths of the range from 1,240 to 1,340 is 5, hence 1,245 before rounding.
    drag(sliderAt(0), sliderAt(0.05f));
    // 1,245 rounds to 1,200, under the minimum that the server takes.
    EXPECT_EQ(panel->getAmount(), 1'240);
    tap(barButton(2));
    EXPECT_THAT(host.sentLines(), ElementsAre("raise 1240"));

    openOn(100'000, 2'000, 0, 0);
    drag(sliderAt(0), sliderAt(0.5f));
    // Half of the range is 2,000 + 49,000 = 51,000. Two leading digits are kept, so a five-digit
    // amount is a multiple of 1,000. The bounds are wide because a drag need not land exactly on
    // the middle.
    EXPECT_EQ(panel->getAmount() % 1'000, 0);
    EXPECT_GT(panel->getAmount(), 40'000);
    EXPECT_LT(panel->getAmount(), 60'000);
}

TEST_F(RaiseLayerTest, LabelShowsTheChipsStillToAdd) {
    controls_test::StandInTable table;
    table.ownBet = 1'000;
    // A bet to call: the range grows by the bet in front, and the label leaves it out.
    openOn(5'000, 3'000, 1'000, 1'000);
    // The range ends at 5,000 + 1,000 = 6,000. The label subtracts the 1,000 already in front:
    // 3,000 shows as 2K at the minimum, and 6,000 as 5K at the top.
    EXPECT_EQ(panel->getMyMoney(), 6'000);
    EXPECT_EQ(amountText(), "2K");
    tap(allInButton());
    EXPECT_EQ(amountText(), "5K");
}

TEST_F(RaiseLayerTest, ATouchElsewhereClosesThePanelAndReachesTheTable) {
    openOn(5'000, 400, 0, 0);
    bool tableTouched = false;
    struct Felt : Layer {
        bool* touched = nullptr;
        // Claims the touch and records that it came through the panel.
        bool onTouchBegan(const Touch&) override { return *touched = true; }
    };
    Ref<Felt> felt = make<Felt>();
    felt->touched = &tableTouched;
    felt->enableTouches(0, true);
    scene().addChild(felt);
    wait(support::kFrame);
    tap({200, 150});
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(tableTouched);
    // Closing this way abandons the raise: nothing is sent.
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

TEST_F(RaiseLayerTest, ASecondFingerIsSwallowed) {
    openOn(5'000, 400, 0, 0);
    // Finger 1 stays down on the large step while another finger taps the middle one. Only the
    // first counts: 400 + 100 = 500, where 510 would mean that both did.
    touch(TouchPhase::Began, stepButton(0), 1);
    tap(stepButton(1));
    touch(TouchPhase::Ended, stepButton(0), 1);
    EXPECT_EQ(panel->getAmount(), 500);
}

TEST_F(RaiseLayerTest, ATableDialogClosesIt) {
    openOn(5'000, 400, 0, 0);
    post(CloseGameDialog);
    EXPECT_FALSE(panel->isVisible());
    // The raise button must be usable again after the panel was closed from outside.
    tap(barButton(2));
    EXPECT_TRUE(panel->isVisible());
}

}  // namespace
