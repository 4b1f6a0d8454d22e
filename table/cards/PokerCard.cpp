/*
 * Places one poker card on the table and runs its animations: the flip from back to face, the fold
 * and the moves of a seat rotation. The node tag decides the role, so it must be set before
 * setCardPos: board and own cards are large and carry a glow, seat cards are small and have none.
 * basePoint_ is the spot a card returns to, cardPosition_ is the number lookups go by, and
 * colorCounter_ is the face value, forgotten when the card is hidden, turned back or folded. The
 * flop's flips run as a chain that passes through PokersLayer between cards.
 */
#include "table/cards/PokerCard.h"

#include <array>

#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "table/cards/PokersLayer.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatLinks.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

// Places of the board cards, in base points (plus half the extra width and height).
constexpr std::array<float, 5> kBoardX{140.75f, 178.5f, 216.25f, 254, 291.75f};
constexpr float kBoardY = 164.5f;
constexpr float kDealerY = 245;

// Places of the seat cards, left and right card of each display position, as fractions of the visible screen.
struct SeatCardPlace {
    float leftX, rightX, y;
};
// The index is the display position, 0 to 8; the place numbers 6 to 23 map onto these entries in
// pairs.
constexpr std::array<SeatCardPlace, 9> kSeatCardPlaces{{
    {0.5121528f, 0.5283565f, 0.19097222f},
    {0.31712964f, 0.33333334f, 0.19097222f},
    {0.12268519f, 0.1388889f, 0.42708334f},
    {0.12268519f, 0.1388889f, 0.7326389f},
    {0.31712964f, 0.33333334f, 0.8072917f},
    {0.7905093f, 0.806713f, 0.8072917f},
    {0.8564815f, 0.8726852f, 0.7326389f},
    {0.8564815f, 0.8726852f, 0.42708334f},
    {0.7905093f, 0.806713f, 0.19097222f},
}};
// The own cards keep the distance from the own seat that they have on the widest screen, so that the strength gauge
// between them keeps its room on a narrower one.
constexpr float kOwnLeftFromSeat = 58;
constexpr float kOwnRightFromSeat = 78.5f;
constexpr float kOwnY = 0.28819445f;
constexpr Point kNowhere{-1000, -1000};

constexpr float kLargeScale = 0.7f;
constexpr float kSmallScale = 0.34f;
constexpr float kRightCardAngle = 15;
constexpr Color kFoldedTint{150, 150, 150};
constexpr Color kDimTint{210, 210, 210};

constexpr float kFlipHalfSeconds = 0.15f;
constexpr float kOwnFoldSeconds = 0.2f;
constexpr float kFoldFlightSeconds = 0.35f;
constexpr float kFoldSpinSeconds = 0.32f;
constexpr float kMoveEaseRate = 2;
/// A rotation step moves a place number by one display position.
constexpr int kPlacesPerSeat = 2;
// Nine display positions with two places each make 18 numbers; a wrap from the last position to
// the first goes back eight steps of 2, which is 16.
constexpr int kPlacesPerTurn = 16;

constexpr const char* kBackFrame = "poker_back.png";
constexpr const char* kLightFrame = "poker_winner.png";
constexpr const char* kFlipSound = "turn_river.mp3";

bool showsCode(std::string_view code) {
    return code.size() >= 2 && code != "-1";
}

}  // namespace

Ref<PokerCard> PokerCard::createWithSpriteFrameName(std::string_view name) {
    Ref<PokerCard> card = make<PokerCard>();
    return card->init(name) ? card : nullptr;
}

Point PokerCard::getCardPosition(int number) {
    const Size screen = visibleSize();
    if (number >= kFirstBoardPlace && number <= kLastBoardPlace) {
        return {kBoardX[static_cast<std::size_t>(number - 1)] + CodeUtility::nScreen_Bonus_Width / 2,
                kBoardY + CodeUtility::nScreen_Bonus_Height / 2};
    }
    if (number < kFirstSeatPlace || number > kLastSeatPlace) return kNowhere;
    // Place 15 gives (15 - 6) / 2 = 4 with remainder 1: the right card of display position 4.
    // Places 6 and 7 give position 0.
    const SeatCardPlace& place = kSeatCardPlaces[static_cast<std::size_t>((number - kFirstSeatPlace) / 2)];
    const bool left = (number - kFirstSeatPlace) % 2 == 0;
    return {(left ? place.leftX : place.rightX) * screen.width, place.y * screen.height};
}

Point PokerCard::dealerPoint() {
    return {visibleSize().width / 2, kDealerY + CodeUtility::nScreen_Bonus_Height / 2};
}

Point PokerCard::ownCardPoint(bool left) {
    return {PlayersLayer::getPlayerPosByNum(0).x + (left ? kOwnLeftFromSeat : kOwnRightFromSeat),
            kOwnY * visibleSize().height};
}

bool PokerCard::init(std::string_view name) {
    setPicture(name);
    setCascadeOpacity(true);
    observe(UpdateCardPosition, [this](Object* anticlockwise) { notifyUpdateCardPosition(anticlockwise); });
    return true;
}

bool PokerCard::isOwnCard() const {
    return getTag() == kOwnLeftCardTag || getTag() == kOwnRightCardTag;
}

bool PokerCard::isSeatCard() const {
    return getTag() == kSeatLeftCardTag || getTag() == kSeatRightCardTag;
}

bool PokerCard::isLeft() const {
    return getTag() == kOwnLeftCardTag || getTag() == kSeatLeftCardTag;
}

bool PokerCard::hasLight() const {
    return light_ != nullptr;
}

bool PokerCard::isLightVisible() const {
    return light_ && light_->isVisible();
}

// Reads the role from the tag. An own card ignores the point of its number, which may lie past the
// last seat place, and stands beside the own seat.
void PokerCard::setCardPos(int number) {
    cardPosition_ = number;
    basePoint_ = isOwnCard() ? ownCardPoint(isLeft()) : getCardPosition(number);
    setPosition(basePoint_);
    if (number > kLastBoardPlace && !isOwnCard()) {
        setScale(kSmallScale);
        // Seat places start at the even number 6 for a left card, so an odd number is a right
        // card, which leans over its neighbour.
        if (number % 2 == 1) setRotation(kRightCardAngle);
        setCardLightVisible(false);
        return;
    }
    setScale(kLargeScale);
    // A repeated call replaces the glow instead of stacking a second one on the card. Seat cards
    // have returned above, so light_ stays null for them and setCardLightVisible does nothing.
    if (light_) light_->removeFromParent();
    light_ = Sprite::create(kLightFrame);
    light_->setVisible(false);
    addChild(light_, getContentSize().center(), -1);
}

void PokerCard::setCardColor(std::string_view code) {
    if (!showsCode(code)) return;
    const CardValue value = cardValue(code);
    // A code that names no card has no picture: the card keeps its face.
    if (!isCard(value)) return;
    colorCounter_ = value;
    // A second copy for the own cards: it outlives the fold, which clears colorCounter_, and lets
    // PokersLayer::currentPlaying lay the folded cards out again.
    if (isOwnCard()) cardCount_ = value;
    setPicture(fmt::format("{}.png", code.substr(0, 2)));
}

void PokerCard::setColorBack() {
    colorCounter_ = kNoCard;
    setPicture(kBackFrame);
}

void PokerCard::setCardVisible(bool shown) {
    if (shown) {
        setVisible(true);
        if (cardIsFold_) {
            setColor(kFoldedTint);
        } else {
            setOpacity(kOpaque);
            setColor(kWhite);
        }
        return;
    }
    // A hidden card must not count as a known face when the hand is evaluated or the winning cards
    // are matched.
    colorCounter_ = kNoCard;
    setOpacity(0);
    setVisible(false);
    setCardLightVisible(false);
}

void PokerCard::setCardLightVisible(bool on) {
    if (light_) light_->setVisible(on);
}

void PokerCard::colorDecrease(bool dim) {
    if (dim) {
        setColor(kDimTint);
    } else {
        setColor(cardIsFold_ ? kFoldedTint : kWhite);
    }
}

void PokerCard::sizeBack() {
    // The own cards need the extra test because PokersLayer numbers them 24 and 25, above the seat
    // range.
    setScale(cardPosition_ < kFirstSeatPlace || isOwnCard() ? kLargeScale : kSmallScale);
}

void PokerCard::angleBack() {
    // Goes by parity alone, so it is not for board cards: places 1, 3 and 5 are odd too and would
    // be tilted. PokersLayer::allPokerCardBack skips them for that reason.
    setRotation(!isOwnCard() && cardPosition_ % 2 == 1 ? kRightCardAngle : 0);
}

// An own card stays where it is and turns grey; a seat card flies to the dealer while it fades and
// spins, and is hidden at the end. The flight leaves basePoint_ alone, so unfolding can put the
// card straight back.
void PokerCard::setFold(bool folded) {
    if (isOwnCard()) {
        selfFold(folded);
        if (PokersLayer* cards = PokersLayer::pokersLayer()) cards->hideHandType();
        return;
    }
    cardIsFold_ = folded;
    if (!folded) {
        setPosition(basePoint_);
        setVisible(true);
        setOpacity(kOpaque);
        return;
    }
    setCardLightVisible(false);
    colorCounter_ = kNoCard;
    runAction(act::sequence({act::spawn({act::moveTo(kFoldFlightSeconds, dealerPoint()),
                                         act::fadeTo(kFoldFlightSeconds, 0), act::rotateBy(kFoldSpinSeconds, 360)}),
                             act::call([this] { callSelfNoVisible(); })}));
}

// The face stays on screen under the grey tint and only its value is dropped. Unfolding restores
// place, opacity and colour but not colorCounter_; that takes a new setCardColor.
void PokerCard::selfFold(bool folded) {
    cardIsFold_ = folded;
    if (folded) {
        runAction(act::tintTo(kOwnFoldSeconds, kFoldedTint));
        setCardLightVisible(false);
        colorCounter_ = kNoCard;
        return;
    }
    setPosition(basePoint_);
    setVisible(true);
    setOpacity(kOpaque);
    setColor(kWhite);
}

void PokerCard::callSelfNoVisible() {
    setVisible(false);
}

// Without seat links neither the flip nor `then` happens, so a chain of flips ends here.
void PokerCard::flip(std::string_view code, std::function<void()> then) {
    const SeatLinks* links = SeatLinks::current();
    if (!links) return;
    if (links->getRemovedLoadingView()) MusicUtility::playMusicEffect(kFlipSound, false);
    // The face changes at 0.15 s, while the card has no width, and `then` runs at 0.3 s. The code
    // is copied into the action because the view may be gone by then. The card ends at the large
    // scale, which suits board and own cards.
    runAction(act::sequence({act::scaleTo(kFlipHalfSeconds, 0, kLargeScale),
                             act::call([this, face = std::string(code)] { setCardColor(face); }),
                             act::scaleTo(kFlipHalfSeconds, kLargeScale, kLargeScale), act::call(std::move(then))}));
}

void PokerCard::turnCard(std::string_view code) {
    flip(code, [] {});
}

// First link of the flop chain. With "212333" card 1 turns to "21", card 2 to "23" and card 3 to
// "33". The layer is looked up again after each flip, since it may have been destroyed in the
// meantime.
void PokerCard::turnRiver1(const std::string& flop) {
    flip(std::string_view(flop).substr(0, 2), [flop] {
        if (PokersLayer* cards = PokersLayer::pokersLayer()) cards->turnRiver2(flop);
    });
}

void PokerCard::turnRiver2(const std::string& flop) {
    flip(std::string_view(flop).substr(2, 2), [flop] {
        if (PokersLayer* cards = PokersLayer::pokersLayer()) cards->turnRiver3(flop);
    });
}

void PokerCard::turnRiver3(const std::string& flop) {
    // substr throws when its start lies past the end, so the flop must be full length here;
    // PokersLayer::setFlop cuts it to six characters.
    flip(std::string_view(flop).substr(4, 2), [] {
        if (PokersLayer* cards = PokersLayer::pokersLayer()) cards->recTableCard123();
    });
}

// Changes the base point but not cardPosition_, which follows through notifyUpdateCardPosition.
// Running actions are stopped first, or an earlier move would pull the card elsewhere.
void PokerCard::turnPos(float seconds, int display) {
    if (isSeatCard()) {
        basePoint_ = getCardPosition(PokersLayer::getCardPositionNumByPos(display, isLeft() ? 0 : 1));
    } else if (isOwnCard()) {
        basePoint_ = ownCardPoint(isLeft());
    }
    stopAllActions();
    runAction(act::easeInOut(act::moveTo(seconds, basePoint_), kMoveEaseRate));
}

void PokerCard::adjPos(int display) {
    stopAllActions();
    if (isSeatCard()) {
        // The number follows the card, so that later lookups by display position find it where it stands.
        cardPosition_ = PokersLayer::getCardPositionNumByPos(display, isLeft() ? 0 : 1);
        basePoint_ = getCardPosition(cardPosition_);
    } else if (isOwnCard()) {
        basePoint_ = ownCardPoint(isLeft());
    }
    setPosition(basePoint_);
}

void PokerCard::notifyUpdateCardPosition(Object* anticlockwise) {
    if (!isSeatCard()) return;
    const int old = cardPosition_;
    if (anticlockwise) {
        // Going down, place 8 becomes 6, while 6 and 7 would fall among the board places and wrap
        // to 22 and 23. Going up, 22 and 23 wrap to 6 and 7. Left stays even and right stays odd.
        cardPosition_ = old - kPlacesPerSeat <= kLastBoardPlace ? old + kPlacesPerTurn : old - kPlacesPerSeat;
    } else {
        cardPosition_ = old + kPlacesPerSeat > kLastSeatPlace ? old - kPlacesPerTurn : old + kPlacesPerSeat;
    }
}

}  // namespace morvo
