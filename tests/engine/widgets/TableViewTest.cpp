/*
 * Drives a TableView of unevenly high rows through the engine's own frames and touches. Rows
 * serves as both data source and delegate: the table asks it for counts, sizes and cells, and
 * reports highlights, taps and scroll ends to it, which it logs as short strings. The tests then
 * compare three views of the same table: which indices have a cell, where those cells lie on the
 * screen, and what was logged. Changing rows.count has no effect on the table until reloadData is
 * called.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using engine::TouchPhase;

namespace {

constexpr Point kTableAt{100, 50};
constexpr Size kTableSize{200, 100};

/// Rows 20, 30 and 40 points high in turn: the first four reach 110 points down.
float rowHeight(int index) {
    // Any three neighbouring rows add up to 90 points, so positions can be worked out by hand: 30
    // rows are 900 high, and row 3 starts 90 below the top.
    return 20.0f + 10.0f * static_cast<float>(index % 3);
}

struct Row : TableViewCell {
    static Ref<Row> create() { return make<Row>(); }
    // Index that the cell was last filled for; -1 until the data source hands it out.
    int shows = -1;
};

struct Rows final : TableViewDataSource, TableViewDelegate {
    int numberOfCellsInTableView(TableView&) override { return count; }
    Size tableCellSizeForIndex(TableView&, int index) override { return {kTableSize.width, rowHeight(index)}; }

    Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override {
        // Gives null when no spare cell is waiting, and only then is a new one made and counted.
        Ref<Row> row = table.dequeueCell<Row>();
        if (!row) {
            row = Row::create();
            ++made;
        }
        // A reused cell still carries its former index, so this is set on each request.
        row->shows = index;
        return row;
    }

    void tableCellHighlight(TableView&, TableViewCell& cell) override { events.push_back("+" + name(cell)); }
    void tableCellUnhighlight(TableView&, TableViewCell& cell) override { events.push_back("-" + name(cell)); }
    void tableCellTouched(TableView&, TableViewCell& cell) override { events.push_back("tap " + name(cell)); }
    void scrollViewDidEndScroll(ScrollView&) override { events.emplace_back("end"); }

    static std::string name(const TableViewCell& cell) { return std::to_string(cell.getIndex()); }

    int count = 30;
    int made = 0;
    std::vector<std::string> events;
};

class TableViewTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        table = scene().addChild(TableView::create(rows, kTableSize, &rows), kTableAt);
    }

    std::vector<int> shownRows() const {
        std::vector<int> shown;
        for (int index = 0; index < table->getCellCount(); ++index) {
            // Rows out of sight have no cell, and cellAtIndex gives null for them.
            if (table->cellAtIndex(index)) shown.push_back(index);
        }
        return shown;
    }

    /// Where the row's top edge is on the screen.
    float worldTopOf(int index) const {
        const TableViewCell* cell = table->cellAtIndex(index);
        // The y axis points up, so a cell's top edge is at its full height in its own space. The
        // row must have a cell.
        return cell->convertToWorldSpace({0, rowHeight(index)}).y;
    }

    /// A point on the screen inside a row that is in sight.
    Point pointOn(int index) const { return {150, worldTopOf(index) - rowHeight(index) / 2}; }

    Rows rows;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, ShowsTheFirstRowAtTheTopAndOnlyTheRowsInSight) {
    const float viewTop = kTableAt.y + kTableSize.height;
    EXPECT_THAT(shownRows(), testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(worldTopOf(0), viewTop);
    EXPECT_EQ(worldTopOf(1), viewTop - 20);
    EXPECT_EQ(worldTopOf(3), viewTop - 90);
    EXPECT_EQ(rows.made, 4);
    EXPECT_EQ(table->getContainerSize().height, 900);
}

TEST_F(TableViewTest, ReusesTheCellsThatScrollOutOfSight) {
    // The offset is 100 - 900 = -800 at the top of the list and 0 at its end. Steps of 8 are
    // smaller than the lowest row, so no row is jumped over.
    for (float offset = -800; offset <= 0; offset += 8) {
        table->setContentOffset({0, offset});
        for (int index : shownRows()) {
            const Row* row = dynamic_cast<Row*>(table->cellAtIndex(index));
            ASSERT_EQ(row->shows, index);
            ASSERT_EQ(row->getParent(), table->getContainer());
        }
    }
    EXPECT_THAT(shownRows(), testing::ElementsAre(26, 27, 28, 29));
    // At most five rows can touch the 100-point window, three whole ones of 90 points together and
    // a part at either end; the bound leaves room for two spare cells.
    EXPECT_LE(rows.made, 7);
    EXPECT_EQ(table->getContainer()->getChildren().size(), 4u);
}

TEST_F(TableViewTest, ATapHighlightsAndTouchesItsRow) {
    tap(pointOn(2));
    // The tap is reported after the highlight has gone, and the scroll view reports its end even
    // though nothing moved.
    EXPECT_THAT(rows.events, testing::ElementsAre("+2", "-2", "tap 2", "end"));

    // A drag that starts on a row takes its highlight away and touches nothing.
    rows.events.clear();
    touch(TouchPhase::Began, pointOn(1));
    touch(TouchPhase::Moved, pointOn(1) + Point{0, 30});
    touch(TouchPhase::Ended, pointOn(1) + Point{0, 30});
    wait(2);
    EXPECT_THAT(rows.events, testing::ElementsAre("+1", "-1", "end"));

    // Beneath the last row of a short list is nothing to touch.
    rows.events.clear();
    rows.count = 2;
    table->reloadData();
    tap({150, kTableAt.y + 10});
    EXPECT_THAT(rows.events, testing::ElementsAre("end"));
}

TEST_F(TableViewTest, AReloadKeepsTheRowsAtTheTopWhereTheyCan) {
    table->setContentOffset({0, -500});
    const std::vector<int> before = shownRows();
    // With 30 rows, offset -500 puts the window 300 points below the list's top, showing rows 10
    // to 13. Row 11 starts at 320, so its top is 20 points under the window's.
    const float top = worldTopOf(before[1]);

    rows.count = 40;
    // Offsets count from the list's lower end: 40 rows are 1190 high, so the same rows stay put
    // only if the offset goes from -500 to -790.
    table->reloadData();
    EXPECT_EQ(shownRows(), before);
    EXPECT_EQ(worldTopOf(before[1]), top);

    // A list too short for the old place shows its end; an empty one shows nothing.
    rows.count = 10;
    table->reloadData();
    EXPECT_THAT(shownRows(), testing::ElementsAre(6, 7, 8, 9));
    EXPECT_EQ(table->getContentOffset(), table->getMaxContainerOffset());
    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->getContainer()->getChildren().empty());
    tap({150, 120});
    // The log was not cleared in this test, so the single entry also shows that the offset change
    // and the reloads reported no scroll end.
    EXPECT_THAT(rows.events, testing::ElementsAre("end"));
}

}  // namespace
