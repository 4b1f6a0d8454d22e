#pragma once

#include <array>

#include "casino/bonus/BonusHands.h"
#include "core/Prelude.h"

namespace morvo {

class BonusChip;

/// The money of a bonus-table hand as chips: the bets fly from the own seat to their spots, the dealer pays the
/// bonus and the winning bets, and at the end everything gathers into one chip that goes to the player or the dealer.
class BonusChipsLayer : public Creatable<BonusChipsLayer, Layer> {
public:
    enum Chip : int { Ante, Bonus, Flop, Turn, River, AnteWin, BonusWin, FlopWin, TurnWin, RiverWin, Merged };
    static constexpr int kChips = 11;

    /// The centre of the table's bet panel.
    static Point betPanel();

    bool init();

    /// Moves the chips of the controller's state.
    void placeBet();
    void placeBet(const BonusHand& hand);

    void initPlayerChip();
    void initWinChip();
    void initChipPosition(BonusChip* chip);
    void initWinChipPosition(BonusChip* chip);
    void initChip();
    void placeWinBet(const BonusHand& hand);
    void returnBonusWin(const BonusHand& hand);
    void removeBonusChips(const BonusHand& hand);
    void playerFold(const BonusHand& hand);
    static Money calculateMergeChipValue(const BonusHand& hand);
    void mergeChips(const BonusHand& hand);
    void displayMergeChip(const BonusHand& hand);
    void playerLose();
    void returnWinBet();
    void removeMergeChip();
    void removeAllChips(const BonusHand& hand);

    /// The bonus payout less the bonus bet, from the hand's result.
    void setBonusProfit(Money profit) { bonusProfit_ = profit; }
    Money getBonusProfit() const { return bonusProfit_; }
    BonusChip* getChip(Chip chip) const { return chips_[chip]; }

private:
    /// The chip shows the value and flies to its spot.
    void throwChip(Chip chip, Money value, Point to, float seconds);
    void fly(Chip chip, Point to, float seconds);
    void removeChip(Chip chip);

    std::array<Weak<BonusChip>, kChips> chips_;
    Money bonusProfit_ = 0;
};

}  // namespace morvo
