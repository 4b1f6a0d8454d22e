/*
 * Takes the blackjack messages off the game data's queue and turns them into card flights, totals
 * and the result show. The pop loop runs while isBusy_ is false; a handler that returns
 * Ending::Hold closes that gate, and a later busydone opens it and starts the loop again. The card
 * handlers arrange that call themselves through prebusydoneDelay, so a new handler that holds must
 * also see to its resume, or the queue stands still.
 */
#include "casino/blackjack/BlackJackLayer.h"
#include "casino/blackjack/BlackJackMessages.h"
#include "casino/blackjack/BlackJackNotifications.h"
#include "casino/blackjack/BlackJackPoker.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"

// The pump: the blackjack messages of the queue, one at a time.

namespace morvo {
namespace {

// How long a card's flight holds the pump, and when its totals show.
constexpr float kFirstCardsResume = 0.3f, kLaterCardResume = 0.5f, kTotalsAfterCard = 0.4f;
// A reveal shows its totals at 0.3 s, before the pump resumes at 0.5 s. With the first cards it is
// the other way round: the next message may start at 0.3 s while the totals of the card before it
// still wait for 0.4 s.
constexpr float kRevealResume = 0.5f, kTotalsAfterReveal = 0.3f;
// Counted from 0, like DealtCard::position, because the reveal looks for the card by that number.
constexpr int kFaceDownPosition = 1;

}  // namespace

void BlackJackLayer::notifyNewMessage(int) {
    getCommandArrayObject();
}

void BlackJackLayer::busydone() {
    isBusy_ = false;
    getCommandArrayObject();
}

void BlackJackLayer::getCommandArrayObject() {
    // A resume from inside a handler lets the running pass go on.
    if (pumping_) return;
    pumping_ = true;
    GameData& data = gameData();
    KeyValueParam message;
    while (!isBusy_ && data.popQueuedMessage(&message)) {
        // A key without a handler is popped and dropped, and the loop goes straight on to the next
        // message.
        const Handler handler = handlerFor(message.key);
        if (handler && (this->*handler)(message) == Ending::Hold) isBusy_ = true;
    }
    pumping_ = false;
}

BlackJackLayer::Handler BlackJackLayer::handlerFor(SocketKey key) {
    switch (key) {
    case SocketKey::BlackJackTurn: return &BlackJackLayer::turn;
    case SocketKey::BlackJackPlayerCard: return &BlackJackLayer::playerCard;
    case SocketKey::BlackJackDealerCard: return &BlackJackLayer::dealerCard;
    case SocketKey::BlackJackResult: return &BlackJackLayer::result;
    case SocketKey::BlackJackRewardBack: return &BlackJackLayer::rewardBack;
    default: return nullptr;
    }
}

void BlackJackLayer::prebusydoneDelay(float seconds) {
    later(seconds, [this] { busydone(); });
}

// The lambda holds its own Ref, which keeps the totals alive until the delay has run out.
void BlackJackLayer::pointNotifyDelay(float seconds, const Ref<BJScoreParam>& score) {
    later(seconds, [score] { post(BJScore, score); });
}

BlackJackLayer::Ending BlackJackLayer::turn(const KeyValueParam&) {
    // A turn after a double means that the server refused it.
    wasDouble_ = false;
    flagChangByState(isFirstHit_ ? BlackJackStateType::DecisionWithDouble : BlackJackStateType::Decision);
    return Ending::Next;
}

BlackJackLayer::Ending BlackJackLayer::playerCard(const KeyValueParam& message) {
    std::optional<blackjack::DealtCard> card = blackjack::readCard(message.value);
    // A card that cannot be placed is skipped, so that the hand goes on.
    if (!card) return Ending::Next;
    // Totals of 7 and 17 become 17 and 0 here, so one number is left to show.
    if (wasDouble_) card = blackjack::afterDouble(*card);
    dellingCardDelay(0, true, card->code, card->position);
    prebusydoneDelay(isFirstHit_ ? kFirstCardsResume : kLaterCardResume);
    pointNotifyDelay(kTotalsAfterCard, BJScoreParam::create(true, card->point1, card->point2, card->position));
    return Ending::Hold;
}

BlackJackLayer::Ending BlackJackLayer::dealerCard(const KeyValueParam& message) {
    // This test has to come first: readCard gives nothing for an empty array, and the face-down
    // card would be skipped.
    if (blackjack::isFaceDownCard(message.value)) {
        dellingCardDelay(0, false, {}, kFaceDownPosition);
        prebusydoneDelay(kFirstCardsResume);
        return Ending::Hold;
    }
    const std::optional<blackjack::DealtCard> card = blackjack::readCard(message.value);
    if (!card) return Ending::Next;
    Ref<BJScoreParam> score = BJScoreParam::create(false, card->point1, card->point2, card->position);
    if (!card->reveal) {
        dellingCardDelay(0, false, card->code, card->position);
        prebusydoneDelay(isFirstHit_ ? kFirstCardsResume : kLaterCardResume);
        pointNotifyDelay(kTotalsAfterCard, score);
        return Ending::Hold;
    }
    bool turned = false;
    for (const Ref<Node>& node : cardsLayer_->getChildren()) {
        auto* poker = dynamic_cast<BlackJackPoker*>(node.get());
        if (!poker || poker->getIsPlayerCard() || poker->getCardIndex() != card->position) continue;
        // The face-down card was dealt with an empty code, so a card that already has one is
        // passed over.
        if (!poker->getColorCount().empty()) continue;
        poker->turnCard(card->code);
        turned = true;
    }
    // A reveal that finds no face-down card changes nothing on the table.
    if (!turned) return Ending::Next;
    prebusydoneDelay(kRevealResume);
    pointNotifyDelay(kTotalsAfterReveal, score);
    return Ending::Hold;
}

BlackJackLayer::Ending BlackJackLayer::result(const KeyValueParam& message) {
    const std::optional<blackjack::HandResult> read = blackjack::readResult(message.value);
    if (!read) return Ending::Next;
    // A push has no winner and posts nothing. Otherwise the first argument says whether the player
    // won, and the zeros only fill the remaining fields.
    if (!read->isPush) post(BJScoreLose, BJScoreParam::create(blackjack::playerWon(read->type), 0, 0, 0));
    isBusy_ = true;
    showBJResult(*BJResultParam::create(read->type, read->money));
    return Ending::Hold;
}

BlackJackLayer::Ending BlackJackLayer::rewardBack(const KeyValueParam&) {
    isRewardBack_ = true;
    if (!isFinishDone_) return Ending::Next;
    // The gate is closed before the reset, whose resume opens it again while the loop is still
    // running. Returning Hold afterwards would close it once more with that resume already spent.
    isBusy_ = true;
    flagChangByState(BlackJackStateType::Betting);
    // The reset has let the pump go on.
    return Ending::Next;
}

}  // namespace morvo
