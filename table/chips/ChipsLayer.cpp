/*
 * Turns the table's messages on blinds, pots and winners into chip stacks that fly across the
 * table. throwChip puts bets out, potProcess gathers them into one pot stack, and showDownProcess
 * or noShowDownProcess send payouts from there to the winners. The stacks are children of the
 * layer, told apart by tag and kind, while bets_, pots_ and total_ hold the amounts and
 * lastTotalShown_ tells whether a pot message brings a new total. Messages name seats but drawing
 * uses display positions, so displayOf converts first. Cards, menus and player frames are reached
 * through TableLinks, which also takes the nextCmd and busydone calls.
 */
#include "table/chips/ChipsLayer.h"

#include <algorithm>

#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/TextTools.h"
#include "table/chips/GameTipsParam.h"
#include "table/decor/TableLinks.h"
#include "table/seats/SeatRing.h"

namespace morvo {
namespace {

/// Bet spots of the 432 x 288 frame by display position; the margins are shared out by half. The spots in the rows
/// of the top and bottom seats stand far enough from them that on the widest screens their chips clear the seats'
/// frames, with the names and chip counts along their edges.
constexpr Point kBetSpots[kSeatCount] = {{179, 121}, {95, 121},     {69.5f, 142.5f}, {69.5f, 173.5f}, {95, 196},
                                         {299, 196}, {324, 173.5f}, {324, 142.5f},   {299, 121}};
constexpr float kPotY = 206.5f;
constexpr float kDealerSeatY = 248;
/// Stacks stand left of the point they go to, so that the amount's box is centred on it.
constexpr float kStackShift = 25;

constexpr float kBetFlightSeconds = 0.5f;
// Longer than the 0.5 s flight, so the old bet stays on its spot until the new one has landed.
constexpr float kReplacedBetSeconds = 0.85f;
constexpr float kShowMoneySeconds = 0.35f;
constexpr float kPotFadeInSeconds = 0.05f;
constexpr float kPayoutFadeInSeconds = 0.3f;
constexpr float kPayoutFlightSeconds = 1;
constexpr float kPayoutFadeOutSeconds = 0.5f;
constexpr float kPotFadeOutSeconds = 0.3f;
constexpr float kEaseRate = 2;
constexpr int kStackZ = 9;
constexpr int kPotZ = 8;

constexpr int kSmallBlindStatus = 19;
constexpr int kBigBlindStatus = 18;
/// The status label of a winner by hand category, high card to royal flush.
constexpr int kCategoryStatus[10] = {14, 11, 13, 12, 10, 9, 8, 7, 6, 5};

// Gives -1 without a table; displayOf then counts from seat 0, and the payouts stop early.
int ownSeat() {
    const seams::PokerTable* table = seams::PokerTable::current();
    return table ? table->getMyPos() : -1;
}

/// Before the own player has ever sat, seats are drawn where they are numbered, as the seats layer draws them.
int displayOf(int seat) {
    const int own = ownSeat();
    // The qualifier is needed: inside this namespace the one-argument displayOf hides the
    // two-argument one.
    return morvo::displayOf(seat, isSeat(own) ? own : 0);
}

/// Sounds wait until the table has finished loading.
void playIfLoaded(const TableLinks& links, const char* effect) {
    if (links.getRemovedLoadingView()) MusicUtility::playMusicEffect(effect, false);
}

// A menu that is offering the choice of a seat is left standing.
void barToCustomText(TableLinks& links) {
    if (links.hasControlBar() && links.getMenuC() != MenuTags::ChooseSeat) links.menuSetting(MenuTags::CustomText);
}

/// The own player has won: the tip button offers to share, or hides after a split pot.
void markOwnWin(TableLinks& links, bool split) {
    const GameTipsType type = split ? GameTipsType::HideAfterSplit : GameTipsType::ShareWin;
    post(UpdateGameTips, GameTipsParam::create(type));
    links.setTipStatus(type);
    if (!split) GameGlobal::dataModal->lobbyInfo->setIsNeedToShowRating(true);
}

PlayerData* seatRecord(int seat) {
    return GameGlobal::dataModal ? GameGlobal::dataModal->gameData->getPlayerDataByPos(seat) : nullptr;
}

}  // namespace

ChipsLayer* ChipsLayer::chipsLayer() {
    return liveInstance<ChipsLayer>().get();
}

Point ChipsLayer::getChipPosition(Place place, int display) {
    // Done before anything else, so the seat checks and lookups below work on the transformed
    // position.
    if (const seams::PokerTable* table = seams::PokerTable::current()) display = table->sngTransform(display);
    const Size margins = screenMargins();
    // On a screen 432 wide this is 216 - 25 = 191; the amount's box, 25 to the right inside the
    // stack, then sits on the middle at 216.
    const float middle = visibleSize().width / 2 - kStackShift;
    const Point pot{middle, kPotY + margins.height / 2};
    switch (place) {
    case Place::Seat:
        // Without table links, or for a position that is no seat, the point falls back to the
        // dealer's place.
        if (const TableLinks* links = TableLinks::current(); links && isSeat(display)) {
            return links->getPlayerPosByNum(display);
        }
        return {middle, kDealerSeatY + margins.height / 2};
    case Place::BetSpot:
        if (!isSeat(display)) return pot;
        return kBetSpots[display] + Point{margins.width / 2, margins.height / 2};
    case Place::Pot: return pot;
    }
    return pot;
}

bool ChipsLayer::init() {
    setCascadeOpacity(true);
    liveInstance<ChipsLayer>() = this;
    return true;
}

ChipsLayer::~ChipsLayer() = default;

void ChipsLayer::initChips() {
    // Walks a copy of the child list, because removeFromParent changes the list itself.
    for (const Ref<Node>& child : std::vector(getChildren())) {
        if (dynamic_cast<ChipSet*>(child.get())) child->removeFromParent();
    }
    total_ = 0;
    pots_.fill(0);
    lastTotalShown_ = 0;
    potStack_ = nullptr;
}

ChipSet* ChipsLayer::readChipSetByPos(int display) const {
    ChipSet* found = nullptr;
    for (const Ref<Node>& child : getChildren()) {
        auto* stack = dynamic_cast<ChipSet*>(child.get());
        // The search goes on after a match, so the last one in child order wins. Two stacks can
        // share a position, for instance while a replaced bet waits for its removal. Payouts match
        // as well, so callers that need a bet must check the kind.
        if (stack && stack->getChipPosition() == display) found = stack;
    }
    return found;
}

void ChipsLayer::throwChip(int display, Money amount) {
    TableLinks* links = TableLinks::current();
    if (!links || !isSeat(display)) return;
    // Must be looked up before the new stack is added, or the search could return the new one and
    // remove it.
    if (ChipSet* older = readChipSetByPos(display)) {
        older->runAction(act::after(kReplacedBetSeconds, act::removeSelf()));
    }
    ChipSet* stack = addStack(ChipSet::Kind::Bet, display, amount, getChipPosition(Place::Seat, display));
    stack->turnPos(kBetFlightSeconds, display);
    // Runs beside the flight and lasts as long, so the amount fades in once the chips have landed.
    stack->runAction(act::after(kBetFlightSeconds, [stack = Weak<ChipSet>(stack)] {
        if (stack) stack->showMoney(true);
    }));
    links->throwChipPlayer(display, amount);
    // The amount replaces the earlier bet and is not added to it: 20 followed by 60 leaves 60.
    bets_[display] = amount;
    playIfLoaded(*links, "chipone.mp3");
}

void ChipsLayer::smallBlindProcess(std::string_view text) {
    blindProcess(text, true);
}

void ChipsLayer::bigBlindProcess(std::string_view text) {
    blindProcess(text, false);
    // The server waits for this whatever the blind was.
    DataProcess::sendString("ClientReady 11");
}

// Expects the seat number and the amount, parted by a space: "3 50" puts 50 in front of seat 3.
// Fewer than two tokens or a number that is no seat leave the table unchanged.
void ChipsLayer::blindProcess(std::string_view text, bool small) {
    TableLinks* links = TableLinks::current();
    const std::vector<std::string> tokens = CodeUtility::splitString(text, ' ');
    if (!links || tokens.size() < 2) return;
    const int seat = gamedata::tokenInt(tokens[0]);
    if (!isSeat(seat)) return;
    const int display = displayOf(seat);
    // Dealing starts at the small blind, so the big blind must not set this. It takes a display
    // position, while setPlayerStatus takes the seat number.
    if (small) links->setDealerIndex(display);
    links->setPlayerStatus(seat, small ? kSmallBlindStatus : kBigBlindStatus);
    throwChip(display, gamedata::tokenMoney(tokens[1]));
}

// Reads the pots from a JSON array or from amounts parted by spaces, and returns whether their sum
// differs from the total last shown. "100 50" gives pots of 100 and 50 and a total of 150; pots
// without a token stay 0. The recorded bets are cleared as well, so a caller that wants to keep
// bets must enter them afterwards.
bool ChipsLayer::readPots(std::string_view text) {
    bets_.fill(0);
    pots_.fill(0);
    total_ = 0;
    const std::optional<Json::Value> array = text.starts_with('[') ? CodeUtility::parseJson(text) : std::nullopt;
    const std::vector<std::string> tokens = array ? std::vector<std::string>{} : CodeUtility::splitString(text, ' ');
    for (int pot = 0; pot < kPots; ++pot) {
        if (array) {
            pots_[pot] = CodeUtility::getLongIntValueByJsonValue(CodeUtility::jsonElement(*array, pot));
        } else if (static_cast<std::size_t>(pot) < tokens.size()) {
            pots_[pot] = gamedata::tokenMoney(tokens[pot]);
        }
        total_ = gamedata::addMoney(total_, pots_[pot]);
    }
    return total_ != lastTotalShown_;
}

void ChipsLayer::potProcess(std::string_view text) {
    TableLinks* links = TableLinks::current();
    if (!links) return;
    if (!readPots(text)) links->nextCmd();
    centralizeChip(total_);
    // Stored only after readPots has compared against the old value.
    lastTotalShown_ = total_;
}

// Needs a current TableLinks, which potProcess has checked; it is dereferenced here without a
// test.
void ChipsLayer::centralizeChip(Money total) {
    TableLinks& links = *TableLinks::current();
    const Point pot = getChipPosition(Place::Pot, ChipSet::kPot);
    int moved = 0;
    for (const Ref<Node>& child : std::vector(getChildren())) {
        auto* stack = dynamic_cast<ChipSet*>(child.get());
        // The tag alone is not enough, because payouts carry the bet tag too and must keep flying
        // to their winners.
        if (!stack || stack->getTag() != kBetTag || stack->getKind() != ChipSet::Kind::Bet) continue;
        stack->showMoney(false);
        // Ends an unfinished flight and the delayed showing of the amount, which would otherwise
        // work against the move to the pot. A replaced bet loses its pending removal too, but the
        // sequence below removes it on arrival.
        stack->stopAllActions();
        stack->runAction(
            act::sequence({act::easeInOut(act::moveTo(kBetFlightSeconds, pot), kEaseRate), act::removeSelf()}));
        ++moved;
    }
    if (ChipSet* stack = potStack_.get()) {
        // The new total appears after 0.35 s, shortly before the bets arrive at 0.5 s.
        stack->runAction(act::after(kShowMoneySeconds, [stack = Weak<ChipSet>(stack), total] {
            if (stack) stack->setChips(total);
        }));
    } else {
        ChipSet& created = *addPotStack(total);
        // Starts invisible so that a first pot does not show before the bets have nearly reached
        // it.
        created.setOpacity(0);
        created.runAction(act::after(kShowMoneySeconds, act::fadeTo(kPotFadeInSeconds, kOpaque)));
    }
    // Called without waiting for the flights, which run on by themselves.
    links.nextCmd();
    // With no bets on the table nothing flies, so there is no sound.
    if (moved > 0) playIfLoaded(links, "chippool.mp3");
}

ChipSet* ChipsLayer::addStack(ChipSet::Kind kind, int position, Money amount, Point at) {
    Ref<ChipSet> stack = ChipSet::create();
    stack->setChipTypeAndPosition(kind, position);
    const bool pot = kind == ChipSet::Kind::Pot;
    // The tag is what exempts the pot from seat rotation, here and in ChipSet; bets and payouts
    // share the other one.
    stack->setTag(pot ? kPotTag : kBetTag);
    stack->setChips(amount);
    return addChild(stack, at, pot ? kPotZ : kStackZ);
}

ChipSet* ChipsLayer::addPotStack(Money total) {
    ChipSet* stack = addStack(ChipSet::Kind::Pot, ChipSet::kPot, total, getChipPosition(Place::Pot, ChipSet::kPot));
    potStack_ = stack;
    return stack;
}

// Puts the pot of a hand in progress on the table at once, without flight or fade, reusing the pot
// stack if there is one.
void ChipsLayer::currentPots(std::string_view pots) {
    TableLinks* links = TableLinks::current();
    if (!links) return;
    if (!readPots(pots)) {
        links->nextCmd();
        return;
    }
    ChipSet* stack = potStack_.get();
    if (stack) {
        stack->setChips(total_);
    } else {
        stack = addPotStack(total_);
    }
    stack->setOpacity(kOpaque);
    lastTotalShown_ = total_;
}

void ChipsLayer::currentPlayingChipsProcess(std::string_view pots, std::string_view spent) {
    if (!TableLinks::current()) return;
    // Has to come before the bets are entered, because readPots sets all of bets_ to 0.
    currentPots(pots);
    const std::optional<Json::Value> amounts = CodeUtility::parseJson(spent);
    if (!amounts) return;
    // The array is indexed by seat number: [0, 20] puts a bet of 20 in front of seat 1 and nothing
    // at seat 0. The stacks stand on their spots at once with the amount visible, and
    // throwChipPlayer is not called for them.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Money amount = CodeUtility::getLongIntValueByJsonValue(CodeUtility::jsonElement(*amounts, seat));
        if (amount <= 0) continue;
        const int display = displayOf(seat);
        addStack(ChipSet::Kind::Bet, display, amount, getChipPosition(Place::BetSpot, display))->showMoneyNoAni();
        bets_[display] = amount;
    }
}

// The common start of both payouts. A null result tells the caller to stop; when only the control
// bar is absent, busydone has already been called.
TableLinks* ChipsLayer::beginPayout() {
    TableLinks* links = TableLinks::current();
    if (!links) return nullptr;
    // Without the control bar nothing is paid on screen, and the pump goes on at once.
    if (!links->hasControlBar()) {
        links->busydone();
        return nullptr;
    }
    post(GameSuccess);
    links->offNowCard();
    return links;
}

// Pays one pot, named by poolIndex, to the players in winList. Each winner's cards are lit first;
// chips fly only if both the win and the count after it are above 0. Pot 0 alone brings the sound,
// the winner's mark and the score.
void ChipsLayer::showDownProcess(std::string_view json) {
    TableLinks* links = beginPayout();
    if (!links) return;
    const std::optional<Json::Value> result = gamedata::parseObject(json);
    if (!result) return;
    const Json::Value& winners = CodeUtility::jsonMember(*result, "winList");
    if (!winners.isArray() || winners.empty() || ownSeat() < 0) return;
    const Json::Value& pool = CodeUtility::jsonMember(*result, "poolIndex");
    // An absent index becomes -1, which the range check below rejects: the chips still fly, but no
    // pot is taken off the total.
    const int poolIndex = pool.isNull() ? -1 : CodeUtility::getIntValueByJsonValue(pool);
    const bool split = winners.size() > 1;
    bool potTakenOff = false;
    for (const Json::Value& entry : winners) {
        const std::string cards = gamedata::textMember(entry, "cardlist");
        if (cards.empty()) continue;
        links->setWinCardlist(cards);
        const int seat = gamedata::intMember(entry, "pos");
        if (!isSeat(seat)) continue;
        const int display = displayOf(seat);
        links->showWinCard(display);
        const Money chips = gamedata::moneyMember(entry, "chip");
        const Money after = gamedata::moneyMember(entry, "currchips");
        if (chips <= 0 || after <= 0) continue;
        // A winner who is not shown ends the whole loop, so later entries of the list are not paid
        // on screen.
        if (!links->isPlayerShown(seat)) {
            links->busydone();
            break;
        }
        distributeChip(display, chips, after);
        if (poolIndex < 0 || poolIndex >= kPots) continue;
        const int category = gamedata::intMember(entry, "ct");
        if (poolIndex == 0) {
            playIfLoaded(*links, "light_ring.mp3");
            links->setPlayerWin(seat);
            const PlayerData* record = seatRecord(seat);
            if (record && record->getIsMe()) markOwnWin(*links, split);
            // A split pot has no single winner to name, so the name is left empty.
            links->setScore(!split && record ? record->getNickname() : std::string(), category);
        }
        barToCustomText(*links);
        // Winners of a split pot share it: the pot leaves the total once.
        if (!potTakenOff) {
            potTakenOff = true;
            payPot(poolIndex);
        }
        if (category >= 0 && category < 10) links->setPlayerStatus(seat, kCategoryStatus[category]);
    }
}

// Takes a pot off the total: with 500 in all and 200 in this pot, 300 stays on show. At 0 the
// stack fades out instead. The index must lie within pots_, which the caller checks.
void ChipsLayer::payPot(int poolIndex) {
    total_ -= pots_[poolIndex];
    if (total_ <= 0) return fadeOutPot();
    ChipSet* stack = potStack_.get();
    if (!stack) return;
    // The payout may come before the gathered total has shown: the total after it is what stays.
    stack->stopAllActions();
    // The stop above may have cut off the fade-in of a newly made pot, which would leave it
    // invisible.
    stack->setOpacity(kOpaque);
    stack->setChips(total_);
}

void ChipsLayer::fadeOutPot() {
    ChipSet* stack = potStack_.get();
    if (!stack) return;
    stack->stopAllActions();
    // The stack only turns transparent and stays a child of the layer; initChips removes it.
    stack->runAction(act::fadeTo(kPotFadeOutSeconds, 0));
}

void ChipsLayer::distributeChip(int display, Money amount, Money after) {
    ChipSet* stack = addStack(ChipSet::Kind::Payout, display, amount, getChipPosition(Place::Pot, display));
    // The winner's count after the payout travels with the stack, for plusPlayerChips to find at
    // the end.
    stack->setPlayerGotChips(after);
    stack->setOpacity(0);
    // The seat point is not shifted for stacks, so the 25 are taken off here to centre the amount
    // on the player.
    const Point winner = getChipPosition(Place::Seat, display) - Point{kStackShift, 0};
    stack->runAction(act::sequence({
        act::fadeTo(kPayoutFadeInSeconds, kOpaque),
        act::easeInOut(act::moveTo(kPayoutFlightSeconds, winner), kEaseRate),
        act::fadeTo(kPayoutFadeOutSeconds, 0),
        act::call([stack = Weak<ChipSet>(stack), display] {
            if (TableLinks* links = TableLinks::current(); links && stack) links->plusPlayerChips(*stack, display);
        }),
    }));
}

// Pays a hand won without showing cards. The tokens are seat, amount won, a flag and the count
// after the win: "4 300 0 1500" sends 300 to seat 4, who then has 1500. The flag 0 also marks the
// winner.
void ChipsLayer::noShowDownProcess(std::string_view text) {
    TableLinks* links = beginPayout();
    if (!links || ownSeat() < 0) return;
    const std::vector<std::string> tokens = CodeUtility::splitString(text, ' ');
    const int seat = tokens.empty() ? -1 : gamedata::tokenInt(tokens[0]);
    if (!isSeat(seat) || !links->isPlayerShown(seat)) return links->busydone();
    const auto token = [&tokens](std::size_t index) {
        // A missing token counts as 0, so a text without the flag marks the winner, and one
        // without the final count moves no chips.
        return index < tokens.size() ? gamedata::tokenMoney(tokens[index]) : 0;
    };
    const Money amount = token(1), after = token(3);
    const bool showWinner = token(2) == 0;
    const PlayerData* record = seatRecord(seat);
    // No hand was shown, so -1 stands in place of a category.
    links->setScore(record ? record->getNickname() : std::string(), -1);
    if (record && record->getIsMe()) markOwnWin(*links, false);
    if (amount > 0 && after > 0) {
        distributeChip(displayOf(seat), amount, after);
    } else {
        // No payout will fly, so busydone is called here directly.
        links->busydone();
    }
    fadeOutPot();
    if (showWinner) {
        playIfLoaded(*links, "light_ring.mp3");
        links->setPlayerWin(seat);
    }
    barToCustomText(*links);
}

// True while the own player, seated and not folded, has chips in the hand: either a bet lies at
// display position 0, the own one, or the pot holds something and the own cards are known.
bool ChipsLayer::checkWasSpent() const {
    const TableLinks* links = TableLinks::current();
    const PlayerData* own = seatRecord(ownSeat());
    if (!links || links->getIsMeFold() || !own || !own->getIsMe()) return false;
    const ChipSet* bet = readChipSetByPos(0);
    return (bet && bet->getKind() == ChipSet::Kind::Bet) || (total_ >= 1 && links->ownCardsKnown());
}

void ChipsLayer::centerMoneySetString(std::string_view text) {
    // Changes only what the pot stack shows; total_ and pots_ keep their values.
    if (ChipSet* stack = potStack_.get()) stack->setChips(gamedata::tokenMoney(std::string(text)));
}

void ChipsLayer::shiftChipSets(int steps, float seconds) {
    // The positions are display positions already, so the own seat is given as 0 and only the
    // steps count.
    const auto turned = [steps](int display) { return morvo::displayOf(display + steps, 0); };
    for (const Ref<Node>& child : getChildren()) {
        auto* stack = dynamic_cast<ChipSet*>(child.get());
        if (!stack || stack->getTag() == kPotTag || !isSeat(stack->getChipPosition())) continue;
        const int display = turned(stack->getChipPosition());
        stack->setChipPosition(display);
        // A payout on its way keeps flying to its winner; bets stand on their spots.
        if (stack->getKind() != ChipSet::Kind::Bet) continue;
        if (seconds > 0) {
            stack->turnPos(seconds, display);
        } else {
            stack->adjPos(display);
        }
    }
    // Filled as a second array, because moving amounts within bets_ would overwrite some not yet
    // moved. With steps of 1 the amount at 2 goes to 3.
    std::array<Money, kSeatCount> bets{};
    for (int display = 0; display < kSeatCount; ++display) bets[turned(display)] = bets_[display];
    bets_ = bets;
}

Money ChipsLayer::readPlusMoneyArray(int display) const {
    // A position that is no seat reads as 0 instead of reaching outside the array.
    return isSeat(display) ? bets_[display] : 0;
}

void ChipsLayer::setPlusMoneyArray(int display, Money amount) {
    if (isSeat(display)) bets_[display] = amount;
}

Money ChipsLayer::getPot(int index) const {
    return index >= 0 && index < kPots ? pots_[index] : 0;
}

}  // namespace morvo
