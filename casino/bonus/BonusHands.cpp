/*
 * Turns card codes and hand numbers into bonus categories, shown text and voice file names, and
 * keeps no state. `handText` and `handVoice` read the same row of `kHandNames`, so the words and
 * the dealer's line agree. Bonus categories judge the two hole cards alone and have their own
 * numbering, so a category must not be used as a hand type or the other way round.
 */
#include "casino/bonus/BonusHands.h"

#include "core/toolbox/text/StringTables.h"
#include "table/cards/CardCode.h"

namespace morvo {
namespace {

constexpr char kAceRank = '1';

bool isAce(char rank) {
    return rank == kAceRank;
}
bool isQueenOrJack(char rank) {
    return rank == 'Q' || rank == 'J';
}
bool isHighPairRank(char rank) {
    return rank == 'K' || rank == 'Q' || rank == 'J';
}

/// How a showdown hand is named: which of the five cards' ranks tell it, and the dealer's line for it.
struct HandName {
    std::string_view name;
    enum Ranks { Fifth, First, FirstAndThird, FirstToFifth } ranks;
    std::string_view voice;
};
// The row number is the hand type, so the order is fixed. `ranks` names places in the five, so it
// counts on the cards arriving sorted, with the pair, triple or quad that names the hand in front.
constexpr std::array<HandName, 10> kHandNames{{
    {"高牌", HandName::Fifth, "highCardWin.mp3"},
    {"一對", HandName::First, "onePairWin.mp3"},
    {"兩對", HandName::FirstAndThird, "twoPairWin.mp3"},
    {"三條", HandName::First, "threeKindWin.mp3"},
    {"順子", HandName::FirstToFifth, "straightWin.mp3"},
    {"同花", HandName::Fifth, "flushWin.mp3"},
    {"葫蘆", HandName::First, "fullHouseWin.mp3"},
    {"四條", HandName::First, "fourKindWin.mp3"},
    {"同花順", HandName::FirstToFifth, "straightFlushWin.mp3"},
    {"同花大順", HandName::FirstToFifth, "royalFlushWin.mp3"},
}};

// `BonusLayer` passes -1 when a hand type has not arrived, so the range is checked before the
// cast; null means no name and no voice.
const HandName* handName(int handType) {
    if (handType < 0 || handType >= static_cast<int>(kHandNames.size())) return nullptr;
    return &kHandNames[static_cast<std::size_t>(handType)];
}

/// The rank of a card among the five, shown; empty for a card that is missing.
std::string rankOfCard(const std::array<std::string, 5>& cards, int index) {
    const std::string& code = cards[static_cast<std::size_t>(index)];
    return code.size() >= 2 ? rankText(code[1]) : std::string();
}

std::string_view categoryWord(int category) {
    switch (category) {
    case static_cast<int>(BonusHandCategory::PairOfAces):
    case static_cast<int>(BonusHandCategory::HighPair):
    case static_cast<int>(BonusHandCategory::LowPair): return "一對";
    case static_cast<int>(BonusHandCategory::AceKingSuited):
    case static_cast<int>(BonusHandCategory::AceQueenJackSuited): return "同花";
    case static_cast<int>(BonusHandCategory::AceKingOffsuit):
    case static_cast<int>(BonusHandCategory::AceQueenJackOffsuit): return "非同花";
    default: return {};
    }
}

}  // namespace

std::optional<BonusHandCategory> bonusCategoryOf(std::string_view first, std::string_view second) {
    // The reads of characters 0 and 1 below rely on this check to turn away short codes.
    if (!isCard(cardValue(first)) || !isCard(cardValue(second))) return std::nullopt;
    const bool suited = first[0] == second[0];
    char high = first[1];
    char low = second[1];
    // Puts an ace, if there is one, into `high`, so that the tests below need only one order.
    // Ranks 'K' and '1' of different suits become '1' and 'K' and give AceKingOffsuit, index 3 in
    // the odds, which pays 15.
    if (isAce(low)) std::swap(high, low);
    if (isAce(high) && isAce(low)) return BonusHandCategory::PairOfAces;
    if (isAce(high) && low == 'K') return suited ? BonusHandCategory::AceKingSuited : BonusHandCategory::AceKingOffsuit;
    if (isAce(high) && isQueenOrJack(low) && suited) return BonusHandCategory::AceQueenJackSuited;
    if (high == low && isHighPairRank(high)) return BonusHandCategory::HighPair;
    if (isAce(high) && isQueenOrJack(low)) return BonusHandCategory::AceQueenJackOffsuit;
    // Aces, kings, queens and jacks have returned above, so a pair that gets here is a ten or
    // lower.
    if (high == low) return BonusHandCategory::LowPair;
    return std::nullopt;
}

std::string rankText(char rank) {
    if (rank == kAceRank) return "A";
    if (rank == 'T') return "10";
    return std::string(1, rank);
}

std::array<std::string, 5> splitFive(std::string_view five) {
    std::array<std::string, 5> codes;
    // Testing the start against the length keeps `substr` from throwing on a short text. Seven
    // characters give three whole codes and a fourth of one character, which `rankOfCard` shows as
    // nothing.
    for (std::size_t i = 0; i < codes.size() && 2 * i < five.size(); ++i) codes[i] = five.substr(2 * i, 2);
    return codes;
}

std::string handText(int handType, std::string_view five, bool won) {
    std::string text;
    const HandName* hand = handName(handType);
    if (hand) text = localized(hand->name, Table::Bonus);
    text += "(";
    if (hand) {
        const std::array<std::string, 5> cards = splitFive(five);
        switch (hand->ranks) {
        case HandName::Fifth: text += rankOfCard(cards, 4); break;
        case HandName::First: text += rankOfCard(cards, 0); break;
        // A five with the ranks K, K, T, T, 9 reads "(K,10)": the third card is the first of the
        // second pair.
        case HandName::FirstAndThird: text += rankOfCard(cards, 0) + "," + rankOfCard(cards, 2); break;
        case HandName::FirstToFifth: text += rankOfCard(cards, 0) + "~" + rankOfCard(cards, 4); break;
        }
    }
    text += ")";
    if (won) text += localized("獲勝", Table::Bonus);
    return text;
}

std::string_view handVoice(int handType) {
    const HandName* hand = handName(handType);
    return hand ? hand->voice : std::string_view();
}

std::string bonusWinText(std::string_view first, std::string_view second, int odds, int category) {
    const auto rankOfCode = [](std::string_view code) { return code.size() >= 2 ? rankText(code[1]) : std::string(); };
    // Only the second card needs the test, since an ace in first place already leads. Ranks 'K'
    // and '1' with category 3 and odds 15 give "AK", the word "非同花" and "15X".
    std::string text = second.size() >= 2 && isAce(second[1]) ? rankOfCode(second) + rankOfCode(first)
                                                              : rankOfCode(first) + rankOfCode(second);
    const std::string_view word = categoryWord(category);
    if (!word.empty()) text += localized(word, Table::Bonus);
    return text + fmt::format("{}X", odds);
}

}  // namespace morvo
