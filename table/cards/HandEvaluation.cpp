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
    return std::bit_width(static_cast<unsigned>(ranks)) - 1;
}

/// The highest rank that ends five ranks in a row, the ace counting high and low; 0 when there is none.
int straightTop(RankMask ranks) {
    if ((ranks & bit(kAce)) != 0) ranks |= bit(kHighAce);
    for (int top = kHighAce; top >= kStraightLength; --top) {
        const auto window = static_cast<RankMask>(kStraightWindow << (top - kStraightLength + 1));
        if ((ranks & window) == window) return top;
    }
    return 0;
}

constexpr int lowRank(int rank) {
    return rank == kHighAce ? kAce : rank;
}

/// What the visible cards hold, counted once.
struct Tally {
    /// The cards by slot, cut to those that count: the turn counts once it is known, the river once both are.
    std::array<CardValue, KnownCards::SlotCount> cards{};
    std::array<std::uint8_t, kKing + 1> rankCounts{};
    std::array<RankMask, kSuits + 1> suitRanks{};
    std::array<std::uint8_t, kSuits + 1> suitCounts{};
    RankMask ranks = 0;
    RankMask pairs = 0;
    RankMask triples = 0;
    RankMask quads = 0;
};

Tally tally(const KnownCards& known) {
    Tally t;
    const int counted = !isCard(known.slots[Slot::Turn])    ? Slot::Turn
                        : !isCard(known.slots[Slot::River]) ? Slot::River
                                                            : Slot::OwnLeft;
    for (int slot = 0; slot < KnownCards::SlotCount; ++slot) {
        const CardValue card = known.slots[slot];
        const bool onCountedBoard = slot < counted || slot >= Slot::OwnLeft;
        if (!isCard(card) || !onCountedBoard) continue;
        t.cards[slot] = card;
        const int rank = rankOf(card);
        ++t.rankCounts[rank];
        t.suitRanks[suitOf(card)] |= bit(rank);
        ++t.suitCounts[suitOf(card)];
        t.ranks |= bit(rank);
    }
    for (int rank = kAce; rank <= kKing; ++rank) {
        if (t.rankCounts[rank] == 2) t.pairs |= bit(rank);
        if (t.rankCounts[rank] == 3) t.triples |= bit(rank);
        if (t.rankCounts[rank] == 4) t.quads |= bit(rank);
    }
    return t;
}

/// Builds the record of the winning category, one card at a time.
class Record {
public:
    explicit Record(HandCategory category) { hand_.category = category; }

    void add(CardValue card) {
        if (hand_.cardCount < OwnHand::kMostCards) hand_.cards[hand_.cardCount++] = card;
    }

    /// Every counted card of the given ranks, by slot.
    void addRanks(const Tally& t, RankMask ranks) {
        for (CardValue card : t.cards)
            if (card != kNoCard && (ranks & bit(rankOf(card))) != 0) add(card);
    }

    /// The first card by slot of the given rank.
    void addFirstOfRank(const Tally& t, int rank) {
        for (CardValue card : t.cards) {
            if (card != kNoCard && rankOf(card) == rank) {
                add(card);
                return;
            }
        }
    }

    /// Up to the given number of cards of a rank, in hand order.
    void addInHandOrder(const Tally& t, int rank, int most) {
        for (Slot slot : kHandOrder) {
            const CardValue card = t.cards[slot];
            if (most > 0 && card != kNoCard && rankOf(card) == rank) {
                add(card);
                --most;
            }
        }
    }

    /// The five ranks from low to top, of one suit.
    void addRun(int suit, int top) {
        for (int rank = top - kStraightLength + 1; rank <= top; ++rank) add(suit * kSuitStep + lowRank(rank));
    }

    /// Lights each board card that shows a card of the hand, and the own card that shows it, the left one first.
    OwnHand lit(const Tally& t) {
        for (int i = 0; i < hand_.cardCount; ++i) {
            const CardValue card = hand_.cards[i];
            for (int slot = Slot::Flop1; slot <= Slot::River; ++slot)
                if (t.cards[slot] == card) hand_.litSlots |= 1U << slot;
            if (t.cards[Slot::OwnLeft] == card)
                hand_.litSlots |= 1U << Slot::OwnLeft;
            else if (t.cards[Slot::OwnRight] == card)
                hand_.litSlots |= 1U << Slot::OwnRight;
        }
        return hand_;
    }

private:
    OwnHand hand_;
};

/// The best category, checked from the lowest up so that the highest found wins.
HandCategory categoryOf(const Tally& t, bool flopKnown) {
    auto best = HandCategory::HighCard;
    const auto raise = [&best](HandCategory found) {
        if (found > best) best = found;
    };
    if (t.pairs != 0) raise(HandCategory::OnePair);
    if (std::popcount(t.pairs) >= 2) raise(HandCategory::TwoPair);
    if (t.triples != 0) raise(HandCategory::ThreeKind);
    if (!flopKnown) return best;

    if (straightTop(t.ranks) != 0) raise(HandCategory::Straight);
    for (int suit = 1; suit <= kSuits; ++suit) {
        if (t.suitCounts[suit] < kStraightLength) continue;
        raise(HandCategory::Flush);
        const RankMask suited = t.suitRanks[suit];
        if ((suited & bit(kAce)) != 0 && ((suited | bit(kHighAce)) & kBroadway) == kBroadway)
            best = HandCategory::RoyalFlush;
        else if (straightTop(suited) != 0)
            best = HandCategory::StraightFlush;
    }
    const bool fullHouse = t.triples != 0 && (t.pairs != 0 || std::popcount(t.triples) >= 2);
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

OwnHand recordOf(const Tally& t, HandCategory category) {
    Record record(category);
    switch (category) {
    case HandCategory::HighCard: break;
    case HandCategory::OnePair: record.addRanks(t, t.pairs); break;
    case HandCategory::TwoPair: {
        const int first = topRank(t.pairs);
        record.addRanks(t, bit(first) | bit(topRank(t.pairs & ~bit(first))));
        break;
    }
    case HandCategory::ThreeKind: record.addRanks(t, bit(topRank(t.triples))); break;
    case HandCategory::Straight: {
        const int top = straightTop(t.ranks);
        for (int rank = top - kStraightLength + 1; rank <= top; ++rank) record.addFirstOfRank(t, lowRank(rank));
        break;
    }
    case HandCategory::Flush: {
        const int suit = flushSuit(t);
        RankMask suited = t.suitRanks[suit];
        if ((suited & bit(kAce)) != 0) suited = static_cast<RankMask>((suited & ~bit(kAce)) | bit(kHighAce));
        for (int rank = kHighAce, taken = 0; rank > kAce && taken < kStraightLength; --rank) {
            if ((suited & bit(rank)) == 0) continue;
            record.add(suit * kSuitStep + lowRank(rank));
            ++taken;
        }
        break;
    }
    case HandCategory::FullHouse: {
        // Of two triples, the better makes the three and the other the two.
        const int three = topRank(t.triples);
        const int two = t.pairs != 0 ? topRank(t.pairs) : topRank(t.triples & ~bit(three));
        record.addInHandOrder(t, three, 3);
        record.addInHandOrder(t, two, 2);
        break;
    }
    case HandCategory::FourKind: record.addInHandOrder(t, topRank(t.quads), 4); break;
    case HandCategory::StraightFlush: {
        const int suit = flushSuit(t);
        record.addRun(suit, straightTop(t.suitRanks[suit]));
        break;
    }
    case HandCategory::RoyalFlush: record.addRun(flushSuit(t), kHighAce); break;
    }
    return record.lit(t);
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
