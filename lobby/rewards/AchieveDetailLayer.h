#pragma once

#include <cstdint>
#include <string_view>

#include "core/Prelude.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {

/// The achievements page should ask for its tabs' counts again.
inline constexpr Notification<> RequestAchieveNumber{"NotifyRequestAchieveNumber"};

inline std::string_view achieveText(std::string_view key) {
    return localized(key, Table::Achievements);
}

class AchieveParam;
class TmControlButton;

/// One row of an achievements tab: the icon, the title, the rewards, the description and the claim button, which
/// shows the progress, the claim or the outcome.
class AchieveDetailCell : public TableViewCell {
public:
    static constexpr float kHeight = 68;
    static constexpr Size kButtonSize{80, 40};

    static Ref<AchieveDetailCell> create();
    bool init();

    void refreshCell(AchieveParam* record);
    void controlGetRewardClick();

    AchieveParam* getRecord() const { return record_; }
    TmControlButton* getClaimButton() const { return claimButton_; }
    Sprite* getIcon() const { return icon_; }
    Node* getRewardLine() const { return rewardLine_; }

private:
    void fillRewardLine(const AchieveParam& record);
    void fillClaimButton(const AchieveParam& record);

    Ref<AchieveParam> record_;
    Ref<Sprite> icon_;
    Ref<Label> titleLabel_;
    Ref<Node> rewardLine_;
    Ref<Label> infoLabel_;
    Ref<TmControlButton> claimButton_;
};

/// One tab of the achievements page: a table of the type's achievements, fetched when the tab is made.
class AchieveDetailLayer : public Layer, public TableViewDataSource, public TableViewDelegate {
public:
    static Ref<AchieveDetailLayer> create(std::uint8_t type);
    bool init(std::uint8_t type);
    ~AchieveDetailLayer() override;

    void reloadTable();
    void notifyFetchAchieveDone();
    void getAchieveImageDone();

    int numberOfCellsInTableView(TableView&) override { return static_cast<int>(rowCount_); }
    Size cellSizeForTable(TableView&) override;
    Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;

    std::uint8_t getType() const { return type_; }
    TableView* getTableView() const { return tableView_; }

private:
    std::uint32_t liveCount() const;

    std::uint8_t type_ = 0;
    /// The list's length at the last count, not read live: a row beyond a shrunk list keeps what it showed.
    std::uint32_t rowCount_ = 0;
    Ref<TableView> tableView_;
};

}  // namespace morvo
