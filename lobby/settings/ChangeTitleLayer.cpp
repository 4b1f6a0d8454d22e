/*
 * Lets the player pick which owned title to wear, in a small dialog around a table. init counts
 * the titles once and sizes list, plate and panel from that; the table then asks back for its
 * rows, which are filled from the profile's current list. A tapped row sends the choice, updates
 * the profile and posts ChangeTitleName before the dialog closes. The close button and
 * SettingLayerClose go through the same closeLayer.
 */
#include "lobby/settings/ChangeTitleLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/Buttons.h"
#include "lobby/pages/LobbyProfileDetailNode.h"

namespace morvo {
namespace {

constexpr float kPanelFrameWidth = 266;
constexpr float kPanelFrameMargin = 60;
constexpr float kPlateWidth = 220;
constexpr float kPlateMargin = 20;
constexpr float kCloseInset = 2;
constexpr float kListPadding = 10;

constexpr Size kCellPlate{194, 30};
constexpr Color kCellTint{100, 100, 100};
constexpr float kCellTextSize = 14;
constexpr float kCellTextMinimum = 10;
constexpr Size kCellTextBox{102, 34};
constexpr Opacity kHighlighted = 150;

const std::vector<Ref<LvNameParam>>& ownTitles() {
    return ownProfile().getLvNameArray();
}

}  // namespace

// A row

Ref<TitleCell> TitleCell::create() {
    Ref<TitleCell> cell = make<TitleCell>();
    return cell->init() ? cell : nullptr;
}

bool TitleCell::init() {
    setContentSize(ChangeTitleLayer::kCellSize);
    container_ = Node::create();
    // Opacity and colour pass from the container to its children, so setIsHighted fades plate and
    // text with one call.
    container_->setCascadeOpacity(true);
    container_->setCascadeColor(true);
    addChild(container_);
    Ref<NineSlice> plate = NineSlice::create("bg_cell_s.png", kCellPlate);
    plate->setColor(kCellTint);
    container_->addChild(plate, ChangeTitleLayer::kCellSize.center(), -10);
    label_ = AutoSizeLabel::create("", kRegularFont, kCellTextSize, kCellTextBox, HAlign::Center, VAlign::Center);
    label_->autoSizeToFit(kCellTextMinimum);
    label_->setColor(kBlack);
    container_->addChild(label_, ChangeTitleLayer::kCellSize.center());
    return true;
}

void TitleCell::refreshCell(int index) {
    const auto& titles = ownTitles();
    // An index outside the list leaves the cell untouched, so a reused cell would keep its former
    // title.
    if (index < 0 || static_cast<std::size_t>(index) >= titles.size()) return;
    label_->setString(titles[static_cast<std::size_t>(index)]->getTitleStr());
    // The fit depends on the text, so it is done again after each change, down to size 10 at the
    // least.
    label_->autoSizeToFit(kCellTextMinimum);
}

const std::string& TitleCell::getTitle() const {
    return label_->getString();
}

void TitleCell::setIsHighted(bool highlighted) {
    container_->setOpacity(highlighted ? kHighlighted : kOpaque);
}

// The chooser

float ChangeTitleLayer::listHeight(int titles) {
    // Three titles give 10 + 3 * 30 = 100. Four would give 130, which is kLongestList, so the
    // height does not jump where the limit sets in.
    return titles >= 4 ? kLongestList : kListPadding + kCellSize.height * static_cast<float>(titles);
}

bool ChangeTitleLayer::init() {
    if (!GameGlobal::dataModal) return false;
    // Must be set before the table loads, since numberOfCellsInTableView answers with it. A later
    // change of the profile's list alters neither the count nor the height.
    titles_ = static_cast<int>(ownTitles().size());
    const float height = listHeight(titles_);
    const Size panelSize{kPanelFrameWidth, height + kPanelFrameMargin};
    if (!ModalDialog::init(panelSize, CloseOn::TapOutside)) return false;
    Node& panel = *getPanel();
    panel.addChild(NineSlice::create("bg_slim.png", panelSize), panelSize.center(), -1);
    panel.addChild(NineSlice::create("bg_white_02.png", {kPlateWidth, height + kPlateMargin}), panelSize.center(), -1);
    Ref<MenuButton> close = Buttons::tinted(
        "btn_close_on.png", [this](MenuItem&) { closeLayer(); }, "btn_close_down.png");
    close->setAnchorPoint(anchor::TopRight);
    addButton(close, Point{panelSize.width - kCloseInset, panelSize.height - kCloseInset});

    table_ = TableView::create(*this, {kCellSize.width, height}, this);
    table_->setDirection(ScrollDirection::Vertical);
    panel.addChild(table_, Point{(panelSize.width - kCellSize.width) / 2, (panelSize.height - height) / 2});
    table_->reloadData();
    forwardTouchesTo(*table_);
    observe(SettingLayerClose, [this] { notifyLayerClose(); });
    return true;
}

void ChangeTitleLayer::closeLayer() {
    // While the menu is disabled a request to close does nothing.
    if (!getMenu()->isEnabled()) return;
    close();
}

int ChangeTitleLayer::numberOfCellsInTableView(TableView&) {
    return titles_;
}

Ref<TableViewCell> ChangeTitleLayer::tableCellAtIndex(TableView& table, int index) {
    Ref<TitleCell> cell = table.dequeueCell<TitleCell>();
    if (!cell) {
        cell = TitleCell::create();
        cell->setAnchorPoint({});
    }
    cell->refreshCell(index);
    return cell;
}

void ChangeTitleLayer::tableCellHighlight(TableView&, TableViewCell& cell) {
    if (auto* title = dynamic_cast<TitleCell*>(&cell)) title->setIsHighted(true);
}

void ChangeTitleLayer::tableCellUnhighlight(TableView&, TableViewCell& cell) {
    if (auto* title = dynamic_cast<TitleCell*>(&cell)) title->setIsHighted(false);
}

void ChangeTitleLayer::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIndex();
    const auto& titles = ownTitles();
    // The index is checked against the count taken in init and against the current list, which may
    // have become shorter. If it fails, nothing is sent, yet the dialog still closes.
    if (index >= 0 && index < titles_ && static_cast<std::size_t>(index) < titles.size()) {
        const Ref<LvNameParam>& title = titles[static_cast<std::size_t>(index)];
        DataProcess::sendString(fmt::format("use_item_socket {}", title->getSerial()));
        // The profile takes the new title at once, without waiting for an answer to the command.
        ownProfile().setTitleName(title->getTitleStr());
        post(ChangeTitleName, title);
    }
    tableCellUnhighlight(table, cell);
    closeLayer();
}

}  // namespace morvo
