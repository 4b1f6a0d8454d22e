#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "desktop/server/PokerCards.h"

namespace desktop::server {

inline constexpr int kTableSeats = 9;

enum class Street { Preflop, Flop, Turn, River, Showdown, Finished };

/// What a player asks to do on his turn; `Raise` carries the total that he wants to have bet in the round.
enum class BetKind { Fold, Check, Call, Raise, AllIn };

/// A player who takes part in the hand, by seat, with the chips he brought to it.
struct HandPlayer {
    int seat = 0;
    std::int64_t chips = 0;
};

struct HandSeat {
    int seat = 0;
    /// Chips behind, not yet bet.
    std::int64_t stack = 0;
    /// Put in during the current betting round.
    std::int64_t bet = 0;
    /// Put in during the whole hand, this round included.
    std::int64_t committed = 0;
    std::array<Card, 2> hole{};
    bool folded = false;
    bool allIn = false;
    /// Has acted since the last full raise; a player who has, faces only a short all-in and may not raise again.
    bool acted = false;
    bool mayRaise = true;
};

struct Pot {
    std::int64_t amount = 0;
    /// Seats that may win it.
    std::vector<int> eligible;
};

/// How a bet went: the kind that it turned out to be and the seat's total of the round after it.
struct BetResult {
    BetKind kind = BetKind::Fold;
    std::int64_t total = 0;
};

struct Award {
    int seat = 0;
    std::int64_t chips = 0;
    /// Empty when the hand ended without a showdown.
    std::optional<HandValue> hand;
};

/// One pot paid out: who won how much of it.
struct PotAward {
    std::int64_t amount = 0;
    std::vector<Award> winners;
};

/// One hand of no-limit hold'em: blinds, betting rounds, the board, pots and the showdown. It knows nothing of time,
/// names or messages; every chip stays in a stack, a bet or a pot until the payout puts it back into a stack.
class PokerHand {
public:
    /// Players in any order; the button must be one of their seats. The deck gives the cards from its front: two to
    /// each player from the left of the button, then the board.
    PokerHand(std::vector<HandPlayer> players, int buttonSeat, std::int64_t smallBlind, std::vector<Card> deck);

    Street street() const { return street_; }
    bool finished() const { return street_ == Street::Finished; }
    int button() const { return button_; }
    int smallBlindSeat() const { return smallBlindSeat_; }
    int bigBlindSeat() const { return bigBlindSeat_; }
    std::int64_t smallBlind() const { return smallBlind_; }
    std::int64_t bigBlind() const { return smallBlind_ * 2; }
    /// The seat whose turn it is; nothing between rounds and once no more betting is possible.
    std::optional<int> toAct() const;
    const std::vector<HandSeat>& seats() const { return seats_; }
    const HandSeat* seat(int number) const;
    std::span<const Card> board() const { return {board_.data(), boardSize_}; }

    /// What the seat to act would need to call, and the smallest total he may raise to.
    std::int64_t toCall(int number) const;
    std::int64_t minimumRaiseTo() const { return currentBet_ + lastRaise_; }
    bool mayRaise(int number) const;

    /// Nothing, and no change, when it is not the seat's turn or the bet breaks a rule. A call with nothing to call
    /// is a check, a raise to every chip is an all-in, and an all-in that reaches no further than the bet, or that
    /// may not raise, is a call.
    std::optional<BetResult> act(int number, BetKind kind, std::int64_t raiseTo = 0);
    /// A player who leaves before the showdown folds at once, even out of turn; his chips behind leave with him.
    std::int64_t leave(int number);

    /// True when the betting round is over and the next step is to gather the bets.
    bool roundOver() const { return roundOver_; }
    /// Gathers the bets into the pots, returning what nobody called, and deals the next street or, when the
    /// betting is over, goes to the showdown. Only when the round is over.
    void nextStreet();
    /// The pots as they stand after the last gathering, main pot first.
    const std::vector<Pot>& pots() const { return pots_; }
    /// Everyone but one folded: he takes every pot.
    bool wonWithoutShowdown() const { return activeCount() == 1; }
    /// Pays every pot and ends the hand. Only at the showdown or when one player is left.
    std::vector<PotAward> payout();

    /// The best five of the seat's hole cards and the board as it stands.
    HandValue valueOf(const HandSeat& seat) const;

    /// Every chip of the hand: stacks, bets and pots.
    std::int64_t chipsInPlay() const;
    /// The seats in turn order from the left of the button.
    std::vector<int> orderFromButton() const;

private:
    HandSeat* find(int number);
    int activeCount() const;
    int bettingCount() const;
    std::optional<std::size_t> nextToAct(std::size_t after) const;
    void post(HandSeat& seat, std::int64_t amount);
    void putIn(HandSeat& seat, std::int64_t total);
    void afterAction();
    void returnUncalled();
    void gatherPots();
    void dealBoard(std::size_t count);
    std::vector<Award> split(const Pot& pot) const;

    std::vector<HandSeat> seats_;  // in seat order
    std::vector<Card> deck_;
    std::size_t nextCard_ = 0;
    std::array<Card, 5> board_{};
    std::size_t boardSize_ = 0;
    std::vector<Pot> pots_;
    Street street_ = Street::Preflop;
    int button_ = 0;
    int smallBlindSeat_ = 0;
    int bigBlindSeat_ = 0;
    std::int64_t smallBlind_ = 0;
    std::int64_t currentBet_ = 0;
    std::int64_t lastRaise_ = 0;
    std::optional<std::size_t> toAct_;
    bool roundOver_ = false;
};

}  // namespace desktop::server
