/*
 * Carries a card from the shoe to its row and later to the discard point. A code set before
 * dellingTo makes the card turn over when the flight ends; with an empty one it stays face down
 * until turnCard is called. A turn has two halves: the width shrinks to 0, the picture changes
 * unseen, and the width grows back. BJPokerBack starts the way out, which ends with the card
 * removing itself.
 */
#include "casino/blackjack/BlackJackPoker.h"

#include "casino/blackjack/BlackJackNotifications.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

// From the centre of the visible area.
constexpr Point kDiscard{-192.5f, 74.5f};
constexpr Point kShoe{182.5f, 58.5f};
constexpr float kShoeScale = 0.62f, kShoeRotation = -76;
constexpr Point kPlayerRow{-10, -31}, kDealerRow{-12.5f, 50};
constexpr float kPlayerStep = 20, kDealerStep = 25.5f;
constexpr float kPlayerScale = 1, kDealerScale = 0.85f;
constexpr float kBackScale = 0.596f;

constexpr float kFlight = 0.2f, kHalfTurn = 0.15f, kReturn = 0.5f;

constexpr const char* kTurnSound = "turn_river.mp3";
constexpr std::string_view kBack = "poker_back";

}  // namespace

Ref<BlackJackPoker> BlackJackPoker::createWithPlayerCard(bool isPlayer) {
    Ref<BlackJackPoker> card = make<BlackJackPoker>();
    return card->initWithPlayerCard(isPlayer) ? card : nullptr;
}

bool BlackJackPoker::initWithPlayerCard(bool isPlayer) {
    setPicture(fmt::format("{}.png", kBack));
    isPlayerCard_ = isPlayer;
    discardPoint_ = screenCenter() + kDiscard;
    shoePoint_ = screenCenter() + kShoe;
    setPosition(shoePoint_);
    setScale(kShoeScale);
    setRotation(kShoeRotation);
    setCascadeOpacity(true);
    observe(BJPokerBack, [this] { goBack(); });
    return true;
}

Point BlackJackPoker::rowPlace(bool isPlayer, int position) {
    const auto at = static_cast<float>(position);
    // At position 2 a player's card stands at x -10 + 40 = 30 from the centre, a dealer's at -12.5
    // + 51 = 38.5.
    return screenCenter() +
           (isPlayer ? kPlayerRow + Point{kPlayerStep * at, 0} : kDealerRow + Point{kDealerStep * at, 0});
}

float BlackJackPoker::rowScale(bool isPlayer) {
    return isPlayer ? kPlayerScale : kDealerScale;
}

void BlackJackPoker::dellingTo(int position) {
    cardIndex_ = position;
    const float scale = rowScale(isPlayerCard_);
    runAction(act::sequence({act::spawn({act::scaleTo(kFlight, scale),
                                         act::easeInOut(act::moveTo(kFlight, rowPlace(isPlayerCard_, position)), 2)}),
                             act::call([this] { callTurnCard(); })}));
    // The rotation is relative: -76 plus 76 gives 0 only for a card still tilted as at the shoe.
    runAction(act::rotateBy(kFlight, -kShoeRotation));
}

void BlackJackPoker::putTo(int position) {
    cardIndex_ = position;
    setPosition(rowPlace(isPlayerCard_, position));
    setScale(rowScale(isPlayerCard_));
    setRotation(0);
}

void BlackJackPoker::callTurnCard() {
    if (!colorCount_.empty()) turnCard(colorCount_);
}

void BlackJackPoker::turnCard(const std::string& code) {
    MusicUtility::playMusicEffect(kTurnSound, false);
    const float scale = rowScale(isPlayerCard_);
    // The callback keeps its own copy of the code, because the reference may be to colorCount_,
    // which can change during the half turn.
    runAction(act::sequence({act::scaleTo(kHalfTurn, 0, scale), act::call([this, code] { turnCardB(code); })}));
}

void BlackJackPoker::turnCardB(const std::string& code) {
    setCardColor(code);
    runAction(act::scaleTo(kHalfTurn, rowScale(isPlayerCard_)));
}

void BlackJackPoker::setCardColor(const std::string& code) {
    // "-1" needs its own test because it has two characters. A rejected code leaves the old
    // picture and code, and turnCardB still widens the card again.
    if (code.size() <= 1 || code == "-1") return;
    colorCount_ = code;
    setPicture(code + ".png");
}

void BlackJackPoker::goBack() {
    turnCardBack();
    // The turn takes 0.15 + 0.15 = 0.3 s beside this 0.5 s flight, so the card is face down before
    // it is removed.
    runAction(
        act::sequence({act::spawn({act::fadeTo(kReturn, 0), act::easeInOut(act::moveTo(kReturn, discardPoint_), 2)}),
                       act::removeSelf()}));
}

void BlackJackPoker::turnCardBack() {
    runAction(act::sequence({act::scaleTo(kHalfTurn, 0, getScaleY()), act::call([this] { turnCardBackB(); })}));
}

void BlackJackPoker::turnCardBackB() {
    // Face down again on its way to the discard pile.
    MusicUtility::playMusicEffect(kTurnSound, false);
    setPicture(fmt::format("{}.png", kBack));
    colorCount_ = kBack;
    runAction(act::scaleTo(kHalfTurn, kBackScale));
}

}  // namespace morvo
