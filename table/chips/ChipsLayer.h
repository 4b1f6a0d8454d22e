#pragma once

#include <array>
#include <string_view>

#include "core/Prelude.h"
#include "table/chips/ChipSet.h"

namespace morvo {

class TableLinks;

/// A hand has been won; the table's other layers clear what belongs to the hand.
inline constexpr Notification<> GameSuccess{"NotifyGameSuccess"};

/// Moves the chips on the table: bets fly to their spots, gather into the pot, and the pots fly to their winners. It
/// keeps the nine pots, their total, and each display position's bet of the betting round.
class ChipsLayer : public Creatable<ChipsLayer, Layer> {
public:
    static constexpr int kPots = 9;
    static constexpr int kPotTag = 9;
    static constexpr int kBetTag = 8;

    /// Where a stack stands.
    enum class Place { Seat = 0, BetSpot = 1, Pot = 2 };

    /// The live instance, or null.
    static ChipsLayer* chipsLayer();

    /// The point of a kind of place for a display position, through the chair mapping of sit-and-go tables.
    static Point getChipPosition(Place place, int display);

    bool init();
    ~ChipsLayer() override;

    /// A new hand or table: no stacks, no pots.
    void initChips();

    ChipSet* readChipSetByPos(int display) const;
    void throwChip(int display, Money amount);
    void smallBlindProcess(std::string_view text);
    void bigBlindProcess(std::string_view text);
    void potProcess(std::string_view text);
    void currentPots(std::string_view pots);
    void currentPlayingChipsProcess(std::string_view pots, std::string_view spent);
    void showDownProcess(std::string_view json);
    void noShowDownProcess(std::string_view text);
    /// Whether the own player has money at stake in the running hand.
    bool checkWasSpent() const;
    void centerMoneySetString(std::string_view text);

    /// The seats have turned that many display positions clockwise (anticlockwise when negative): every stack and
    /// bet goes with its seat, moving in that time, at once for 0. The pot stays.
    void shiftChipSets(int steps, float seconds);

    Money readPlusMoneyArray(int display) const;
    void setPlusMoneyArray(int display, Money amount);

    Money getTotal() const { return total_; }
    Money getPot(int index) const;
    ChipSet* getPotStack() const { return potStack_.get(); }

private:
    void blindProcess(std::string_view text, bool small);
    /// Reads the pots; true when the total differs from the one shown.
    bool readPots(std::string_view text);
    void centralizeChip(Money total);
    /// A stack of a kind, tagged and stacked as its kind is.
    ChipSet* addStack(ChipSet::Kind kind, int position, Money amount, Point at);
    ChipSet* addPotStack(Money total);
    /// What every payout starts with; null when there is nothing to pay on screen.
    TableLinks* beginPayout();
    /// A payout of `amount` flies from the pot to the seat, whose chips are `after` once it lands.
    void distributeChip(int display, Money amount, Money after);
    /// A pot leaves the total shown.
    void payPot(int poolIndex);
    void fadeOutPot();

    std::array<Money, kPots> pots_{};
    std::array<Money, kPots> bets_{};
    Money total_ = 0;
    Money lastTotalShown_ = 0;
    Weak<ChipSet> potStack_;
};

}  // namespace morvo
