/*
 * Shows a fixed list of headers and guide rows in a table view and opens the guide of a tapped
 * row. A subclass calls buildList from its init; the table then asks this layer, as data source,
 * for the count, sizes and cells, and reports touches to it as delegate. Cells are reused, so each
 * holds both a header and a row, of which one is visible. The plates are laid apart from the
 * cells, so their groups have to match the rows.
 */
#include "lobby/guides/IntroListLayer.h"

#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

constexpr float kTextSize = 14;
constexpr Point kHeaderText{14, 15};
constexpr Point kRowText{29, 27};
constexpr float kArrowFromRight = 30;
constexpr float kPlateInset = 13;
constexpr int kPlateZ = -10;
constexpr Color kHighlightTint{150, 150, 150};

Ref<Label> rowText() {
    return Label::create({}, {.size = kTextSize, .font = CodeUtility::getDefaultFontname(true)});
}

// Colour and opacity cascade, so one setColor on the row tints its label and its arrow alike.
Ref<Node> colourNode() {
    Ref<Node> node = Node::create();
    node->setCascadeColor(true);
    node->setCascadeOpacity(true);
    return node;
}

}  // namespace

Ref<IntroListCell> IntroListCell::create() {
    Ref<IntroListCell> cell = make<IntroListCell>();
    return cell->init() ? cell : nullptr;
}

bool IntroListCell::init() {
    header_ = addChild(colourNode());
    headerLabel_ = header_->addChild(rowText(), kHeaderText, anchor::Left);
    row_ = addChild(colourNode());
    rowLabel_ = row_->addChild(rowText(), kRowText, anchor::Left);
    row_->addChild(Sprite::create("banner_arrow_02.png"), Point{visibleSize().width - kArrowFromRight, kRowText.y});
    return true;
}

// Runs for new and reused cells alike, so it sets both visibilities. Only the half that is shown
// gets the text; the hidden label keeps its old one.
void IntroListCell::refreshCell(const IntroRow& row) {
    const bool header = !row.opens;
    header_->setVisible(header);
    row_->setVisible(!header);
    (header ? headerLabel_ : rowLabel_)->setString(localized(row.text, Table::Settings));
}

void IntroListCell::setIsHighted(bool highlighted) {
    row_->setColor(highlighted ? kHighlightTint : kWhite);
}

// The table view is reference counted and may outlive this layer, so its links back here are cut
// first.
IntroListLayer::~IntroListLayer() {
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

void IntroListLayer::buildList(std::span<const IntroRow> rows, std::span<const int> plateGroups) {
    // Only a view is kept: the array behind the rows must outlive the layer, as the subclasses'
    // constexpr tables do. It is set before the table is made because the table's callbacks read
    // it.
    rows_ = rows;
    const Size visible = visibleSize();
    tableView_ = TableView::create(*this, {visible.width, visible.height - RuleIntroLayer::kTitleBarHeight}, this);
    addChild(tableView_, Point{}, 0);
    tableView_->reloadData();

    // Groups {3, 2} put plates at 0, 54 and 108, skip 30 for the header above them, and go on at
    // 192 and 246.
    float y = 0;
    for (const int plates : plateGroups) {
        for (int plate = 0; plate < plates; ++plate) {
            tableView_->getContainer()->addChild(
                NineSlice::create("bg_white_20%.png", {visible.width - 2 * kPlateInset, IntroListCell::kRowHeight}),
                Point{kPlateInset, y}, anchor::BottomLeft, kPlateZ);
            y += IntroListCell::kRowHeight;
        }
        y += IntroListCell::kHeaderHeight;
    }
}

Size IntroListLayer::tableCellSizeForIndex(TableView&, int index) {
    // An index outside the rows is measured as a header instead of being looked up.
    const bool header =
        index < 0 || index >= static_cast<int>(rows_.size()) || !rows_[static_cast<std::size_t>(index)].opens;
    return {visibleSize().width, header ? IntroListCell::kHeaderHeight : IntroListCell::kRowHeight};
}

Ref<TableViewCell> IntroListLayer::tableCellAtIndex(TableView& table, int index) {
    Ref<IntroListCell> cell = table.dequeueCell<IntroListCell>();
    if (!cell) cell = IntroListCell::create();
    cell->refreshCell(rows_[static_cast<std::size_t>(index)]);
    return cell;
}

void IntroListLayer::tableCellHighlight(TableView&, TableViewCell& cell) {
    if (auto* row = dynamic_cast<IntroListCell*>(&cell)) row->setIsHighted(true);
}

void IntroListLayer::tableCellUnhighlight(TableView&, TableViewCell& cell) {
    if (auto* row = dynamic_cast<IntroListCell*>(&cell)) row->setIsHighted(false);
}

void IntroListLayer::tableCellTouched(TableView&, TableViewCell& cell) {
    const int index = cell.getIndex();
    if (index >= 0 && index < static_cast<int>(rows_.size())) {
        if (const std::optional<RulePage> opens = rows_[static_cast<std::size_t>(index)].opens) {
            // Without a running page stack there is nothing to push onto, so the tap only clears
            // the tint below.
            if (LayerPushScene::running()) pushPage(RuleIntroLayer::create(*opens));
        }
    }
    if (auto* row = dynamic_cast<IntroListCell*>(&cell)) row->setIsHighted(false);
}

}  // namespace morvo
