/*
 * Runs one hand of hold'em as a small state machine over seats_. The constructor deals the hole
 * cards and posts the blinds; act and leave then move chips and pass toAct_, an index into seats_
 * and not a seat number, until roundOver_ is set. The caller answers that with nextStreet, which
 * gathers the bets and deals on or moves to the showdown, where payout settles the pots. A refused
 * bet returns before any state has changed.
 */
#include "desktop/server/PokerHand.h"

#include <algorithm>

namespace desktop::server {
namespace {

constexpr std::size_t kHoleCards = 2;
constexpr std::size_t kFlopCards = 3;

}  // namespace

PokerHand::PokerHand(std::vector<HandPlayer> players, int buttonSeat, std::int64_t smallBlind, std::vector<Card> deck)
    : deck_(std::move(deck)), button_(buttonSeat), smallBlind_(smallBlind) {
    // Seat order lets an index that steps modulo the size go round the table; nextToAct and
    // orderFromButton both rely on it.
    std::sort(players.begin(), players.end(), [](const HandPlayer& a, const HandPlayer& b) { return a.seat < b.seat; });
    for (const HandPlayer& player : players) seats_.push_back({.seat = player.seat, .stack = player.chips});
    const auto buttonAt =
        std::find_if(seats_.begin(), seats_.end(), [&](const HandSeat& s) { return s.seat >= button_; });
    const std::size_t buttonIndex = buttonAt == seats_.end() ? 0 : static_cast<std::size_t>(buttonAt - seats_.begin());
    // A button number without a player moves to the next occupied seat: with seats 2, 5 and 8,
    // button 6 becomes 8 and button 9 becomes 2. This has to come before the deal, since
    // orderFromButton looks for the exact number.
    if (!seats_.empty()) button_ = seats_[buttonIndex].seat;

    // Cards go round one at a time: with three players the first seat gets deck cards 0 and 3, and
    // nextCard_ ends at 6, where the board starts.
    for (std::size_t round = 0; round < kHoleCards; ++round) {
        for (const int number : orderFromButton()) {
            if (nextCard_ < deck_.size()) find(number)->hole[round] = deck_[nextCard_++];
        }
    }

    const std::size_t count = seats_.size();
    // Heads up, the button posts the small blind and acts first before the flop.
    const std::size_t small = count == 2 ? buttonIndex : (buttonIndex + 1) % std::max<std::size_t>(count, 1);
    // The max keeps the modulo from dividing by zero at an empty table, because this runs before
    // the count is tested.
    const std::size_t big = (small + 1) % std::max<std::size_t>(count, 1);
    if (count < 2) {
        street_ = Street::Showdown;
        return;
    }
    smallBlindSeat_ = seats_[small].seat;
    bigBlindSeat_ = seats_[big].seat;
    post(seats_[small], smallBlind_);
    post(seats_[big], bigBlind());
    // The bet to match is the full big blind even if its seat could not cover it: with blinds of
    // 10 and 20 and only 15 posted, the others still owe 20.
    currentBet_ = bigBlind();
    // This sets the first minimum raise, so with a big blind of 20 a raise must reach at least 40.
    lastRaise_ = bigBlind();
    // The search starts after the big blind and comes to that seat last. Posting does not count as
    // acting, so the big blind still gets a turn when everyone just calls.
    toAct_ = nextToAct(big);
    roundOver_ = !toAct_;
}

std::optional<int> PokerHand::toAct() const {
    if (!toAct_) return std::nullopt;
    return seats_[*toAct_].seat;
}

const HandSeat* PokerHand::seat(int number) const {
    const auto found = std::find_if(seats_.begin(), seats_.end(), [&](const HandSeat& s) { return s.seat == number; });
    return found == seats_.end() ? nullptr : &*found;
}

HandSeat* PokerHand::find(int number) {
    return const_cast<HandSeat*>(std::as_const(*this).seat(number));
}

std::int64_t PokerHand::toCall(int number) const {
    const HandSeat* s = seat(number);
    return s ? std::max<std::int64_t>(0, currentBet_ - s->bet) : 0;
}

bool PokerHand::mayRaise(int number) const {
    const HandSeat* s = seat(number);
    // A stack that only matches the bet can call but not raise, so the comparison is strict.
    return s && s->mayRaise && s->stack + s->bet > currentBet_;
}

int PokerHand::activeCount() const {
    return static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const HandSeat& s) { return !s.folded; }));
}

int PokerHand::bettingCount() const {
    return static_cast<int>(
        std::count_if(seats_.begin(), seats_.end(), [](const HandSeat& s) { return !s.folded && !s.allIn; }));
}

std::optional<std::size_t> PokerHand::nextToAct(std::size_t after) const {
    // All-in players count as active here, so the hand goes on with them although they get no more
    // turns.
    if (activeCount() < 2) return std::nullopt;
    const bool othersBet = bettingCount() > 1;
    // The walk runs through all seats and ends on the starting one, so a single player who still
    // owes chips is found from any starting point.
    for (std::size_t step = 1; step <= seats_.size(); ++step) {
        const std::size_t i = (after + step) % seats_.size();
        const HandSeat& s = seats_[i];
        if (s.folded || s.allIn) continue;
        // The last player with chips has nothing to decide once his bet stands, since no one is left to bet against.
        if (s.bet < currentBet_ || (!s.acted && othersBet)) return i;
    }
    return std::nullopt;
}

void PokerHand::post(HandSeat& s, std::int64_t amount) {
    // A stack shorter than the blind posts what it has, and putIn then marks it all-in.
    putIn(s, s.bet + std::min(amount, s.stack));
}

// The total is the seat's bet for the whole round, not the chips to add. With 20 bet and 50
// behind, a total of 100 adds only 50 and leaves the seat all-in. Stack, bet and committed change
// together here, which keeps the pots in step with the bets.
void PokerHand::putIn(HandSeat& s, std::int64_t total) {
    const std::int64_t added = std::clamp<std::int64_t>(total - s.bet, 0, s.stack);
    s.stack -= added;
    s.bet += added;
    s.committed += added;
    if (s.stack == 0) s.allIn = true;
}

std::optional<BetResult> PokerHand::act(int number, BetKind kind, std::int64_t raiseTo) {
    if (!toAct_ || seats_[*toAct_].seat != number) return std::nullopt;
    HandSeat& s = seats_[*toAct_];
    const std::int64_t owed = currentBet_ - s.bet;
    const std::int64_t everything = s.bet + s.stack;
    // The kind is settled before the switch, so the result reports what really happened and each
    // case below can rely on it.
    if (kind == BetKind::Call && owed <= 0) kind = BetKind::Check;
    // A raise for every chip has to become an all-in, because only an all-in may fall short of the
    // minimum raise.
    if (kind == BetKind::Raise && raiseTo == everything) kind = BetKind::AllIn;
    // Facing a short all-in after acting, a player may only call, so his all-in is a call.
    if (kind == BetKind::AllIn && !s.mayRaise && everything > currentBet_) kind = BetKind::Call;
    if (kind == BetKind::AllIn && everything <= currentBet_) kind = BetKind::Call;

    switch (kind) {
    case BetKind::Fold: s.folded = true; break;
    case BetKind::Check:
        if (owed > 0) return std::nullopt;
        break;
    // A stack too short for the bet calls with what it has, since putIn stops at the stack.
    case BetKind::Call: putIn(s, currentBet_); break;
    case BetKind::Raise:
    case BetKind::AllIn: {
        const std::int64_t total = kind == BetKind::AllIn ? everything : raiseTo;
        // The size is measured against the old bet, before currentBet_ moves. With a bet of 100
        // and a last raise of 60, a total of 160 is full, while an all-in for 130 is not and
        // leaves lastRaise_ at 60.
        const bool full = total - currentBet_ >= lastRaise_;
        if (!s.mayRaise || total > everything || (kind == BetKind::Raise && !full)) return std::nullopt;
        if (full) lastRaise_ = total - currentBet_;
        currentBet_ = total;
        putIn(s, total);
        // A full raise lets everyone raise again; a short all-in only asks those who acted to call the rest.
        for (HandSeat& other : seats_) {
            if (&other == &s) continue;
            if (full) other.mayRaise = true;
            if (!full && other.acted) other.mayRaise = false;
            // This is cleared last because the line above reads it. A seat that lost its right to
            // raise keeps it lost until a full raise or the next street.
            other.acted = false;
        }
        break;
    }
    }
    s.acted = true;
    const BetResult result{kind, s.bet};
    afterAction();
    return result;
}

void PokerHand::afterAction() {
    toAct_ = toAct_ ? nextToAct(*toAct_) : std::nullopt;
    if (!toAct_) roundOver_ = true;
}

std::int64_t PokerHand::leave(int number) {
    HandSeat* s = find(number);
    // From the showdown on, leaving changes nothing and returns 0, so the seat keeps its cards and
    // its claim to the pots.
    if (!s || street_ >= Street::Showdown) return 0;
    const std::int64_t chips = s->stack;
    // Only the chips behind go with the player; his bet and committed chips stay and still count
    // towards the pots.
    s->stack = 0;
    s->folded = true;
    if (roundOver_) return chips;
    // The turn passes on when it was his, or when his going leaves the one in turn with nothing to decide.
    const std::size_t index = static_cast<std::size_t>(s - seats_.data());
    if (toAct_) {
        // When someone else leaves, the search starts one seat before the current one, so that
        // seat is checked first and keeps the turn if it still has a decision. With four seats,
        // turn index 2 and index 0 leaving, it starts from 1.
        const std::size_t from = *toAct_ == index ? index : (*toAct_ + seats_.size() - 1) % seats_.size();
        toAct_ = nextToAct(from);
    }
    if (!toAct_) roundOver_ = true;
    return chips;
}

void PokerHand::returnUncalled() {
    std::vector<std::int64_t> bets;
    for (const HandSeat& s : seats_) bets.push_back(s.bet);
    std::sort(bets.rbegin(), bets.rend());
    // The runner-up may be a folded bet, since those chips also matched. Bets of 100, 60 and 20
    // return 40 to the largest, while equal top bets return nothing.
    if (bets.size() < 2 || bets[0] == bets[1]) return;
    // A bet that nobody matched goes back, unless its maker folded by leaving: then it is dead money in the pot.
    for (HandSeat& s : seats_) {
        if (s.bet != bets[0] || s.folded) continue;
        const std::int64_t back = bets[0] - bets[1];
        s.bet -= back;
        // Lowering committed too keeps the returned chips out of the pots, which gatherPots builds
        // from committed alone.
        s.committed -= back;
        s.stack += back;
        if (s.stack > 0) s.allIn = false;
    }
}

void PokerHand::gatherPots() {
    // This must run before the bets are zeroed, as it compares them to find the unmatched part.
    returnUncalled();
    for (HandSeat& s : seats_) s.bet = 0;
    // One pot for each level at which a player still in the hand is all in; folded chips count where they reach.
    std::vector<std::int64_t> levels;
    for (const HandSeat& s : seats_) {
        if (!s.folded && s.committed > 0) levels.push_back(s.committed);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // The pots are rebuilt from the whole hand's committed chips each time and not added to, so a
    // repeated call gives the same result.
    pots_.clear();
    // Each pot takes the slice between two levels. Commitments of 50, 100 and 100 give levels 50
    // and 100: a pot of 150 for all three, then one of 100 for the two larger.
    std::int64_t below = 0;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const bool top = l + 1 == levels.size();
        Pot pot;
        for (const HandSeat& s : seats_) {
            // The top level has no ceiling, so a folded player's chips beyond the highest live
            // commitment still land in a pot.
            const std::int64_t reach = top ? s.committed : std::min(s.committed, levels[l]);
            pot.amount += std::max<std::int64_t>(0, reach - below);
            if (!s.folded && s.committed >= levels[l]) pot.eligible.push_back(s.seat);
        }
        below = levels[l];
        if (pot.amount > 0) pots_.push_back(std::move(pot));
    }
}

void PokerHand::dealBoard(std::size_t count) {
    for (std::size_t i = 0; i < count && boardSize_ < board_.size() && nextCard_ < deck_.size(); ++i) {
        board_[boardSize_++] = deck_[nextCard_++];
    }
}

void PokerHand::nextStreet() {
    if (!roundOver_ || street_ >= Street::Showdown) return;
    gatherPots();
    currentBet_ = 0;
    lastRaise_ = bigBlind();
    for (HandSeat& s : seats_) {
        s.acted = false;
        s.mayRaise = true;
    }
    if (activeCount() < 2 || street_ == Street::River) {
        street_ = Street::Showdown;
        toAct_.reset();
        return;
    }
    // The cast relies on Street listing the streets in playing order.
    street_ = static_cast<Street>(static_cast<int>(street_) + 1);
    dealBoard(street_ == Street::Flop ? kFlopCards : 1);
    const auto buttonAt =
        std::find_if(seats_.begin(), seats_.end(), [&](const HandSeat& s) { return s.seat == button_; });
    // Play starts left of the button, so heads up the big blind acts first from the flop on.
    toAct_ = nextToAct(static_cast<std::size_t>(buttonAt - seats_.begin()));
    // With at most one player able to bet, nobody is found and the round is over at once; repeated
    // calls then deal the rest of the board up to the showdown.
    roundOver_ = !toAct_;
}

std::vector<Award> PokerHand::split(const Pot& pot) const {
    std::vector<Award> winners;
    // Going from the left of the button puts the winners in the order in which the odd chips are
    // handed out.
    for (const int number : orderFromButton()) {
        if (std::find(pot.eligible.begin(), pot.eligible.end(), number) == pot.eligible.end()) continue;
        const HandValue value = valueOf(*seat(number));
        if (!winners.empty() && value < *winners.front().hand) continue;
        // All the winners kept so far are equal, so comparing with the front one is enough; a
        // better hand replaces them all and an equal one joins them.
        if (!winners.empty() && value > *winners.front().hand) winners.clear();
        winners.push_back({number, 0, value});
    }
    if (winners.empty()) return winners;
    // The odd chips go one each to the winners nearest the button's left.
    const auto count = static_cast<std::int64_t>(winners.size());
    for (std::int64_t i = 0; i < count; ++i) {
        // A pot of 101 between two winners pays 51 and 50, so the shares add up to the pot
        // exactly.
        winners[static_cast<std::size_t>(i)].chips = pot.amount / count + (i < pot.amount % count ? 1 : 0);
    }
    return winners;
}

std::vector<PotAward> PokerHand::payout() {
    std::vector<PotAward> awards;
    if (street_ != Street::Showdown) return awards;
    // Bets still out when the last opponent folded come in now; gathering twice changes nothing.
    gatherPots();
    const bool showdown = !wonWithoutShowdown();
    const auto last = std::find_if(seats_.begin(), seats_.end(), [](const HandSeat& s) { return !s.folded; });
    // Setting Finished before paying makes a second call return nothing instead of paying twice.
    street_ = Street::Finished;
    if (last == seats_.end()) return awards;
    for (const Pot& pot : pots_) {
        PotAward award{pot.amount, {}};
        if (showdown) {
            award.winners = split(pot);
        } else {
            award.winners.push_back({last->seat, pot.amount, std::nullopt});
        }
        for (const Award& winner : award.winners) find(winner.seat)->stack += winner.chips;
        awards.push_back(std::move(award));
    }
    // The chips are back in the stacks now; pots left standing would be counted twice by
    // chipsInPlay.
    pots_.clear();
    return awards;
}

HandValue PokerHand::valueOf(const HandSeat& seat) const {
    std::vector<Card> cards(seat.hole.begin(), seat.hole.end());
    // Only the dealt part of the board is added, as the remaining slots hold rank 0 cards. Before
    // the flop that leaves two cards, and bestHand returns its default value.
    cards.insert(cards.end(), board_.begin(), board_.begin() + static_cast<std::ptrdiff_t>(boardSize_));
    return bestHand(cards);
}

std::int64_t PokerHand::chipsInPlay() const {
    std::int64_t chips = 0;
    // Committed is left out because those chips are already counted in the bets or the pots.
    for (const HandSeat& s : seats_) chips += s.stack + s.bet;
    for (const Pot& pot : pots_) chips += pot.amount;
    return chips;
}

std::vector<int> PokerHand::orderFromButton() const {
    std::vector<int> order;
    const auto buttonAt =
        std::find_if(seats_.begin(), seats_.end(), [&](const HandSeat& s) { return s.seat == button_; });
    // Starting one past the button puts the button last; if no seat has its number, the order
    // starts at the first seat.
    const std::size_t start = buttonAt == seats_.end() ? 0 : static_cast<std::size_t>(buttonAt - seats_.begin()) + 1;
    for (std::size_t step = 0; step < seats_.size(); ++step)
        order.push_back(seats_[(start + step) % seats_.size()].seat);
    return order;
}

}  // namespace desktop::server
