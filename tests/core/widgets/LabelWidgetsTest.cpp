/*
 * Tests three text widgets: a label that shrinks its font to fit a box, a number label that counts
 * to its value over time, and a row of labels in their own colours. Widths for the fitting tests
 * are measured from a plain label, so the expectations follow the font in use. Counting depends on
 * engine time, so those tests advance frames with wait and read the displayed string back. The row
 * tests use pieces of a fixed width, which makes the arithmetic of its layout visible.
 */
#include <cmath>

#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/TmMultipleColorLabel.h"
#include "tests/support/EngineTest.h"

using namespace morvo;

namespace {

class LabelWidgetsTest : public support::EngineTest {};

float naturalWidth(std::string_view text, float size) {
    // Without a box the label's content size is the extent of the text itself.
    return Label::create(text, {.size = size})->getContentSize().width;
}

TEST_F(LabelWidgetsTest, ATooWideTextShrinksInOneStepButNotBelowTheMinimum) {
    const std::string text = "The river card decides it all";
    const float width = naturalWidth(text, 20);
    const Size box{std::round(width * 2 / 3), 30};
    // The font size is scaled by box width over text width, with half a point added to the text,
    // and then truncated. For a text 270 wide and a box of 180 that is 20 * 180 / 270.5 = 13.3, so
    // 13.
    const float expected = std::trunc(20 * box.width / (width + 0.5f));

    Ref<AutoSizeLabel> label = AutoSizeLabel::create(text, kRegularFont, 20, box, HAlign::Left);
    EXPECT_EQ(label->getFontSize(), expected);
    EXPECT_EQ(label->getFittedSize(), box);
    EXPECT_EQ(label->getBox(), box) << "the label keeps its box after the fit";

    // The minimum is set one above the size that would fit, so the fit is given up.
    label->autoSizeToFit(expected + 1);
    EXPECT_EQ(label->getFontSize(), 20) << "a size below the minimum keeps the base size";
    EXPECT_EQ(label->getFittedSize(), box);

    label->setString("Fold");
    EXPECT_EQ(label->getFontSize(), 20) << "every text starts again from the base size";
    // A text that fits reports its own extent, whereas one that was too wide reports the box.
    EXPECT_EQ(label->getFittedSize(), Label::create("Fold", {.size = 20})->getContentSize());
}

TEST_F(LabelWidgetsTest, ATextAsWideAsItsBoxIsNotShrunk) {
    // The formula with its extra half point would give 13 here, so a result of 14 shows that a
    // text no wider than its box skips the calculation.
    const float width = naturalWidth("Check", 14);
    Ref<AutoSizeLabel> label = AutoSizeLabel::create("Check", kRegularFont, 14, {width, 20}, HAlign::Center);
    EXPECT_EQ(label->getFontSize(), 14);
}

TEST_F(LabelWidgetsTest, ALabelWithoutABoxNeverShrinksWhileItsMinimumIsAboveZero) {
    // Scaling to a zero width gives a font size of 0, which is below the minimum, so the base size
    // stays.
    Ref<AutoSizeLabel> label = AutoSizeLabel::create("All in", kRegularFont, 18);
    EXPECT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getFittedSize(), Size{}) << "the text counts as wider than the zero box";
    EXPECT_EQ(label->getAlignment(), HAlign::Center);
}

class NumberLabelTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        label = BvNumberLabel::create("0", kRegularFont, 12);
        scene().addChild(label);
    }

    void TearDown() override {
        // The reference is dropped while the engine is still up, because the base class takes the
        // engine down next.
        label = nullptr;
        EngineTest::TearDown();
    }

    Ref<BvNumberLabel> label;
};

TEST_F(NumberLabelTest, ACountRisesLinearlyForHalfASecondAndEndsExactly) {
    label->setToNumber(500, true);
    std::vector<Money> shown;
    for (int frame = 0; frame < 40; ++frame) {
        wait(support::kFrame);
        // The conversion stops at the first character that is no digit, so this works for numbers
        // shown without separators.
        shown.push_back(std::stoll(label->getString()));
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    // Index 14 is the fifteenth frame, where the count should be near the middle, 250. The indexes
    // here depend on the frame length.
    EXPECT_GT(shown[14], 200);
    EXPECT_LT(shown[14], 300);
    EXPECT_LT(shown[25], 500) << "still counting just before half a second";
    EXPECT_EQ(shown.back(), 500);

    // A new count starts from the value shown, here downwards from 500. The two waits add up to
    // 0.55 seconds, just past the half second a count takes.
    label->setToNumber(100, true);
    wait(0.25f);
    const Money halfway = std::stoll(label->getString());
    EXPECT_LT(halfway, 500);
    EXPECT_GT(halfway, 100);
    wait(0.3f);
    EXPECT_EQ(label->getString(), "100");
}

TEST_F(NumberLabelTest, AnImmediateValueStopsACountAndTheSameValueStartsNone) {
    label->setToNumber(1000, true);
    wait(0.1f);
    label->setToNumber(42, false);
    EXPECT_EQ(label->getString(), "42");
    wait(0.5f);
    EXPECT_EQ(label->getString(), "42") << "the interrupted count does not go on";

    // The text is changed behind the number's back as a marker: a count to 42 would overwrite it.
    label->setString("untouched");
    label->setToNumber(42, true);
    wait(0.1f);
    EXPECT_EQ(label->getString(), "untouched") << "counting to the value shown refreshes nothing";
}

TEST_F(NumberLabelTest, MoneyShowsWithSeparatorsAndASymbol) {
    label->useCurrencyString = true;
    label->setToNumber(1234567, false);
    EXPECT_EQ(label->getString(), "1,234,567");
    label->setToNumber(-1234567, false);
    EXPECT_EQ(label->getString(), "-1,234,567");
    label->setAddMoneySymbol(true);
    label->setToNumber(9750, false);
    EXPECT_EQ(label->getString(), "$9,750");
}

/// A piece of a row whose width is given, whatever its text.
Ref<Label> pieceOfWidth(float width) {
    Ref<Label> piece = Label::create("x", {});
    piece->setBox({width, 10});
    return piece;
}

TEST_F(LabelWidgetsTest, ARowTruncatesItsWidthAfterEachPieceAndCentresOnItsAnchor) {
    Ref<TmMultipleColorLabel> row = TmMultipleColorLabel::create();
    EXPECT_EQ(row->getWidth(), 0);
    EXPECT_EQ(row->getHeight(), 0);

    Ref<Label> first = pieceOfWidth(30.6f);
    Ref<Label> second = pieceOfWidth(40.6f);
    // The width is cut to whole points after each addition: 30.6 becomes 30, and 30 + 40.6 = 70.6
    // becomes 70. Adding first and cutting once would give 71.
    row->addLabel(first, Color{230, 170, 0});
    row->addLabel(second);
    EXPECT_EQ(row->getWidth(), 70);
    EXPECT_EQ(row->getHeight(), 10);
    EXPECT_EQ(first->getColor(), (Color{230, 170, 0}));
    EXPECT_EQ(row->getContentSize(), Size{}) << "the row's extent is its width and height alone";
    // Edge to edge on whole points, centred on the origin: -35 to 30 holds the first.
    EXPECT_EQ(first->getPosition(), (Point{-19, 0}));
    EXPECT_EQ(second->getPosition(), (Point{17, 0}));

    // Going from a centred to a left anchor shifts the pieces by half the width of 70, so -19
    // becomes 16.
    row->setAnchorPoint(anchor::Left);
    EXPECT_EQ(first->getPosition(), (Point{16, 0})) << "the left edge moves onto the origin";

    row->modifyLabel(pieceOfWidth(5), 2);
    EXPECT_EQ(row->getLabels().size(), 2u) << "an index past the end changes nothing";
    row->modifyLabel(pieceOfWidth(10), 0);
    // The replaced piece leaves the row and the sum is made afresh: 10, then 10 + 40.6 = 50.6, cut
    // to 50.
    EXPECT_EQ(row->getWidth(), 50);
    EXPECT_FALSE(first->getParent());
}

}  // namespace
