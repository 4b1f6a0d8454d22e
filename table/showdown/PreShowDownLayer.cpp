/*
 * Builds a hidden copy of the table, with its background, board cards and nine seat nodes, and
 * plays a timed showdown on it. A `PreShowDone` notification carries the result as JSON text: the
 * board is reset, the winners and then the losers are handed to their nodes, and one action
 * sequence fades the layer in, marks the winning cards and closes it. The table's message pump
 * waits meanwhile, so both the early exit and the close end in `resumePump`. `winList_` links the
 * steps: `showEntries` fills it and `showTableWinCard` reads it later.
 */
#include "table/showdown/PreShowDownLayer.h"

#include <fmt/format.h>

#include "core/app/Seams.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "table/cards/CardCode.h"
#include "table/decor/TableLinks.h"
#include "table/seats/SeatRing.h"
#include "table/showdown/ShowdownCards.h"

namespace morvo {
namespace {

/// Under every other touch handler but the loading overlay's.
constexpr int kTouchPriority = INT_MIN + 1;
// The length of both arrays below, which share one index, so a new table type needs an entry in
// each.
constexpr int kTableTypes = 5;
constexpr Color kTints[kTableTypes] = {{0, 90, 158}, {160, 100, 50}, {100, 0, 0}, {180, 80, 0}, {20, 95, 90}};
constexpr const char* kTables[kTableTypes] = {"background/table_basic.png", "background/table_vip.png",
                                              "background/table_red.png", "background/table_orange.png",
                                              "background/table_sng.png"};
constexpr float kTableScale = 1.5f;
constexpr Point kUpperLabelShift{0, 3}, kLowerLabelShift{0, -24};
constexpr Opacity kLabelOpacity = 40;

constexpr float kBoardLeft = 128, kBoardStep = 44, kBoardY = 154;
constexpr float kBoardScale = 0.86f;
constexpr Color kDimmed{180, 180, 180};

/// Node places by display position: x as a base figure and the share of the extra width, y above the margin.
struct NodePlace {
    float x;
    float widthShare;
    float y;
};
// Displays 1 to 8 mirror each other left and right: the x figures of a pair add up to 432 (135 and
// 297) and their shares to 1. With 80 of extra width, display 1 stands at 135 + 80 * 0.25 = 155.
constexpr NodePlace kNodePlaces[PreShowDownLayer::kSeats] = {
    {0, 0.5f, 69},     {135, 0.25f, 69},   {50, 0.125f, 109},  {50, 0.125f, 198}, {165, 0.25f, 231},
    {267, 0.75f, 231}, {382, 0.875f, 198}, {382, 0.875f, 109}, {297, 0.75f, 69},
};

// Each delay counts from the end of the step before: the winners are marked 1.7 seconds after the
// start and the layer closes at 4.0.
constexpr float kFadeInSeconds = 0.5f, kMarkWinnersAfter = 1.2f, kCloseAfter = 2.3f;

// The result -1 without a table makes `notifyPreShowDone` skip the overlay.
int ownSeat() {
    const seams::PokerTable* table = seams::PokerTable::current();
    return table ? table->getMyPos() : -1;
}

void resumePump() {
    if (TableLinks* links = TableLinks::current()) links->busydone();
}

}  // namespace

Point PreShowDownLayer::nodePosition(int display) {
    if (display < 0 || display >= kSeats) return {};
    const NodePlace& place = kNodePlaces[display];
    const Size margins = screenMargins();
    // The bottom centre seat follows the screen's middle.
    const float x = display == 0 ? visibleSize().width / 2 : place.x + margins.width * place.widthShare;
    return {x, margins.height / 2 + place.y};
}

// Fails before building anything when there is no data model, since `buildBackground` reads it.
// The observer comes last because its handler uses the board and the nodes.
bool PreShowDownLayer::init() {
    if (!GameGlobal::dataModal) return false;
    setCascadeOpacity(true);
    buildBackground();
    buildBoard();
    for (int display = 0; display < kSeats; ++display) {
        nodes_[display] = PreShowDownNode::create();
        nodes_[display]->setVisible(false);
        addChild(nodes_[display], nodePosition(display));
    }
    setVisible(false);
    observe(PreShowDone, [this](const Text* text) { notifyPreShowDone(text); });
    return true;
}

void PreShowDownLayer::buildBackground() {
    const int type = GameGlobal::dataModal->gameData->getGameType();
    // An unknown type falls back to the first look, which keeps the index inside both arrays.
    const int look = type >= 0 && type < kTableTypes ? type : 0;
    Ref<Sprite> background = Sprite::create("background/game_bg.jpg");
    background->setColor(kTints[look]);
    addChild(background, screenCenter(), INT_MIN);
    Ref<Sprite> table = Sprite::create(kTables[look]);
    table->setScale(kTableScale);
    addChild(table, screenCenter());
    if (GameGlobal::dataModal->profileData->profileParam->getIsBlackAccount()) return;
    for (const auto& [frame, shift] :
         {std::pair{"table_label_0.png", kUpperLabelShift}, std::pair{"table_label_1.png", kLowerLabelShift}}) {
        Ref<Sprite> label = Sprite::create(frame);
        label->setScale(kTableScale);
        label->setOpacity(kLabelOpacity);
        addChild(label, screenCenter() + shift);
    }
}

void PreShowDownLayer::buildBoard() {
    cardSheet_ = SpriteBatchNode::create("game/cards.png");
    // The sheet stands between the layer and the cards, so it has to pass the layer's fade on to
    // them.
    cardSheet_->setCascadeOpacity(true);
    cardSheet_->setCascadeColor(true);
    addChild(cardSheet_);
    for (int i = 0; i < kBoard; ++i) {
        board_[i] = Sprite::create("poker_back.png");
        board_[i]->setScale(kBoardScale);
        // The third card lands at 128 + 2 * 44 = 216, the axis about which the seat nodes are
        // mirrored.
        cardSheet_->addChild(board_[i], centered({kBoardLeft + kBoardStep * i, kBoardY}));
    }
}

void PreShowDownLayer::notifyPreShowDone(const Text* text) {
    const TableLinks* links = TableLinks::current();
    if (links && links->getRemovedLoadingView()) MusicUtility::playMusicEffect("pre_showdown.mp3", false);
    // The table waits for this overlay: one that does not open lets it go on at once.
    const int own = ownSeat();
    if (own < 0 || !text || !links) return resumePump();
    setVisible(true);
    backKey_.claim();
    enableTouches(kTouchPriority, true);
    // Hides every node, so it has to run before `showEntries` fills them.
    resetAllPoker();
    winList_.clear();
    const std::optional<Json::Value> hands = gamedata::parseObject(text->value);
    if (hands) {
        // Winners go first: the losers' nodes are given the `winList_` that the winners' entries
        // set.
        showEntries(CodeUtility::jsonMember(*hands, "winList"), true);
        showEntries(CodeUtility::jsonMember(*hands, "lossList"), false);
    }
    // Ends a sequence still running from an earlier showdown, whose close would otherwise cut this
    // one short. The new sequence runs even when the text did not parse, because its last step
    // resumes the pump.
    stopAllActions();
    setOpacity(0);
    runAction(act::sequence({act::fadeTo(kFadeInSeconds, kOpaque), act::delay(kMarkWinnersAfter),
                             act::call([this] { showTableWinCard(); }), act::delay(kCloseAfter),
                             act::call([this] { closePreShowDonwLayer(); })}));
}

void PreShowDownLayer::showEntries(const Json::Value& list, bool winners) {
    if (!list.isArray()) return;
    const int own = ownSeat();
    for (const Json::Value& entry : list) {
        if (winners) {
            const std::string cards = gamedata::textMember(entry, "cardlist");
            // Taken before the entry is checked, so a winner skipped below still supplies the
            // cards to mark. The last non-empty list stays.
            if (!cards.empty()) winList_ = cards;
        }
        const int seat = gamedata::intMember(entry, "pos");
        const int category = gamedata::intMember(entry, "ct");
        const std::string hole = gamedata::textMember(entry, "hole");
        if (!isSeat(seat) || category < 0 || hole.size() <= 3) continue;
        // With the own seat 7, seat 2 is drawn at display 4: 2 - 7 = -5, plus 9.
        const int display = displayOf(seat, own);
        const PlayerData* record = GameGlobal::dataModal->gameData->getPlayerDataByPos(seat);
        nodes_[display]->showAnimation(record ? record->getNickname() : "", hole, winList_, category, winners);
    }
}

void PreShowDownLayer::resetAllPoker() {
    const TableLinks* links = TableLinks::current();
    boardCodes_.clear();
    for (int i = 0; i < kBoard; ++i) {
        Sprite& card = *board_[i];
        // Scale, colour and order undo what `showTableWinCard` did to the card in the previous
        // showdown.
        card.setScale(kBoardScale);
        card.setColor(kWhite);
        card.setZOrder(0);
        const std::string code = links ? links->getBoardCode(i) : "-1";
        boardCodes_ += code;
        const bool known = isCard(cardValue(code));
        card.setVisible(known);
        if (known) card.setPicture(fmt::format("{}.png", code));
    }
    for (const Ref<PreShowDownNode>& node : nodes_) node->setVisible(false);
}

void PreShowDownLayer::showTableWinCard() {
    for (int i = 0; i < kBoard; ++i) {
        Sprite& card = *board_[i];
        if (showdown::holdsCard(winList_, card.getName().substr(0, 2))) {
            card.setScale(1);
            // The enlarged card is drawn over its neighbours, which keep order 0.
            card.setZOrder(1);
        } else {
            card.setColor(kDimmed);
        }
    }
}

void PreShowDownLayer::closePreShowDonwLayer() {
    setVisible(false);
    backKey_.giveUp();
    setTouchEnabled(false);
    // Last, so that the next message finds the overlay already hidden and its touches off.
    resumePump();
}

bool PreShowDownLayer::onTouchBegan(const Touch&) {
    return isVisibleInTree();
}

}  // namespace morvo
