#pragma once

#include <array>
#include <string>
#include <string_view>

#include "casino/bonus/BonusHands.h"
#include "core/Prelude.h"

namespace morvo {

class BonusCard;

/// The bonus table's nine cards: the own two, the dealer's two and the board. It deals them from the shoe, turns
/// them when their codes are known (letting the controller's pump go on), marks the winning five and sweeps them to
/// the discard stack at the end of the hand.
class BonusCardsLayer : public Creatable<BonusCardsLayer, Layer> {
public:
    enum Card : int { PlayerCard1, PlayerCard2, DealerCard1, DealerCard2, Flop1, Flop2, Flop3, Turn, River };
    static constexpr int kCards = 9;

    /// Where a card lies when dealt.
    static Point cardPlace(Card card);

    bool init();

    void initCards();
    /// Deals the cards of the controller's state.
    void dealCard();
    void dealCard(BonusGameState state);
    /// The card waits on the shoe, turned, to be dealt.
    void setCardInitStatus(BonusCard* card);
    void dealPlayerCard1();
    void dealPlayerCard2();
    void dealDealerCard1();
    void dealDealerCard2();
    void dealFlopCard1();
    void dealFlopCard2();
    void dealFlopCard3();
    void dealTurnCard();
    void dealRiverCard();

    /// The turns: each of the first four lets the controller's pump go on.
    void flipPlayerCard();
    void flipFlopCard();
    void flipTurnCard();
    void flipRiverCard();
    void flipDealerCard();

    /// Lifts and rings the cards of the winning five (ten characters), greys the others.
    void displayWinningCard(std::string_view five);
    static bool isCardWin(const BonusCard* card, const std::array<std::string, 5>& codes);

    /// The end of the hand: every card face down, then gathered and swept to the discard stack.
    void clearCard();
    void flipAllCards();
    void combineCardinRow();
    void moveCardToCenter(BonusCard* card);
    void moveCardToDiscard(BonusCard* card);
    void invisibleCards();
    void removeCards();

    BonusCard* getCard(Card card) const { return cards_[card]; }

private:
    void deal(Card which);
    /// Sets the codes of the cards and turns them up.
    void flipUp(Card first, Card last, int firstCode);

    std::array<Ref<BonusCard>, kCards> cards_;
};

}  // namespace morvo
