#pragma once

#include "core/Prelude.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {

class AutoSizeLabel;

/// The host asks an open title chooser to close.
inline constexpr Notification<> SettingLayerClose{"notifySettingLayerClose"};

/// One title in the chooser.
class TitleCell : public TableViewCell {
public:
    static Ref<TitleCell> create();
    bool init();

    /// Shows the title of that index of the player's list.
    void refreshCell(int index);
    void setIsHighted(bool highlighted);

    const std::string& getTitle() const;

private:
    Ref<Node> container_;
    Ref<AutoSizeLabel> label_;
};

/// The title chooser of the profile form: the titles that the player owns, one a row; a tap wears one.
class ChangeTitleLayer : public Creatable<ChangeTitleLayer, ModalDialog>,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    static constexpr Size kCellSize{220, 30};
    /// From four titles on the list is this high, and scrolls.
    static constexpr float kLongestList = 130;

    bool init();

    /// The list's height for a number of titles.
    static float listHeight(int titles);

    void closeLayer();
    void notifyLayerClose() { closeLayer(); }

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView&) override { return kCellSize; }
    Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    TableView* getTableView() const { return table_; }

private:
    Ref<TableView> table_;
    int titles_ = 0;
};

}  // namespace morvo
