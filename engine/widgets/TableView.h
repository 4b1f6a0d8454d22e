#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// A row of a table view. A cell that scrolls out of sight is kept for reuse by `TableView::dequeueCell`.
class TableViewCell : public Node {
public:
    static Ref<TableViewCell> create() { return make<TableViewCell>(); }

    /// The row that it shows; -1 while it waits for reuse.
    int getIndex() const { return index_; }

private:
    friend class TableView;

    int index_ = -1;
};

/// Tells a table view what to show.
class TableViewDataSource {
public:
    virtual int numberOfCellsInTableView(TableView& table) = 0;

    /// A cell for the row, new or from `dequeueCell`.
    virtual Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) = 0;

    /// The size of every row, unless `tableCellSizeForIndex` says otherwise.
    virtual Size cellSizeForTable(TableView&) { return {}; }
    virtual Size tableCellSizeForIndex(TableView& table, int) { return cellSizeForTable(table); }
    virtual ~TableViewDataSource() = default;
};

/// Hears what happens to the rows, besides how the table scrolls. Each call has an empty default.
class TableViewDelegate : public ScrollViewDelegate {
public:
    /// A finger has come down on the cell, or left it again by scrolling or lifting.
    virtual void tableCellHighlight(TableView&, TableViewCell&) {}
    virtual void tableCellUnhighlight(TableView&, TableViewCell&) {}

    /// A tap on the cell that did not scroll.
    virtual void tableCellTouched(TableView&, TableViewCell&) {}
};

/// A vertical list of rows, the first at the top, each as high as the data source says. Only the rows in sight have
/// cells; the others' are reused.
class TableView : public ScrollView {
public:
    /// The data source and the delegate must outlive the table, or be cleared first.
    static Ref<TableView> create(TableViewDataSource& source, Size viewSize, TableViewDelegate* delegate = nullptr);

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    void setDelegate(TableViewDelegate* delegate);

    /// Asks the data source again for everything; the rows at the top of the view stay there where they can.
    void reloadData();

    /// A cell that waits for reuse, if one is a `T`.
    template <std::derived_from<TableViewCell> T = TableViewCell>
    Ref<T> dequeueCell() {
        for (auto cell = reusable_.begin(); cell != reusable_.end(); ++cell) {
            if (Ref<T> found = dynamic_cast<T*>(cell->get())) {
                reusable_.erase(cell);
                return found;
            }
        }
        return nullptr;
    }

    /// The cell of a row in sight, or null.
    TableViewCell* cellAtIndex(int index) const;

    int getCellCount() const { return static_cast<int>(rowTops_.size()) - 1; }

    /// The row under a world point, or -1.
    int indexAt(Point world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    TableView();

protected:
    void didScroll() override;

private:
    float rowTop(int index) const { return rowTops_[static_cast<std::size_t>(index)]; }
    void measureRows();
    void showRowsInSight();
    bool addRows(int first, int last);
    void recycle(TableViewCell& cell);
    void place(TableViewCell& cell) const;
    void unhighlight();

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    /// The distance of each row's top from the table's top, and the table's height last.
    std::vector<float> rowTops_{0};
    /// Cells in sight, by rising index.
    std::vector<Ref<TableViewCell>> shown_;
    std::vector<Ref<TableViewCell>> reusable_;
    Ref<TableViewCell> touched_;
};

}  // namespace engine
