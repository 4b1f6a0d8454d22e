/*
 * Chooses the bets of the computer opponents. decide takes a strength from handStrength, blurs it
 * with a random amount and compares it with a fixed raising threshold and with the price of a
 * call. handStrength uses a formula for the hole cards before the flop and a table by category
 * afterwards, then adds a bonus for position. The hand is only read here; the caller has to pass
 * the decision on, and the random source is the only state that changes.
 */
#include "desktop/server/PokerOpponent.h"

#include <algorithm>
#include <array>
#include <vector>

namespace desktop::server {
namespace {

constexpr std::array kProfiles{
    OpponentProfile{"bot_amber", "Amber", "avatar/opponent_01.jpg", "f", 12},
    OpponentProfile{"bot_bruno", "Bruno", "avatar/opponent_02.jpg", "m", 7},
    OpponentProfile{"bot_chen", "阿陳", "avatar/opponent_03.jpg", "m", 21},
    OpponentProfile{"bot_daisy", "Daisy", "avatar/opponent_04.jpg", "f", 4},
    OpponentProfile{"bot_emil", "Emil", "avatar/opponent_05.jpg", "m", 15},
    OpponentProfile{"bot_fang", "小芳", "avatar/opponent_06.jpg", "f", 9},
    OpponentProfile{"bot_gus", "Gus", "avatar/opponent_07.jpg", "m", 30},
    OpponentProfile{"bot_hana", "Hana", "avatar/opponent_08.jpg", "f", 18},
    OpponentProfile{"bot_ivan", "Ivan", "avatar/opponent_09.jpg", "m", 2},
    OpponentProfile{"bot_jade", "玉婷", "avatar/opponent_10.jpg", "f", 11},
    OpponentProfile{"bot_kuro", "Kuro", "avatar/opponent_11.jpg", "m", 25},
    OpponentProfile{"bot_lena", "Lena", "avatar/opponent_12.jpg", "f", 6},
};

// The rough share of pots that each category wins once the board is out, from the weakest to the best.
constexpr std::array kCategoryEquity{0.15, 0.42, 0.62, 0.72, 0.8, 0.84, 0.9, 0.96, 0.99, 1.0};
// A late seat knows more, and plays a little looser.
constexpr double kLatePositionBonus = 0.06;
constexpr double kNoise = 0.08;
// Before the flop a pair of nines, at 0.745, passes this alone, while eights, at 0.71, need help
// from position or noise.
constexpr double kRaiseStrength = 0.72;
// A call wants this much more equity than the price of the call.
constexpr double kCallMargin = 0.08;
constexpr int kBluffPercent = 8;
constexpr double kFewestThinkingSeconds = 0.8;
constexpr double kMostThinkingSeconds = 2.6;

double preflopStrength(Card a, Card b) {
    const int high = std::max(a.rank, b.rank);
    const int low = std::min(a.rank, b.rank);
    // Pairs run from 0.5 for twos to 0.92 for aces. Unpaired cards stay lower: ace and king of one
    // suit make 0.606.
    if (high == low) return 0.5 + 0.035 * (high - 2);
    double strength = 0.12 + 0.022 * (high - 2) + 0.012 * (low - 2);
    if (a.suit == b.suit) strength += 0.05;
    if (high - low == 1) strength += 0.04;
    return std::min(strength, 0.7);
}

double postflopStrength(const PokerHand& pokerHand, const HandSeat& seat) {
    const std::span<const Card> board = pokerHand.board();
    const HandValue hand = pokerHand.valueOf(seat);
    // The table is indexed by the number of the category, so its order must follow HandCategory.
    // The top rank separates hands of one category: a pair of aces gets 0.476, a pair of twos
    // 0.428.
    double strength = kCategoryEquity[static_cast<std::size_t>(hand.category)] + 0.004 * hand.ranks[0];
    // A hand that lies all on the board belongs to everyone.
    if (board.size() >= 5 && bestHand(board).category == hand.category) strength -= 0.2;
    return std::clamp(strength, 0.0, 1.0);
}

std::int64_t potTotal(const PokerHand& hand) {
    std::int64_t total = 0;
    for (const Pot& pot : hand.pots()) total += pot.amount;
    // Bets of the current round reach the pots only when it ends, so both have to be added to see
    // what can be won.
    for (const HandSeat& seat : hand.seats()) total += seat.bet;
    return total;
}

}  // namespace

std::span<const OpponentProfile> opponentProfiles() {
    return kProfiles;
}

double handStrength(const PokerHand& hand, int seatNumber) {
    const HandSeat* seat = hand.seat(seatNumber);
    if (!seat) return 0;
    const double strength =
        hand.board().empty() ? preflopStrength(seat->hole[0], seat->hole[1]) : postflopStrength(hand, *seat);
    const std::vector<int> order = hand.orderFromButton();
    // Folded seats keep their place in this order. With three seats the bonus is 0, 0.03 and 0.06,
    // the button getting the most.
    const auto place = std::find(order.begin(), order.end(), seatNumber) - order.begin();
    const double lateness = order.size() > 1 ? static_cast<double>(place) / static_cast<double>(order.size() - 1) : 0;
    return strength + kLatePositionBonus * lateness;
}

Decision decide(const PokerHand& hand, int seatNumber, ServerRandom& random) {
    const HandSeat* seat = hand.seat(seatNumber);
    if (!seat) return {};
    const double noise = static_cast<double>(random.between(-100, 100)) / 100.0 * kNoise;
    const double strength = handStrength(hand, seatNumber) + noise;
    const std::int64_t owed = hand.toCall(seatNumber);
    const std::int64_t pot = potTotal(hand);
    // Drawn on every decision, even when it goes unused, so each decision takes two draws in a
    // fixed order.
    const bool bluff = random.between(1, 100) <= kBluffPercent;

    // A bluff is tried only when checking would be free; against a bet, strength alone leads to a
    // raise.
    if (hand.mayRaise(seatNumber) && (strength > kRaiseStrength || (bluff && owed == 0))) {
        // Half the pot to the whole pot on top of the bet, the stronger the more.
        const double share = 0.5 + 0.5 * std::clamp((strength - kRaiseStrength) / (1 - kRaiseStrength), 0.0, 1.0);
        // The total includes the call. With 20 bet, 40 owed, a pot of 100 and a strength of 0.86,
        // the share is 0.75 and the total 135.
        const std::int64_t wanted = seat->bet + owed + static_cast<std::int64_t>(static_cast<double>(pot) * share);
        const std::int64_t everything = seat->bet + seat->stack;
        // Lifting the total to the minimum matters because act refuses a smaller raise unless it
        // is an all-in.
        const std::int64_t raiseTo = std::max(wanted, hand.minimumRaiseTo());
        if (raiseTo >= everything) return {BetKind::AllIn, everything};
        return {BetKind::Raise, raiseTo};
    }
    if (owed == 0) return {BetKind::Check};
    // The check above has already handled owed == 0, so the divisor is above zero. Owing 50 into a
    // pot of 150 gives a price of 0.25, and a call then needs a strength above 0.33.
    const double price = static_cast<double>(owed) / static_cast<double>(pot + owed);
    if (strength > price + kCallMargin) return {BetKind::Call};
    return {BetKind::Fold};
}

double thinkingSeconds(ServerRandom& random) {
    constexpr int kSteps = 100;
    // The draw is scaled evenly over the range: 50 gives 1.7 seconds.
    const double fraction = static_cast<double>(random.between(0, kSteps)) / kSteps;
    return kFewestThinkingSeconds + fraction * (kMostThinkingSeconds - kFewestThinkingSeconds);
}

}  // namespace desktop::server
