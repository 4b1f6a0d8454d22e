#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// A row of the phrase list: the phrase over a divider.
class WordsCell : public TableViewCell {
public:
    static Ref<WordsCell> create();
    bool init();

    void refreshCell(std::string_view text);
    /// Grey while a finger is down on the row, black otherwise.
    void setIsHighted(bool highlighted);

    Label* getLabel() const { return label_; }

private:
    Ref<Label> label_;
};

/// The phrase tab of the picker: the ten fixed phrases; a tapped one is said at the table.
class WordsScrollLayer : public Creatable<WordsScrollLayer, Layer>,
                         public TableViewDataSource,
                         public TableViewDelegate {
public:
    /// The phrases' keys in the string table, in their order.
    static const std::vector<std::string_view>& phraseKeys();

    bool init();

    int numberOfCellsInTableView(TableView& table) override;
    Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    Size cellSizeForTable(TableView& table) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    const std::vector<std::string>& getWords() const { return words_; }
    TableView* getTableView() const { return tableView_; }

private:
    std::vector<std::string> words_;
    Ref<TableView> tableView_;
};

}  // namespace morvo
