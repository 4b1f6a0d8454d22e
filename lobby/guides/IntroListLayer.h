#pragma once

#include <span>
#include <string_view>

#include "core/Prelude.h"
#include "lobby/guides/RuleIntroLayer.h"

namespace morvo {

/// A row of a guide list: a group's header, or a guide that the row opens.
struct IntroRow {
    std::string_view text;
    /// Empty for a header.
    std::optional<RulePage> opens;
};

/// One row of a guide list, shown as a header or as a guide with its arrow.
class IntroListCell : public TableViewCell {
public:
    static constexpr float kHeaderHeight = 30;
    static constexpr float kRowHeight = 54;

    static Ref<IntroListCell> create();
    bool init();

    void refreshCell(const IntroRow& row);
    /// Grey while a finger is down on the row.
    void setIsHighted(bool highlighted);

    Node* getHeader() const { return header_; }
    Node* getRow() const { return row_; }
    Label* getRowLabel() const { return rowLabel_; }

private:
    Ref<Node> header_;
    Ref<Node> row_;
    Ref<Label> headerLabel_;
    Ref<Label> rowLabel_;
};

/// A list of guides under their group headers, on light plates; a tapped row pushes its guide page.
class IntroListLayer : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    ~IntroListLayer() override;

    int numberOfCellsInTableView(TableView&) override { return static_cast<int>(rows_.size()); }
    Size tableCellSizeForIndex(TableView& table, int index) override;
    Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    TableView* getTableView() const { return tableView_; }

protected:
    /// Lists the rows over plates laid in groups of the given sizes, from the bottom of the list up.
    void buildList(std::span<const IntroRow> rows, std::span<const int> plateGroups);

private:
    std::span<const IntroRow> rows_;
    Ref<TableView> tableView_;
};

}  // namespace morvo
