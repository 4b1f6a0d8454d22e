/*
 * Shows the localized phrases as rows of a vertical table and sends the tapped one to the table as
 * a `say` command. `init` fills `words_` first and then builds the table view, which asks this
 * layer for the row count, size and content. Rows are recycled, so a row's text and colour depend
 * on the last refresh, while `words_` stays the lasting record. A row index is therefore also an
 * index into `words_`.
 */
#include "table/emotes/WordsScrollLayer.h"

#include <climits>

#include <fmt/format.h>

#include "core/bridge/DataProcess.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "table/emotes/EmoticonsLayer.h"
#include "table/emotes/PickerParts.h"
#include "table/scene/GameLayer.h"

namespace morvo {
namespace {

constexpr Size kRow{286, 36};
constexpr Point kTextAt{143, 18};
constexpr float kTextSize = 14;
constexpr float kDividerLength = 266;
constexpr Color kPressedText{150, 150, 150};
constexpr float kPanelY = 137;
/// The list hears its touches before everything else of the picker.
constexpr int kListPriority = INT_MIN;

}  // namespace

// A row

Ref<WordsCell> WordsCell::create() {
    Ref<WordsCell> cell = make<WordsCell>();
    // A row whose `init` fails is dropped, and the caller gets null.
    return cell->init() ? cell : nullptr;
}

bool WordsCell::init() {
    setContentSize(kRow);
    label_ = Label::create("", {.size = kTextSize, .color = kBlack});
    addChild(label_, kTextAt);
    Ref<Sprite> divider = Sprite::create("face_bg_line.png");
    const float width = divider->getContentSize().width;
    // Stretches the picture to 266 points whatever its own width, so one 133 wide is scaled by 2.
    // A picture without width is left alone, which avoids a division by zero.
    if (width > 0) divider->setScaleX(kDividerLength / width);
    addChild(divider, Point{kTextAt.x, 0});
    return true;
}

void WordsCell::refreshCell(std::string_view text) {
    label_->setString(text);
}

void WordsCell::setIsHighted(bool highlighted) {
    label_->setColor(highlighted ? kPressedText : kBlack);
}

// The list

const std::vector<std::string_view>& WordsScrollLayer::phraseKeys() {
    // Built on the first call and kept for the whole run. The views point at string literals, so
    // they never dangle.
    static const std::vector<std::string_view> keys{
        "大家好，請多指教!",  "再會啦，拜拜",          "快快快，快睡著了",  "大大~手下留情呀...", "唉呦，打得不錯呀!",
        "加個好友一起玩吧。", "好膽賣走，來玩把大的~", "誰怕誰，放馬過來!", "嘿嘿！我贏了",       "我準備ALL IN了!"};
    return keys;
}

bool WordsScrollLayer::init() {
    setCascadeOpacity(true);
    // Keeps the order of the keys, so row 3 shows the translation of key 3.
    for (std::string_view key : phraseKeys()) words_.emplace_back(localized(key, Table::Game));
    Ref<NineSlice> background = NineSlice::create("face_bg_2.png", picker::kPanel);
    addChild(background, {visibleSize().width / 2, CodeUtility::nScreen_Bonus_Height / 2 + kPanelY});
    const Rect panel = background->getBoundingBox();
    tableView_ = TableView::create(*this, {kRow.width, panel.size.height}, this);
    tableView_->setDirection(ScrollDirection::Vertical);
    tableView_->setTouchPriority(kListPriority);
    // Splits the spare width evenly: a panel 300 wide leaves 7 points on either side of the 286
    // wide row.
    addChild(tableView_, Point{panel.origin.x + (panel.size.width - kRow.width) / 2, panel.origin.y});
    return true;
}

int WordsScrollLayer::numberOfCellsInTableView(TableView&) {
    return static_cast<int>(words_.size());
}

Ref<TableViewCell> WordsScrollLayer::tableCellAtIndex(TableView& table, int index) {
    Ref<WordsCell> cell = table.dequeueCell<WordsCell>();
    // No row is free for reuse yet, so a new one is made. A reused row still carries its former
    // text and perhaps the pressed grey, which is why both are set again below.
    if (!cell) cell = WordsCell::create();
    cell->refreshCell(words_[static_cast<std::size_t>(index)]);
    cell->setIsHighted(false);
    return cell;
}

Size WordsScrollLayer::cellSizeForTable(TableView&) {
    return kRow;
}

void WordsScrollLayer::tableCellHighlight(TableView&, TableViewCell& cell) {
    if (auto* row = dynamic_cast<WordsCell*>(&cell)) row->setIsHighted(true);
}

void WordsScrollLayer::tableCellUnhighlight(TableView&, TableViewCell& cell) {
    if (auto* row = dynamic_cast<WordsCell*>(&cell)) row->setIsHighted(false);
}

void WordsScrollLayer::tableCellTouched(TableView&, TableViewCell& cell) {
    const int index = cell.getIndex();
    // The negative test comes first, because -1 cast to `size_t` would become a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= words_.size()) return;
    // Sends the translated phrase, not its key.
    DataProcess::sendString(fmt::format("say {}", words_[static_cast<std::size_t>(index)]));
    post(CloseEmoticonsLayer);
    tableCellUnhighlight(*tableView_, cell);
}

}  // namespace morvo
