/*
 * Shows the room list page and turns taps into joins or refusal dialogs. init measures the
 * columns, builds the headers and the table, then sets the first sort by calling the same handler
 * that the header buttons use. That sort lives in the global roomSort, which the rows and the tap
 * handler both read through sortedRooms, so an index means the same place in both. When the
 * session status arrives, the coins, the row count and the rows are refreshed together.
 */
#include "lobby/pages/RoomLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/pages/PageCoins.h"
#include "lobby/pages/RoomCell.h"
#include "lobby/pages/RoomRooms.h"
#include "lobby/pages/RoomSort.h"

namespace morvo {
namespace {

// Z orders of the page's parts.
constexpr int kBackgroundZ = INT_MIN + 1;
constexpr int kTableZ = 0;
constexpr int kBarZ = 6;
constexpr int kSortMenuZ = 7;

constexpr Color kHeaderColor{150, 150, 150};
constexpr float kHeaderTextSize = 12;
constexpr float kTextInset = 6;
constexpr Opacity kSortPressedOpacity = 100;
/// Up to this level a new list shows the smallest blinds first, and any later player the largest first.
constexpr int kBeginnerLevel = 3;

// The order follows the columns in roomColumns, and each string is also the key looked up in the
// lobby table.
constexpr std::array kHeaderKeys{"房名", "小/大盲注", "小/大攜入", "已開桌數"};

// joinRoom casts the room's cannotSitRes to this type, so the numbers must stay as they are;
// RoomCell compares the same field with its own constant for 3.
enum class Refusal { None = 0, NotEnoughCoins = 1, VipOnly = 2, LevelTooLow = 3, SuggestTable = 4 };

void showDialog(LobbyDialogType type, const std::string& text) {
    post(ShowLobbyDialog, LobbyDialogParam::create(type, text.c_str()));
}

// Makes a button that is invisible at rest and tints its area while pressed, so that the header
// text beneath serves as its caption.
Ref<MenuButton> blankButton(Size size, MenuHandler handler) {
    Ref<Sprite> normal = Sprite::createSolid(size);
    normal->setOpacity(0);
    Ref<Sprite> pressed = Sprite::createSolid(size);
    pressed->setOpacity(kSortPressedOpacity);
    return MenuButton::create({.normal = normal, .pressed = pressed}, std::move(handler));
}

}  // namespace

Ref<RoomLayer> RoomLayer::create(bool isQuick) {
    Ref<RoomLayer> page = make<RoomLayer>();
    return page->init(isQuick) ? page : nullptr;
}

RoomLayer::~RoomLayer() {
    stopObservingAll();
    // The table was given this page as data source and delegate and may outlive it if something
    // else holds it. It is null when the page is destroyed before init has made it.
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

bool RoomLayer::init(bool isQuick) {
    isQuick_ = isQuick;
    const Size visible = visibleSize();
    setContentSize(visible);
    setCascadeOpacity(true);
    addChild(ColorLayer::create(kWhite, kOpaque, visible), kBackgroundZ);

    PageCoins coins = addPageTop(*this, localized(isQuick ? "桌列表  快速局" : "桌列表  普通局", Table::Lobby),
                                 [this](MenuItem&) { popLayer(); });
    moneyLabel_ = coins.label;
    chipIcon_ = coins.chipIcon;

    // This has to come before the headers and the first row, since both read their positions from
    // roomColumns when they are built.
    roomColumns.measure(CodeUtility::nScreen_Bonus_Width);
    addHeaders(visible.height - 37);

    rowCount_ = countRooms(isQuick_);
    tableView_ = TableView::create(*this, {visible.width, visible.height - kTopHeight}, this);
    addChild(tableView_, Point{}, kTableZ);

    roomSort = {};
    // The reset sort is key 0, ascending. Clicking the button of key 0 therefore flips it to
    // descending, largest blinds first, and the second click below for beginners flips it back to
    // ascending. The handler also needs the arrow and the table, so both must exist by now.
    menuSortBarClick(*sortButtons_[0]);
    refreshMoney(false);
    observe(SessionStatusDone, [this] { notifyRefreshStatus(); });
    if (const ProfileParam* own = ownProfileIfAny(); own && own->getLevel() <= kBeginnerLevel) {
        menuSortBarClick(*sortButtons_[0]);
    }
    return true;
}

void RoomLayer::addHeaders(float headerY) {
    sortMenu_ = Menu::create();
    addChild(sortMenu_, Point{}, kSortMenuZ);
    Ref<SpriteBatchNode> bar = SpriteBatchNode::create("lobby/lobby.png");
    addChild(bar, kBarZ);

    const float width = visibleSize().width;
    Ref<Sprite> headerBar = Sprite::create("banner_03.png");
    const Size barSize = headerBar->getContentSize();
    // The bar is stretched to 40 more than the screen width and centred, so it reaches 20 past
    // either side.
    if (barSize.width > 0) headerBar->setScaleX((width + 40) / barSize.width);
    bar->addChild(headerBar, Point{width / 2, headerY});

    const TextStyle style{
        .size = kHeaderTextSize, .font = CodeUtility::getDefaultFontname(false), .color = kHeaderColor};
    for (int column = 0; column < static_cast<int>(kHeaderKeys.size()); ++column) {
        const float start = roomColumns.start(column);
        addChild(Label::create(localized(kHeaderKeys[static_cast<std::size_t>(column)], Table::Lobby), style),
                 Point{start + kTextInset, headerY}, anchor::Left, kBarZ);
        bar->addChild(Sprite::create("banner_line_02.png"), Point{start, headerY});
        // The name column cannot be sorted and gets no button, so the buttons are shifted by one:
        // column 3 has button 2, which stands for sort key 2.
        if (column == 0) continue;
        const Size buttonSize{roomColumns.width(column), barSize.height - 1};
        sortButtons_[static_cast<std::size_t>(column - 1)] =
            sortMenu_->addChild(blankButton(buttonSize, [this](MenuItem& sender) { menuSortBarClick(sender); }),
                                Point{start + roomColumns.width(column) / 2, headerY});
    }

    sortArrow_ = Sprite::create("banner_arrow_01.png");
    bar->addChild(sortArrow_, Point{0, headerY});
}

void RoomLayer::popLayer() {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::Pop, false, true);
}

void RoomLayer::menuSortBarClick(MenuItem& sender) {
    std::uint8_t key = 0;
    if (&sender == sortButtons_[2].get()) key = 2;
    if (&sender == sortButtons_[1].get()) key = 1;
    // Clicking the current key turns the order round, while another key starts descending. From
    // key 0 ascending, a click on key 2 gives key 2 descending, and a second click makes it
    // ascending.
    roomSort.ascending = key == roomSort.key ? !roomSort.ascending : false;
    roomSort.key = key;

    const int column = key + 1;
    sortArrow_->setPosition({roomColumns.start(column) + roomColumns.width(column) - 10, sortArrow_->getPosition().y});
    // The arrow picture is mirrored vertically for the ascending order.
    sortArrow_->setScaleY(roomSort.ascending ? -1 : 1);
    tableView_->reloadData();
}

void RoomLayer::refreshMoney(bool animated) {
    showPageCoins(*moneyLabel_, *chipIcon_, animated);
}

void RoomLayer::notifyRefreshStatus() {
    refreshMoney(true);
    // The table gets its row count from rowCount_, so this has to be renewed before the reload.
    rowCount_ = countRooms(isQuick_);
    tableView_->reloadData();
}

Size RoomLayer::cellSizeForTable(TableView&) {
    return {visibleSize().width, kRowHeight};
}

Ref<TableViewCell> RoomLayer::tableCellAtIndex(TableView& table, int index) {
    Ref<RoomCell> cell = table.dequeueCell<RoomCell>();
    if (!cell) {
        cell = RoomCell::create();
        // The kind must be set before refreshCell, which chooses the normal or quick list by it.
        cell->setIsQuickCell(isQuick_);
        cell->setAnchorPoint(anchor::BottomLeft);
    }
    // countRooms caps the rows at 256, so indexes 0 to 255 pass through the mask unchanged.
    cell->refreshCell(static_cast<std::uint8_t>(index & 0xff));
    return cell;
}

void RoomLayer::tableCellHighlight(TableView&, TableViewCell& cell) {
    if (auto* room = dynamic_cast<RoomCell*>(&cell)) room->setIsHighted(true);
}

void RoomLayer::tableCellUnhighlight(TableView&, TableViewCell& cell) {
    if (auto* room = dynamic_cast<RoomCell*>(&cell)) room->setIsHighted(false);
}

void RoomLayer::tableCellTouched(TableView&, TableViewCell& cell) {
    // The list is built anew with the sort that the rows use, so the cell's index finds the room.
    // Without an own profile it is empty and the tap joins nothing.
    const std::vector<const RegionParam*> rooms = sortedRooms(isQuick_);
    const int index = cell.getIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < rooms.size()) {
        if (GameGlobal::dataModal) {
            // The page is noted before joinRoom runs, so this happens for a refused room too.
            GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(
                static_cast<int>(isQuick_ ? LobbyOpenPage::QuickRooms : LobbyOpenPage::Rooms));
        }
        joinRoom(*rooms[static_cast<std::size_t>(index)]);
    }
    if (auto* room = dynamic_cast<RoomCell*>(&cell)) room->setIsHighted(false);
}

// Sends the join command when the room has no refusal, and otherwise opens the dialog for the
// reason. The profile may be null; the texts then use level 0 or an empty purchase message.
void RoomLayer::joinRoom(const RegionParam& room) const {
    const ProfileParam* own = ownProfileIfAny();
    switch (static_cast<Refusal>(room.cannotSitRes)) {
    case Refusal::None:
        CodeUtility::addLoadingView(true);
        // The level is named by its small blind: 100 on the normal page sends "quickJoin_casualP
        // 100".
        DataProcess::sendString(
            fmt::format("{} {}", isQuick_ ? "quickJoin_fastP" : "quickJoin_casualP", room.smallBlind));
        break;
    case Refusal::NotEnoughCoins:
        showDialog(LobbyDialogType::NotEnoughChipsToSit, CodeUtility::getCurrencyString(room.minBringIn));
        break;
    case Refusal::VipOnly: showDialog(LobbyDialogType::VipOnly, own ? own->getPurchaseMsg() : std::string()); break;
    case Refusal::LevelTooLow:
        // The dialog gets the level needed, not the levels missing: a player at level 4 with a
        // cannotSitValue of 3 reads 7.
        showDialog(isQuick_ ? LobbyDialogType::LevelTooLowQuick : LobbyDialogType::LevelTooLow,
                   std::to_string(static_cast<long long>(own ? own->getLevel() : 0) + room.cannotSitValue));
        break;
    case Refusal::SuggestTable:
        showDialog(isQuick_ ? LobbyDialogType::SuggestTableQuick : LobbyDialogType::SuggestTable, room.cannotSitMsg);
        break;
    // A code outside the enum does nothing.
    default: break;
    }
}

}  // namespace morvo
