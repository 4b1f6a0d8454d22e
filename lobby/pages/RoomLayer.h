#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {

class BvNumberLabel;
struct RegionParam;

/// The page that lists the ring-game rooms of one kind, normal or quick, one row per blind level, and puts the player
/// at a table of the level tapped or tells why not.
class RoomLayer : public ColorLayer, public LayerPushProtocol, public TableViewDataSource, public TableViewDelegate {
public:
    static constexpr float kRowHeight = 32;
    /// The title banner and the header bar above the rows.
    static constexpr float kTopHeight = 45;

    static Ref<RoomLayer> create(bool isQuick);

    bool getIsQuick() const { return isQuick_; }
    void setIsQuick(bool quick) { isQuick_ = quick; }

    void popLayer();
    void menuSortBarClick(MenuItem& sender);
    void refreshMoney(bool animated);
    void notifyRefreshStatus();

    int numberOfCellsInTableView(TableView&) override { return rowCount_; }
    Size cellSizeForTable(TableView&) override;
    Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

    void keyBackClicked() override { popLayer(); }

    TableView* getTableView() const { return tableView_; }
    MenuItem* getSortButton(int column) const { return sortButtons_[static_cast<std::size_t>(column - 1)]; }
    Sprite* getSortArrow() const { return sortArrow_; }
    BvNumberLabel* getMoneyLabel() const { return moneyLabel_; }
    Sprite* getChipIcon() const { return chipIcon_; }

    bool init(bool isQuick);
    ~RoomLayer() override;

private:
    void addHeaders(float headerY);
    void joinRoom(const RegionParam& room) const;

    bool isQuick_ = false;
    int rowCount_ = 0;
    Ref<BvNumberLabel> moneyLabel_;
    Ref<Sprite> chipIcon_;
    Ref<Menu> sortMenu_;
    std::array<Ref<MenuItem>, 3> sortButtons_;
    Ref<Sprite> sortArrow_;
    Ref<TableView> tableView_;
};

}  // namespace morvo
