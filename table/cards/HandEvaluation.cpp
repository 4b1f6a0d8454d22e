#include "table/cards/HandEvaluation.h"

#include <bit>

#include "engine/base/Log.h"

namespace morvo {

namespace {

using Slot = KnownCards::Slot;
/// One bit per rank, bit r for rank r; bit kHighAce stands for the ace above the king.
using RankMask = std::uint16_t;

constexpr int kHighAce = 14;
constexpr int kSuits = 4;
constexpr int kStraightLength = 5;
constexpr int kCodeLength = 2;
constexpr int kBoardCards = 5;
constexpr RankMask kStraightWindow = (1U << kStraightLength) - 1;
/// Ten, jack, queen, king and the ace above them.
constexpr RankMask kBroadway = kStraightWindow << 10;

/// The slots in hand order: the own cards first, then the board.
constexpr std::array<Slot, KnownCards::SlotCount> kHandOrder{Slot::OwnLeft, Slot::OwnRight, Slot::Flop1, Slot::Flop2,
                                                             Slot::Flop3,   Slot::Turn,     Slot::River};

constexpr RankMask bit(int rank) {
    return static_cast<RankMask>(1U << rank);
}

/// The best rank of a mask, the ace above all others.
int topRank(RankMask ranks) {
    if ((ranks & bit(kAce)) != 0) return kAce;
    return static_cast<int>(std::bit_width(static_cast<unsigned>(ranks))) - 1;
}

/// The highest rank that ends five ranks in a row, the ace counting high and low; 0 when there is none.
int straightTop(RankMask ranks) {
    unsigned held = ranks;
    if ((held & bit(kAce)) != 0) held |= bit(kHighAce);
    // A bit stays set where it and the four ranks above it are all held.
    const unsigned starts = held & held >> 1 & held >> 2 & held >> 3 & held >> 4;
    return starts == 0 ? 0 : static_cast<int>(std::bit_width(starts)) - 1 + kStraightLength - 1;
}

/// True when a mask holds two ranks or more: clearing its lowest bit leaves some.
constexpr bool holdsTwo(RankMask ranks) {
    return (ranks & (ranks - 1)) != 0;
}

constexpr int lowRank(int rank) {
    return rank == kHighAce ? kAce : rank;
}

/// What the visible cards hold, counted once.
struct Tally {
    /// Every known card by slot; kNoCard elsewhere.
    std::array<CardValue, KnownCards::SlotCount> cards{};
    /// Bit s is set when the card in slot s counts toward straights and flushes: the turn counts once it is known,
    /// the river once both are.
    std::uint8_t runSlots = 0;
    /// The ranks and suits of the cards that count toward straights and flushes.
    RankMask runRanks = 0;
    std::array<RankMask, kSuits + 1> suitRanks{};
    std::array<std::uint8_t, kSuits + 1> suitCounts{};
    /// The ranks of every known card held exactly two, three and four times.
    RankMask pairs = 0;
    RankMask triples = 0;
    RankMask quads = 0;
};

Tally tally(const KnownCards& known) {
    Tally t;
    const int runEnd = !isCard(known.slots[Slot::Turn])    ? Slot::Turn
                       : !isCard(known.slots[Slot::River]) ? Slot::River
                                                           : Slot::OwnLeft;
    // Each card moves its rank one set up: from held once to twice, thrice and four times.
    RankMask once = 0;
    RankMask twice = 0;
    RankMask thrice = 0;
    RankMask fourTimes = 0;
    for (int slot = 0; slot < KnownCards::SlotCount; ++slot) {
        const CardValue card = known.slots[slot];
        if (!isCard(card)) continue;
        t.cards[slot] = card;
        const RankMask rank = bit(rankOf(card));
        fourTimes |= thrice & rank;
        thrice |= twice & rank;
        twice |= once & rank;
        once |= rank;
        if (slot >= runEnd && slot < Slot::OwnLeft) continue;
        t.runSlots |= 1U << slot;
        t.runRanks |= rank;
        t.suitRanks[suitOf(card)] |= rank;
        ++t.suitCounts[suitOf(card)];
    }
    t.pairs = twice & ~thrice;
    t.triples = thrice & ~fourTimes;
    t.quads = fourTimes;
    return t;
}

/// Straights and flushes are made of the cards that count toward them; the other categories of every known card.
constexpr bool madeOfRuns(HandCategory category) {
    return category == HandCategory::Straight || category == HandCategory::Flush ||
           category == HandCategory::StraightFlush || category == HandCategory::RoyalFlush;
}

/// The ranks of a straight that tops at the given rank, the high ace as the ace.
RankMask straightRanks(int top) {
    const auto ranks = static_cast<RankMask>(kStraightWindow << (top - kStraightLength + 1));
    return (ranks & bit(kHighAce)) != 0 ? static_cast<RankMask>((ranks & ~bit(kHighAce)) | bit(kAce)) : ranks;
}

/// Builds the record of the winning category from the cards by slot.
class Record {
public:
    Record(const Tally& t, HandCategory category) : cards_(t.cards) {
        hand_.category = category;
        if (!madeOfRuns(category)) return;
        for (int slot = 0; slot < KnownCards::SlotCount; ++slot)
            if ((t.runSlots >> slot & 1U) == 0) cards_[slot] = kNoCard;
    }

    /// Every counted card of the given ranks, by slot, or only those of one suit.
    void addRanks(RankMask ranks, int suit = 0) {
        for (int slot = 0; slot < KnownCards::SlotCount; ++slot) {
            const CardValue card = cards_[slot];
            if (card != kNoCard && (ranks & bit(rankOf(card))) != 0 && (suit == 0 || suitOf(card) == suit)) add(slot);
        }
    }

    /// The first card by slot of the given rank.
    void addFirstOfRank(int rank) {
        for (int slot = 0; slot < KnownCards::SlotCount; ++slot) {
            if (cards_[slot] != kNoCard && rankOf(cards_[slot]) == rank) {
                add(slot);
                return;
            }
        }
    }

    /// Up to the given number of cards of a rank, in hand order.
    void addInHandOrder(int rank, int most) {
        for (Slot slot : kHandOrder) {
            if (most > 0 && cards_[slot] != kNoCard && rankOf(cards_[slot]) == rank) {
                add(slot);
                --most;
            }
        }
    }

    OwnHand done() const { return hand_; }

private:
    /// Each card of the hand lights the one slot that shows it.
    void add(int slot) {
        if (hand_.cardCount == OwnHand::kMostCards) return;
        hand_.cards[hand_.cardCount++] = cards_[slot];
        hand_.litSlots |= 1U << slot;
    }

    /// The cards this category may be made of, by slot.
    std::array<CardValue, KnownCards::SlotCount> cards_;
    OwnHand hand_;
};

/// The best category, checked from the lowest up so that the highest found wins.
HandCategory categoryOf(const Tally& t, bool flopKnown) {
    auto best = HandCategory::HighCard;
    const auto raise = [&best](HandCategory found) {
        if (found > best) best = found;
    };
    if (t.pairs != 0) raise(HandCategory::OnePair);
    if (holdsTwo(t.pairs)) raise(HandCategory::TwoPair);
    if (t.triples != 0) raise(HandCategory::ThreeKind);
    if (!flopKnown) return best;

    if (straightTop(t.runRanks) != 0) raise(HandCategory::Straight);
    for (int suit = 1; suit <= kSuits; ++suit) {
        if (t.suitCounts[suit] < kStraightLength) continue;
        raise(HandCategory::Flush);
        const RankMask suited = t.suitRanks[suit];
        if ((suited & bit(kAce)) != 0 && ((suited | bit(kHighAce)) & kBroadway) == kBroadway)
            best = HandCategory::RoyalFlush;
        else if (straightTop(suited) != 0)
            best = HandCategory::StraightFlush;
    }
    const bool fullHouse = t.triples != 0 && (t.pairs != 0 || holdsTwo(t.triples));
    if (fullHouse) raise(HandCategory::FullHouse);
    if (t.quads != 0) raise(HandCategory::FourKind);
    return best;
}

/// The suit that holds five cards or more; 0 when none does.
int flushSuit(const Tally& t) {
    for (int suit = 1; suit <= kSuits; ++suit)
        if (t.suitCounts[suit] >= kStraightLength) return suit;
    return 0;
}

/// The five best ranks of a mask, the ace above all others.
RankMask fiveBest(RankMask ranks) {
    RankMask best = ranks & bit(kAce);
    for (int rank = kKing, taken = best != 0 ? 1 : 0; rank > kAce && taken < kStraightLength; --rank) {
        if ((ranks & bit(rank)) == 0) continue;
        best |= bit(rank);
        ++taken;
    }
    return best;
}

OwnHand recordOf(const Tally& t, HandCategory category) {
    Record record(t, category);
    switch (category) {
    case HandCategory::HighCard: break;
    case HandCategory::OnePair: record.addRanks(t.pairs); break;
    case HandCategory::TwoPair: {
        const int first = topRank(t.pairs);
        record.addRanks(bit(first) | bit(topRank(t.pairs & ~bit(first))));
        break;
    }
    case HandCategory::ThreeKind: record.addRanks(bit(topRank(t.triples))); break;
    case HandCategory::Straight: {
        const int top = straightTop(t.runRanks);
        for (int rank = top - kStraightLength + 1; rank <= top; ++rank) record.addFirstOfRank(lowRank(rank));
        break;
    }
    case HandCategory::Flush: {
        const int suit = flushSuit(t);
        record.addRanks(fiveBest(t.suitRanks[suit]), suit);
        break;
    }
    case HandCategory::FullHouse: {
        // Of two triples, the better makes the three and the other the two.
        const int three = topRank(t.triples);
        const int two = t.pairs != 0 ? topRank(t.pairs) : topRank(t.triples & ~bit(three));
        record.addInHandOrder(three, 3);
        record.addInHandOrder(two, 2);
        break;
    }
    case HandCategory::FourKind: record.addInHandOrder(topRank(t.quads), 4); break;
    case HandCategory::StraightFlush: {
        const int suit = flushSuit(t);
        record.addRanks(straightRanks(straightTop(t.suitRanks[suit])), suit);
        break;
    }
    case HandCategory::RoyalFlush: record.addRanks(straightRanks(kHighAce), flushSuit(t)); break;
    }
    return record.done();
}

}  // namespace

KnownCards KnownCards::fromCodes(std::string_view ownCards, std::string_view board) {
    KnownCards known;
    const auto read = [](std::string_view codes, int index) {
        const std::string_view code =
            codes.substr(std::min(codes.size(), std::size_t{kCodeLength} * index), kCodeLength);
        const CardValue card = cardValue(code);
        if (code.size() == kCodeLength && code != "-1" && !isCard(card)) {
            engine::logWarning("Card code \"{}\" names no card; it is left out", code);
            return kNoCard;
        }
        return card;
    };
    for (int i = 0; i < kBoardCards; ++i) known.slots[Slot::Flop1 + i] = read(board, i);
    known.slots[Slot::OwnLeft] = read(ownCards, 0);
    known.slots[Slot::OwnRight] = read(ownCards, 1);
    return known;
}

OwnHand evaluateOwnHand(const KnownCards& known) {
    if (!isCard(known.slots[Slot::OwnLeft]) || !isCard(known.slots[Slot::OwnRight])) return {};
    const Tally t = tally(known);
    return recordOf(t, categoryOf(t, t.cards[Slot::Flop3] != kNoCard));
}

OwnHand evaluateOwnHand(std::string_view ownCards, std::string_view board) {
    return evaluateOwnHand(KnownCards::fromCodes(ownCards, board));
}

std::string_view handCategoryName(HandCategory category) {
    switch (category) {
    case HandCategory::HighCard: return {};
    case HandCategory::OnePair: return "一對";
    case HandCategory::TwoPair: return "兩對";
    case HandCategory::ThreeKind: return "三條";
    case HandCategory::Straight: return "順子";
    case HandCategory::Flush: return "同花";
    case HandCategory::FullHouse: return "葫蘆";
    case HandCategory::FourKind: return "四條";
    case HandCategory::StraightFlush: return "同花順";
    case HandCategory::RoyalFlush: return "同花大順";
    }
    return {};
}

}  // namespace morvo
