/*
 * Parses the text of card and result messages into plain records, and formats amounts for the
 * displays. The functions keep no state, and the readers answer malformed input with an empty
 * optional, which lets the caller skip the message.
 */
#include "casino/blackjack/BlackJackMessages.h"

#include <array>
#include <charconv>
#include <utility>

#include <json/value.h>

#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/TextTools.h"

namespace morvo::blackjack {
namespace {

using namespace CodeUtility;

// Has to equal BlackJackLedLayer::kDigits, since that layer reads this many characters from
// ledDigits without checking the length.
constexpr std::size_t kLedDigits = 10;
constexpr float kDigitGlyphWidth = 30, kCommaGlyphWidth = 16;

constexpr std::array<std::pair<std::string_view, BJResultType>, 8> kResultWords{{
    {"lose", BJResultType::Lose},
    {"bust", BJResultType::Lose},
    {"push", BJResultType::Push},
    {"win", BJResultType::Win},
    {"blackjack", BJResultType::BlackJack},
    {"5dragon", BJResultType::FiveDragon},
    {"777", BJResultType::TripleSeven},
    {"flush_straight", BJResultType::FlushStraight},
}};

// A null element counts as a total of 0, which stands for no total.
int total(const Json::Value& totals, Json::ArrayIndex index) {
    const Json::Value& value = jsonElement(totals, index);
    return value.isNull() ? 0 : getIntValueByJsonValue(value);
}

}  // namespace

std::optional<DealtCard> readCard(std::string_view value) {
    const std::optional<Json::Value> parsed = parseJson(value);
    if (!parsed || !parsed->isArray()) return std::nullopt;
    const Json::Value& code = jsonElement(*parsed, 0);
    const Json::Value& hand = jsonElement(*parsed, 1);
    const Json::Value& totals = jsonElement(*parsed, 2);
    if (!code.isString() || code.asString().empty() || !hand.isArray() || !totals.isArray()) return std::nullopt;
    DealtCard card{.code = code.asString()};
    int position = -1;
    // The search runs to the end, so the last match wins. When a hand holds the same code twice,
    // as in A, B, A, the position is 2, the later card.
    for (Json::ArrayIndex i = 0; i < hand.size(); ++i) {
        if (hand[i].isString() && hand[i].asString() == card.code) position = static_cast<int>(i);
    }
    if (position < 0) return std::nullopt;
    card.position = position;
    card.point1 = total(totals, 0);
    card.point2 = total(totals, 1);
    const Json::Value& flag = jsonElement(*parsed, 3);
    card.reveal = !flag.isNull() && getStringValueByJsonValue(flag) == "1";
    return card;
}

bool isFaceDownCard(std::string_view value) {
    const std::optional<Json::Value> parsed = parseJson(value);
    return parsed && parsed->isArray() && parsed->empty();
}

std::optional<HandResult> readResult(std::string_view value) {
    std::vector<std::string> words = splitString(value, ' ');
    // Repeated spaces leave empty words behind; without this step "win  20000" would have an empty
    // word where the money belongs.
    std::erase(words, std::string());
    if (words.size() < 2) return std::nullopt;
    const auto* const word =
        std::ranges::find(kResultWords, words[0], &std::pair<std::string_view, BJResultType>::first);
    if (word == kResultWords.end()) return std::nullopt;
    HandResult result{.type = word->second, .isPush = words[0] == "push"};
    if (result.type != BJResultType::Lose && result.type != BJResultType::Push) {
        const std::string& money = words[1];
        // The result of the conversion is not checked: if the word does not start with a number or
        // the number is out of range, money keeps its initial 0.
        std::from_chars(money.data(), money.data() + money.size(), result.money);
    }
    return result;
}

DealtCard afterDouble(DealtCard card) {
    // Both totals must be above 0 for there to be a choice: 7 and 17 become 17 and 0, while 15 and
    // 0 stay as they are.
    if (card.point1 > 0 && card.point2 > 0) {
        card.point1 = std::max(card.point1, card.point2);
        card.point2 = 0;
    }
    return card;
}

// The result has exactly ten characters for any input: "20000" gives "0000020000", and
// "12345678901" gives "1234567890".
std::string ledDigits(std::string_view amount) {
    if (amount.size() >= kLedDigits) return std::string(amount.substr(0, kLedDigits));
    return std::string(kLedDigits - amount.size(), '0') + std::string(amount);
}

float moneyGlyphsWidth(std::string_view text) {
    float width = 0;
    // "20,000" comes to 5 * 30 + 16 = 166.
    for (const char c : text) width += c == ',' ? kCommaGlyphWidth : kDigitGlyphWidth;
    return width;
}

}  // namespace morvo::blackjack
