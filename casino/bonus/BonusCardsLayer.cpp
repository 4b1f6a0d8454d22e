/*
 * Deals, turns, marks and sweeps nine card sprites that are made once and reused from hand to
 * hand. A game state starts a chain of delayed steps on the layer: cards fly from the shoe to
 * cardPlace, then a flip step fetches their codes from the controller and posts BonusBusydone. The
 * dealer's flip, the marking of the five and the sweep have entry points of their own and post
 * nothing. The sweep ends by hiding the cards, so the next deal only puts them back on the shoe.
 * initCards must run first, because the other steps use cards_ unchecked.
 */
#include "casino/bonus/BonusCardsLayer.h"

#include "casino/bonus/BonusCard.h"
#include "casino/bonus/BonusLayer.h"
#include "casino/bonus/BonusPlayer.h"
#include "casino/bonus/BonusPlayersLayer.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

/// The places of the board cards, from the first board card's x; they match the table's board places.
constexpr float kBoardLeft = 0.34f;
// These are points added after the screen fraction and do not scale with the screen. The gap is
// 39.8 within the flop, 47.8 before the turn and 41.8 before the river, so the streets stand
// apart.
constexpr std::array<float, 5> kBoardSteps{0, 39.8f, 79.6f, 127.4f, 169.2f};
constexpr float kBoardDrop = 77;
constexpr float kPlayerY = 0.28f;
/// The own hole cards sit in the gap between the own seat and the seat on its right, this far apart.
constexpr float kPlayerCardsApart = 0.04f;
constexpr float kDealerY = 0.9f;
constexpr float kDealerX1 = 0.47f;
constexpr float kDealerX2 = 0.56f;

// The shoe that cards are dealt from, under the discard stack's picture of the table.
constexpr float kShoeX = 0.95f;
constexpr float kShoeDrop = 47;
constexpr Point kShoeOffset{-15, -14};
constexpr float kShoeScale = 0.83f;
constexpr float kShoeRotation = 115;
// Added to the shoe rotation of 115 this makes 360, so a dealt card ends upright; if one changes,
// the other must follow.
constexpr float kDealTurn = 245;
constexpr float kDealSeconds = 0.75f;

/// The cards of a deal step with their delays, and when they turn up.
constexpr float kDealStep = 0.25f;
// Each turn delay falls 0.2 seconds after the last card of its step lands. The fourth hole card
// leaves at 0.75 and flies for 0.75, so it lands at 1.5 and the flip comes at 1.7; the flop lands
// at 1.25 and a single card at 0.75.
constexpr float kHoleTurnDelay = 1.7f;
constexpr float kFlopTurnDelay = 1.45f;
constexpr float kStreetTurnDelay = 0.95f;

// The sweep at the end of the hand.
constexpr float kGatherDelay = 0.1f;
constexpr float kRowSeconds = 0.75f;
constexpr float kCentreY = 0.55f;
constexpr float kCentreSeconds = 0.75f;
constexpr float kCentreWait = 0.1f;
constexpr float kDiscardSeconds = 0.75f;
// A full turn and 11 degrees more, which leaves a dealt card slightly tilted on the stack.
constexpr float kDiscardTurn = 371;
constexpr float kDiscardScale = 0.8f;
constexpr float kDiscardX = 24;
constexpr float kDiscardDrop = 52;
constexpr Point kDiscardOffset{1, -3};
// Counted from the start of the gathering. The flight to the stack lasts from 0.75 + 0.75 + 0.1 =
// 1.6 to 2.35 seconds, so the cards vanish in its slow, eased-out last part.
constexpr float kHideDelay = 2.1f;

constexpr const char* kDealSound = "flop.mp3";

/// The codes that the turns show, in the order of the controller's board list.
constexpr int kFlopCode = 0;
constexpr int kTurnCode = 3;
constexpr int kRiverCode = 4;
// The board uses indexes 0 to 4 of the list, so the dealer's two cards are read at 5 and 6.
constexpr int kDealerCode = 5;

Ref<Action> eased(const Ref<Action>& action) {
    return act::easeExponentialOut(action);
}

bool isPlayerCard(int card) {
    return card == BonusCardsLayer::PlayerCard1 || card == BonusCardsLayer::PlayerCard2;
}
bool isDealerCard(int card) {
    return card == BonusCardsLayer::DealerCard1 || card == BonusCardsLayer::DealerCard2;
}

/// The board code at that index of the controller's list; empty when it has not come.
std::string boardCode(int index) {
    const BonusLayer* controller = BonusLayer::bonusLayer();
    return controller ? controller->getCardTypeAtIndex(index) : std::string();
}

/// The own seat, from the controller; null before the seat list has made it.
const BonusPlayer* ownSeat() {
    const BonusLayer* controller = BonusLayer::bonusLayer();
    return controller ? controller->getUserPlayer() : nullptr;
}

}  // namespace

Point BonusCardsLayer::cardPlace(Card card) {
    const Size screen = visibleSize();
    const float boardY = screen.height - CodeUtility::getScreenHeightScale() * kBoardDrop;
    const float gap = (BonusPlayersLayer::seatPlace(0).x + BonusPlayersLayer::seatPlace(2).x) / 2;
    // Half the distance, since one card goes to each side of the middle: on a screen 500 wide the
    // cards lie 10 left and 10 right of it, 20 apart.
    const float apart = screen.width * kPlayerCardsApart / 2;
    switch (card) {
    case PlayerCard1: return {gap - apart, screen.height * kPlayerY};
    case PlayerCard2: return {gap + apart, screen.height * kPlayerY};
    case DealerCard1: return {screen.width * kDealerX1, screen.height * kDealerY};
    case DealerCard2: return {screen.width * kDealerX2, screen.height * kDealerY};
    default: break;
    }
    // Only board cards get here, and the enum must keep them together and in order from Flop1:
    // River is 8, less 4 gives step 4, or 169.2.
    return {screen.width * kBoardLeft + kBoardSteps[static_cast<std::size_t>(card - Flop1)], boardY};
}

bool BonusCardsLayer::init() {
    initCards();
    return true;
}

void BonusCardsLayer::initCards() {
    // In the order of the Card enum. The second card of each pair is drawn over the first; the
    // board cards share one level.
    constexpr std::array<int, kCards> kZ{1, 2, 3, 4, 1, 1, 1, 1, 1};
    for (int card = 0; card < kCards; ++card) {
        cards_[card] = BonusCard::create();
        cards_[card]->setVisible(false);
        addChild(cards_[card], kZ[static_cast<std::size_t>(card)]);
    }
}

// Dealing

void BonusCardsLayer::dealCard() {
    if (const BonusLayer* controller = BonusLayer::bonusLayer()) dealCard(controller->getGameState());
}

void BonusCardsLayer::dealCard(BonusGameState state) {
    // The delays run on the layer, not on a card, so stopping a card's own actions does not cancel
    // the steps still to come.
    const auto at = [this](float seconds, void (BonusCardsLayer::*step)()) {
        runAction(act::after(seconds, [this, step] { (this->*step)(); }));
    };
    switch (state) {
    case BonusGameState::Dealing:
        dealPlayerCard1();
        at(kDealStep, &BonusCardsLayer::dealPlayerCard2);
        at(2 * kDealStep, &BonusCardsLayer::dealDealerCard1);
        at(3 * kDealStep, &BonusCardsLayer::dealDealerCard2);
        at(kHoleTurnDelay, &BonusCardsLayer::flipPlayerCard);
        break;
    case BonusGameState::FlopDecision:
        dealFlopCard1();
        at(kDealStep, &BonusCardsLayer::dealFlopCard2);
        at(2 * kDealStep, &BonusCardsLayer::dealFlopCard3);
        at(kFlopTurnDelay, &BonusCardsLayer::flipFlopCard);
        break;
    case BonusGameState::TurnDecision:
        dealTurnCard();
        at(kStreetTurnDelay, &BonusCardsLayer::flipTurnCard);
        break;
    case BonusGameState::RiverDecision:
        dealRiverCard();
        at(kStreetTurnDelay, &BonusCardsLayer::flipRiverCard);
        break;
    // Other states deal nothing.
    default: break;
    }
}

void BonusCardsLayer::setCardInitStatus(BonusCard* card) {
    const Size screen = visibleSize();
    // A move left from an earlier hand would otherwise go on and pull the card away from the shoe.
    card->stopAllActions();
    card->setPosition(Point{screen.width * kShoeX - CodeUtility::nScreen_Bonus_Width / 4,
                            screen.height - CodeUtility::getScreenHeightScale() * kShoeDrop} +
                      kShoeOffset);
    card->setScale(kShoeScale);
    card->setRotation(kShoeRotation);
    card->setVisible(true);
}

// The card is put on the shoe first because the rotation is relative: the turn ends upright only
// when it starts from the shoe's angle.
void BonusCardsLayer::deal(Card which) {
    BonusCard* card = cards_[which];
    setCardInitStatus(card);
    card->runAction(act::spawn({eased(act::moveTo(kDealSeconds, cardPlace(which))),
                                eased(act::scaleTo(kDealSeconds, 1)), eased(act::rotateBy(kDealSeconds, kDealTurn))}));
    MusicUtility::playMusicEffect(kDealSound, false);
}

void BonusCardsLayer::dealPlayerCard1() {
    deal(PlayerCard1);
}
void BonusCardsLayer::dealPlayerCard2() {
    deal(PlayerCard2);
}
void BonusCardsLayer::dealDealerCard1() {
    deal(DealerCard1);
}
void BonusCardsLayer::dealDealerCard2() {
    deal(DealerCard2);
}
void BonusCardsLayer::dealFlopCard1() {
    deal(Flop1);
}
void BonusCardsLayer::dealFlopCard2() {
    deal(Flop2);
}
void BonusCardsLayer::dealFlopCard3() {
    deal(Flop3);
}
void BonusCardsLayer::dealTurnCard() {
    deal(Turn);
}
void BonusCardsLayer::dealRiverCard() {
    deal(River);
}

// Turning

void BonusCardsLayer::flipPlayerCard() {
    // Without a controller or a seat the codes are empty, but the cards still flip and the post
    // still goes out, so the pump is not left waiting.
    const BonusPlayer* own = ownSeat();
    cards_[PlayerCard1]->setCardType(own ? own->getFirstCard() : std::string());
    cards_[PlayerCard2]->setCardType(own ? own->getSecondCard() : std::string());
    cards_[PlayerCard1]->flipCard(true);
    cards_[PlayerCard2]->flipCard(true);
    post(BonusBusydone);
}

// The offset from the first card picks the code: for the flop, Flop3 is 6, so 0 + 6 - 4 reads
// index 2. This relies on the enum and the controller's list running in the same order.
void BonusCardsLayer::flipUp(Card first, Card last, int firstCode) {
    for (int card = first; card <= last; ++card) {
        cards_[card]->setCardType(boardCode(firstCode + card - first));
        cards_[card]->flipCard(true);
    }
}

void BonusCardsLayer::flipFlopCard() {
    flipUp(Flop1, Flop3, kFlopCode);
    post(BonusBusydone);
}

void BonusCardsLayer::flipTurnCard() {
    flipUp(Turn, Turn, kTurnCode);
    post(BonusBusydone);
}

void BonusCardsLayer::flipRiverCard() {
    flipUp(River, River, kRiverCode);
    post(BonusBusydone);
}

// Unlike the other turns this one posts nothing, so whoever calls it must not wait for
// BonusBusydone.
void BonusCardsLayer::flipDealerCard() {
    flipUp(DealerCard1, DealerCard2, kDealerCode);
}

// The showdown

void BonusCardsLayer::displayWinningCard(std::string_view five) {
    const std::array<std::string, 5> codes = splitFive(five);
    for (int card = 0; card < kCards; ++card) {
        BonusCard* shown = cards_[card];
        // Cards are matched by code alone, so own, dealer and board cards are all tested the same
        // way and each one ends either marked or greyed.
        if (isCardWin(shown, codes)) {
            shown->pushCard(isPlayerCard(card));
            shown->displayWinAnime();
        } else {
            shown->displayLoseColor();
        }
    }
}

bool BonusCardsLayer::isCardWin(const BonusCard* card, const std::array<std::string, 5>& codes) {
    const std::string& code = card->getCardType();
    // A card whose code has not come is never a winner, even if one of the five codes were empty
    // as well.
    if (code.size() < 2) return false;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The sweep

void BonusCardsLayer::clearCard() {
    // The flip starts before the gathering, which follows 0.1 seconds later, so the cards are
    // turned away as they begin to move.
    flipAllCards();
    runAction(act::after(kGatherDelay, [this] { combineCardinRow(); }));
}

void BonusCardsLayer::flipAllCards() {
    for (const Ref<BonusCard>& card : cards_) card->flipCard(false);
}

void BonusCardsLayer::combineCardinRow() {
    MusicUtility::playMusicEffect(kDealSound, false);
    const Size screen = visibleSize();
    const float boardY = screen.height - CodeUtility::getScreenHeightScale() * kBoardDrop;
    for (int card = 0; card < kCards; ++card) {
        // Each card keeps the height of its own row, so the nine first close up into three piles
        // on the middle line.
        const float rowY = isPlayerCard(card)   ? screen.height * kPlayerY
                           : isDealerCard(card) ? screen.height * kDealerY
                                                : boardY;
        BonusCard* shown = cards_[card];
        // Ends any move still running, which would compete with the gathering for the card's
        // position.
        shown->stopAllActions();
        shown->runAction(eased(act::moveTo(kRowSeconds, {screen.width / 2, rowY})));
        moveCardToCenter(shown);
    }
    runAction(act::after(kHideDelay, [this] { invisibleCards(); }));
}

void BonusCardsLayer::moveCardToCenter(BonusCard* card) {
    const Size screen = visibleSize();
    // This starts together with the row move, so the first delay must last as long as that move; a
    // shorter one would have two moves setting the position at once.
    card->runAction(act::sequence({act::delay(kRowSeconds),
                                   eased(act::moveTo(kCentreSeconds, {screen.width / 2, screen.height * kCentreY})),
                                   act::delay(kCentreWait), act::call([this, card] { moveCardToDiscard(card); })}));
}

void BonusCardsLayer::moveCardToDiscard(BonusCard* card) {
    const Size screen = visibleSize();
    const Point discard = Point{CodeUtility::getScreenWidthScale() * kDiscardX,
                                screen.height - CodeUtility::getScreenHeightScale() * kDiscardDrop} +
                          kDiscardOffset;
    card->runAction(
        act::spawn({eased(act::moveTo(kDiscardSeconds, discard)), eased(act::rotateBy(kDiscardSeconds, kDiscardTurn)),
                    eased(act::scaleTo(kDiscardSeconds, kDiscardScale))}));
    MusicUtility::playMusicEffect(kDealSound, false);
}

// The cards stay children of the layer and stay in cards_, ready for setCardInitStatus to show
// them again.
void BonusCardsLayer::invisibleCards() {
    for (const Ref<BonusCard>& card : cards_) card->setVisible(false);
}

// Takes the cards off the layer but does not clear cards_, so getCard still returns them.
void BonusCardsLayer::removeCards() {
    for (const Ref<BonusCard>& card : cards_) card->removeFromParent();
}

}  // namespace morvo
