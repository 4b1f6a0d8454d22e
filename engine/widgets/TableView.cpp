/*
 * Shows a long list with cells for the visible rows only. measureRows turns the data source's
 * heights into running sums in rowTops_, and binary searches on them tell which rows the window
 * meets and which row lies under a finger. Each scroll goes through didScroll to showRowsInSight,
 * which moves cells that left the window to reusable_ before addRows asks the source for new ones.
 * touched_ holds the highlighted cell until a scroll, a lift, a cancel or its recycling clears it.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

TableView::TableView() {
    setDirection(ScrollDirection::Vertical);
}

Ref<TableView> TableView::create(TableViewDataSource& source, Size viewSize, TableViewDelegate* delegate) {
    Ref<TableView> table = make<TableView>();
    table->setViewSize(viewSize);
    table->setDataSource(&source);
    table->setDelegate(delegate);
    table->reloadData();
    return table;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    delegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::reloadData() {
    unhighlight();
    while (!shown_.empty()) recycle(*shown_.back());

    // How far the view's top edge is below the table's top, which a new list keeps.
    const float viewHeight = getViewSize().height;
    // With a table 1000 high, a view 300 high and an offset of -500, the view's top is 200 below
    // the table's. A new height of 1200 then gives the offset 200 - 1200 + 300 = -700.
    const float belowTop = std::max(0.0f, rowTops_.back() + getContentOffset().y - viewHeight);
    measureRows();
    setContainerSize({getViewSize().width, rowTops_.back()});
    const float offsetY =
        std::clamp(belowTop - rowTops_.back() + viewHeight, getMinContainerOffset().y, getMaxContainerOffset().y);
    moveContent({getContentOffset().x, offsetY});
    showRowsInSight();
}

// Heights of 40, 60 and 50 give 0, 40, 100, 150: one entry more than rows, so back() exists even
// without a source. Negative heights count as 0, which keeps the sums sorted for the searches.
void TableView::measureRows() {
    const int count = source_ ? std::max(0, source_->numberOfCellsInTableView(*this)) : 0;
    rowTops_.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int index = 0; index < count; ++index) {
        const float height = std::max(0.0f, source_->tableCellSizeForIndex(*this, index).height);
        rowTops_[static_cast<std::size_t>(index) + 1] = rowTop(index) + height;
    }
}

void TableView::showRowsInSight() {
    const float viewTop = rowTops_.back() + getContentOffset().y - getViewSize().height;
    const float viewBottom = viewTop + getViewSize().height;
    // The first row that ends below the view's top, and the last that starts above its bottom.
    const int first = static_cast<int>(std::ranges::upper_bound(rowTops_.begin() + 1, rowTops_.end(), viewTop) -
                                       (rowTops_.begin() + 1));
    // With row tops 0, 40, 100 and a height of 150, a view from 50 to 110 shows rows 1 to 2. An
    // empty table gives 0 to -1, so nothing is added.
    const int last = static_cast<int>(std::ranges::lower_bound(rowTops_.begin(), rowTops_.end() - 1, viewBottom) -
                                      rowTops_.begin()) -
                     1;

    // Gathered first, because recycle itself erases from shown_ and must not do so during
    // erase_if.
    std::vector<Ref<TableViewCell>> gone;
    std::erase_if(shown_, [&](const Ref<TableViewCell>& cell) {
        const bool out = cell->index_ < first || cell->index_ > last;
        if (out) gone.push_back(cell);
        return out;
    });
    for (const Ref<TableViewCell>& cell : gone) recycle(*cell);

    const bool added = addRows(first, last);
    if (added) std::ranges::sort(shown_, {}, [](const Ref<TableViewCell>& cell) { return cell->index_; });
}

bool TableView::addRows(int first, int last) {
    bool added = false;
    for (int index = std::max(first, 0); index <= last && source_; ++index) {
        if (cellAtIndex(index)) continue;
        Ref<TableViewCell> cell = source_->tableCellAtIndex(*this, index);
        if (!cell) {
            logWarning("a table view got no cell for row {}", index);
            continue;
        }
        cell->index_ = index;
        place(*cell);
        getContainer()->addChild(cell);
        shown_.push_back(std::move(cell));
        added = true;
    }
    return added;
}

void TableView::recycle(TableViewCell& cell) {
    // Done while the cell still has its index, which the delegate may ask for.
    if (touched_ == &cell) unhighlight();
    const Ref<TableViewCell> kept = &cell;
    std::erase(shown_, kept);
    cell.removeFromParent();
    cell.index_ = -1;
    reusable_.push_back(kept);
}

void TableView::place(TableViewCell& cell) const {
    // Here y grows upward, so a row's lower edge is the table's height less the next row's top:
    // with heights 40, 60 and 50, row 1 stands at 150 - 100 = 50.
    cell.setPosition({0, rowTops_.back() - rowTop(cell.index_ + 1)});
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = std::ranges::find(shown_, index, [](const Ref<TableViewCell>& cell) { return cell->index_; });
    return found != shown_.end() ? found->get() : nullptr;
}

int TableView::indexAt(Point world) const {
    if (!containsWorldPoint(world)) return -1;
    const float belowTop = rowTops_.back() - getContainer()->convertToNodeSpace(world).y;
    if (belowTop < 0 || belowTop > rowTops_.back()) return -1;
    const int index = static_cast<int>(std::ranges::upper_bound(rowTops_, belowTop) - rowTops_.begin()) - 1;
    // On the table's very bottom the search gives the row count, which is brought back to the last
    // row; an empty table gives -1.
    return std::min(index, getCellCount() - 1);
}

void TableView::unhighlight() {
    // touched_ is emptied before the call, so a delegate that reloads the table does not hear of
    // the cell twice.
    if (const Ref<TableViewCell> cell = std::exchange(touched_, nullptr); cell && delegate_) {
        delegate_->tableCellUnhighlight(*this, *cell);
    }
}

void TableView::didScroll() {
    showRowsInSight();
    ScrollView::didScroll();
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    if (TableViewCell* cell = cellAtIndex(indexAt(touch.location))) {
        touched_ = cell;
        if (delegate_) delegate_->tableCellHighlight(*this, *cell);
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    if (isTouchMoved()) unhighlight();
}

void TableView::onTouchEnded(const Touch& touch) {
    // The delegate may reload the table or remove it.
    const Ref<TableView> self = this;
    const Ref<TableViewCell> cell = touched_;
    unhighlight();
    // The cell is looked up again after unhighlight, as the delegate may have reloaded the table
    // by then.
    if (cell && !isTouchMoved() && cellAtIndex(indexAt(touch.location)) == cell && delegate_) {
        delegate_->tableCellTouched(*this, *cell);
    }
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(const Touch& touch) {
    unhighlight();
    ScrollView::onTouchCancelled(touch);
}

}  // namespace engine
