#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "table/cards/CardCode.h"

namespace morvo {

/// A hold'em hand's category, as the server numbers its showdown types and as the own hand is named at the table.
enum class HandCategory : std::uint8_t {
    HighCard = 0,
    OnePair = 1,
    TwoPair = 2,
    ThreeKind = 3,
    Straight = 4,
    Flush = 5,
    FullHouse = 6,
    FourKind = 7,
    StraightFlush = 8,
    RoyalFlush = 9,
};

/// The cards the own player can see, by the table's slots; kNoCard where a card is not known yet.
struct KnownCards {
    enum Slot : std::uint8_t { Flop1, Flop2, Flop3, Turn, River, OwnLeft, OwnRight, SlotCount };

    std::array<CardValue, SlotCount> slots{};

    /// From the own hole cards ("1T4K") and the board ("2123339J" and so on), card codes written one after the
    /// other; "-1" is a card not known.
    static KnownCards fromCodes(std::string_view ownCards, std::string_view board);
};

/// The own best hand: its category and the cards that make it, the ones the table lights.
struct OwnHand {
    static constexpr int kMostCards = 5;

    HandCategory category = HandCategory::HighCard;
    /// The cards of the hand; none for a high card.
    std::array<CardValue, kMostCards> cards{};
    int cardCount = 0;
    /// Bit s is set when the card in slot s is lit.
    std::uint8_t litSlots = 0;

    bool isLit(KnownCards::Slot slot) const { return (litSlots >> slot & 1U) != 0; }
};

/// Classifies the own hole cards with the board. Without both hole cards there is no own hand: a high card with
/// nothing lit. Pairs, two pairs and three of a kind count from the hole cards on; the other categories wait for the
/// flop. Ranks count from every known card; straights and flushes only from the cards dealt in order, so a river
/// that came without the turn joins no run. Allocates nothing.
OwnHand evaluateOwnHand(const KnownCards& known);

/// The same from card codes; a code that names no card is left out, with a warning.
OwnHand evaluateOwnHand(std::string_view ownCards, std::string_view board);

/// The category's name as the "gameString" table keys it; empty for a high card, which the table does not name.
std::string_view handCategoryName(HandCategory category);

}  // namespace morvo
