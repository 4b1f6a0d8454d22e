/*
 * Brings message values into a form that the table's layers can index by seat. The JSON functions
 * parse the text, filter or shorten its lists and write it back as text, whereas seatFigures,
 * itemFlight and the token helpers return plain values. Failure differs by function: some return
 * an empty optional, preShowdownHands hands back its input, and seatFigures and itemFlight fall
 * back to defaults.
 */
#include "table/scene/TableValues.h"

#include "core/data/table/GameDataReading.h"
#include "core/toolbox/text/CommandLine.h"
#include "table/seats/SeatRing.h"

namespace morvo::tablevalues {
namespace {

using CodeUtility::getIntValueByJsonValue;
using CodeUtility::jsonMember;

bool namesSeat(const Json::Value& seat) {
    return isSeat(getIntValueByJsonValue(seat));
}

/// The elements of an array for which `keep` holds.
template <class Keep>
Json::Value filtered(const Json::Value& array, Keep keep) {
    // Starts as an array, so that a list with nothing kept is written as [] and not as null.
    Json::Value kept(Json::arrayValue);
    if (!array.isArray()) return kept;
    for (const Json::Value& element : array) {
        if (keep(element)) kept.append(element);
    }
    return kept;
}

/// An entry of a list of hands, which names its seat.
bool atSeat(const Json::Value& entry) {
    // The type test comes first because isMember is meant for objects; an entry without pos is
    // dropped.
    return entry.isObject() && entry.isMember("pos") && namesSeat(entry["pos"]);
}

/// Keeps the entries of a list member that stand at a seat; a member that is not a list stays as it is.
template <class Keep>
void filterMember(Json::Value& object, const char* name, Keep keep) {
    if (object.isMember(name) && object[name].isArray()) object[name] = filtered(object[name], keep);
}

// Cuts from the end and never pads: eleven entries become nine, four stay four.
void keepToSeats(Json::Value& object, const char* name) {
    if (object.isMember(name) && object[name].isArray() && object[name].size() > kSeatCount) {
        object[name].resize(kSeatCount);
    }
}

std::optional<Json::Value> object(std::string_view value) {
    return gamedata::parseObject(value);
}

}  // namespace

std::optional<int> seatToken(const std::vector<std::string>& tokens, std::size_t index) {
    if (index >= tokens.size()) return std::nullopt;
    const int seat = gamedata::tokenInt(tokens[index]);
    if (!isSeat(seat)) return std::nullopt;
    return seat;
}

// [0, 4, 12] comes back as [0, 4], in the same order.
std::optional<std::string> playingSeats(std::string_view value) {
    const std::optional<Json::Value> seats = gamedata::parseArray(value);
    if (!seats) return std::nullopt;
    return CodeUtility::jsonText(filtered(*seats, namesSeat));
}

std::optional<std::string> showdownPayout(std::string_view value) {
    std::optional<Json::Value> payout = object(value);
    if (!payout) return std::nullopt;
    // No index, or a negative one, pays no particular pot.
    if (getIntValueByJsonValue(jsonMember(*payout, "poolIndex")) >= kSeatCount) return std::nullopt;
    // A negative seat is the server's way to light the cards of nobody in particular.
    filterMember(*payout, "winList", [](const Json::Value& entry) {
        // Only an upper bound: seats -1 and 3 stay, 9 goes.
        return entry.isObject() && getIntValueByJsonValue(jsonMember(entry, "pos")) < kSeatCount;
    });
    return CodeUtility::jsonText(*payout);
}

bool isNoShowdownPayout(const std::vector<std::string>& tokens) {
    constexpr std::size_t kTokens = 4;
    return tokens.size() >= kTokens && seatToken(tokens).has_value();
}

std::string preShowdownHands(std::string_view value) {
    std::optional<Json::Value> hands = object(value);
    if (!hands) return std::string(value);
    // Stricter than the winners of showdownPayout: here a negative seat is dropped too.
    filterMember(*hands, "winList", atSeat);
    filterMember(*hands, "lossList", atSeat);
    return CodeUtility::jsonText(*hands);
}

// An entry of playing names its seat by value, so it can be removed from anywhere. In pot and
// spent the position counts, so they are only cut at the end; removing from the middle would shift
// the rest.
void keepSnapshotToTable(Json::Value& snapshot) {
    if (!snapshot.isObject()) return;
    filterMember(snapshot, "playing", namesSeat);
    keepToSeats(snapshot, "pot");
    keepToSeats(snapshot, "spent");
}

std::array<int, kSeatCount> seatFigures(std::string_view value) {
    std::array<int, kSeatCount> figures{};
    const std::optional<Json::Value> array = gamedata::parseArray(value);
    if (!array) return figures;
    // [50, 100] gives 50, 100 and seven zeros; entries past the ninth are not read.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        figures[seat] = CodeUtility::getIntValueByJsonValue(CodeUtility::jsonElement(*array, seat));
    }
    return figures;
}

std::string chatPhrase(const std::vector<std::string>& tokens) {
    constexpr std::size_t kFirstWord = 4;
    std::string phrase;
    for (std::size_t i = kFirstWord; i < tokens.size(); ++i) {
        if (i > kFirstWord) phrase += ' ';
        phrase += tokens[i];
    }
    return phrase;
}

// With a prefix of 3, abcde gives de but abc stays whole, so the cut never leaves an empty name.
std::string moodName(std::string_view token, std::size_t prefix) {
    return std::string(token.size() > prefix ? token.substr(prefix) : token);
}

ItemFlight itemFlight(std::string_view value) {
    ItemFlight flight;
    const std::optional<Json::Value> array = gamedata::parseArray(value);
    if (!array) return flight;
    // Elements are read as text first; the two seats then go through tokenInt, as seats in plain
    // tokens do.
    const auto text = [&array](Json::ArrayIndex index) {
        return CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(*array, index));
    };
    flight.from = gamedata::tokenInt(text(0));
    flight.item = text(1);
    flight.to = gamedata::tokenInt(text(2));
    return flight;
}

}  // namespace morvo::tablevalues
