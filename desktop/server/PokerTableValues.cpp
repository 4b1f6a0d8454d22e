/*
 * Turns the state of a table and its running hand into the JSON and text values that the game
 * reads. The functions keep no state and change nothing; they read the seats, the hand or the pot
 * awards passed in. Lists by seat are built by counting through the seats, so an entry's position
 * is its seat number, and empty, held or undealt seats still take a place. turnValue, potAmounts,
 * seatStatuses and handSnapshot describe a hand in progress, while shownCards, showdownHands and
 * potPayout describe its end.
 */
#include "desktop/server/PokerTableValues.h"

#include <algorithm>

#include <fmt/format.h>

#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

constexpr std::size_t kBoardSize = 5;

// The hand is valued afresh from the seat's cards and the board, and only a winner's entry carries
// the cards that make up that value.
Json::Value handEntry(const PokerHand& hand, const HandSeat& seat, bool winner) {
    const HandValue value = hand.valueOf(seat);
    Json::Value entry(Json::objectValue);
    entry["pos"] = seat.seat;
    entry["ct"] = static_cast<int>(value.category);
    entry["hole"] = cardCodes(seat.hole);
    if (winner) entry["cardlist"] = cardCodes(value.cards);
    return entry;
}

}  // namespace

Json::Value seatList(const TableSeats& seats, HeldSeats held) {
    Json::Value list(Json::arrayValue);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        // Held is tested before the occupant, so a held seat gives null even when someone sits
        // there. The null must be appended, not left out, or the later records would move down a
        // seat.
        if (held[i]) {
            list.append(Json::Value());
            continue;
        }
        const std::optional<SeatOccupant>& occupant = seats[i];
        Json::Value seat(Json::objectValue);
        seat["userid"] = occupant ? occupant->userId : "";
        if (occupant) {
            seat["nick"] = urlEncoded(occupant->nickname);
            seat["pic"] = occupant->photo;
            seat["chips"] = static_cast<Json::Int64>(occupant->chips);
            // Coins go out as text, whereas the chips above are a JSON number.
            seat["tmoney"] = textValue(occupant->coins);
            seat["gender"] = occupant->gender;
            seat["level"] = occupant->level;
            seat["identity"] = "";
            seat["accessory"] = "";
            seat["medal"] = "";
        }
        list.append(std::move(seat));
    }
    return list;
}

Json::Value seatDecorations() {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < kTableSeats; ++i) {
        Json::Value seat(Json::objectValue);
        seat["identity"] = "";
        seat["accessory"] = "";
        seat["medal"] = "";
        list.append(std::move(seat));
    }
    return list;
}

Json::Value seatChips(const TableSeats& seats, HeldSeats held) {
    constexpr Json::Int64 kSkipped = -1;
    Json::Value list(Json::arrayValue);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        // With seat 0 holding 500 chips, seat 1 empty and seat 2 held, the list begins 500, 0, -1.
        list.append(held[i] ? kSkipped : static_cast<Json::Int64>(seats[i] ? seats[i]->chips : 0));
    }
    return list;
}

std::string turnValue(const PokerHand& hand, int seat, bool mine, int seconds) {
    // The seat must be in the hand: the pointer is dereferenced without a check.
    const HandSeat& turn = *hand.seat(seat);
    // The game offers a raise while the stack and the bet reach past the smallest raise; one who may not raise is
    // shown a raise that lies beyond his chips, so that he is offered only to call or go all in, which calls.
    const std::int64_t smallestRaise = hand.mayRaise(seat) ? hand.minimumRaiseTo() : turn.bet + turn.stack;
    // A player with 100 bet and 300 behind who may not raise is given 400, exactly his bet and
    // stack together, so nothing he has reaches past it.
    return fmt::format("{} {} {} {} {} {}", seat, mine ? 1 : 0, seconds, turn.stack, hand.toCall(seat), smallestRaise);
}

// Two pots of 120 and 40 give "120 40 0 0 0 0 0 0 0": missing pots are filled with zeros so that
// the count of numbers stays fixed.
std::string potAmounts(const std::vector<Pot>& pots) {
    std::string text;
    for (std::size_t i = 0; i < kTableSeats; ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(i < pots.size() ? pots[i].amount : 0);
    }
    return text;
}

Json::Value seatStatuses(const PokerHand& hand) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < kTableSeats; ++i) {
        Json::Value entry(Json::arrayValue);
        // Null here means that the seat was not dealt into this hand; it gets the same empty entry
        // as a seat still playing.
        const HandSeat* seat = hand.seat(i);
        if (seat && seat->folded) entry.append("plfold");
        list.append(std::move(entry));
    }
    return list;
}

Json::Value handSnapshot(const PokerHand& hand, std::optional<int> ownSeat) {
    Json::Value snapshot(Json::objectValue);
    // These references stay valid while further keys are added, because a JSON object keeps its
    // members in a map whose elements do not move.
    Json::Value& pot = snapshot["pot"] = Json::Value(Json::arrayValue);
    Json::Value& spent = snapshot["spent"] = Json::Value(Json::arrayValue);
    for (std::size_t i = 0; i < kTableSeats; ++i) {
        pot.append(static_cast<Json::Int64>(i < hand.pots().size() ? hand.pots()[i].amount : 0));
        const HandSeat* seat = hand.seat(static_cast<int>(i));
        spent.append(static_cast<Json::Int64>(seat ? seat->bet : 0));
    }
    Json::Value& board = snapshot["public_card"] = Json::Value(Json::arrayValue);
    for (std::size_t i = 0; i < kBoardSize; ++i)
        board.append(i < hand.board().size() ? cardCode(hand.board()[i]) : "-1");
    Json::Value& playing = snapshot["playing"] = Json::Value(Json::arrayValue);
    // Unlike the lists above, this one holds seat numbers, so its length varies with the players
    // who have not folded.
    for (const HandSeat& seat : hand.seats()) {
        if (!seat.folded) playing.append(seat.seat);
    }
    // A spectator, a seated player who was not dealt in and one who folded all end up with "-1" in
    // place of cards.
    const HandSeat* own = ownSeat ? hand.seat(*ownSeat) : nullptr;
    snapshot["first_param"] = own && !own->folded ? cardCodes(own->hole) : "-1";
    snapshot["dealer"] = hand.button();
    return snapshot;
}

Json::Value shownCards(const PokerHand& hand, bool showdown) {
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < kTableSeats; ++i) {
        Json::Value entry(Json::arrayValue);
        const HandSeat* seat = hand.seat(i);
        // A hand that ends without a showdown still yields a list for each seat, all of them
        // empty.
        if (showdown && seat && !seat->folded) {
            for (const Card card : seat->hole) entry.append(cardCode(card));
        }
        list.append(std::move(entry));
    }
    return list;
}

Json::Value showdownHands(const PokerHand& hand, const std::vector<PotAward>& awards) {
    std::vector<int> winners;
    for (const PotAward& award : awards) {
        for (const Award& winner : award.winners) {
            // A seat that wins both the main pot and a side pot is noted once, so it cannot appear
            // twice among the winners.
            if (std::find(winners.begin(), winners.end(), winner.seat) == winners.end()) winners.push_back(winner.seat);
        }
    }
    Json::Value hands(Json::objectValue);
    hands["winList"] = Json::Value(Json::arrayValue);
    hands["lossList"] = Json::Value(Json::arrayValue);
    for (const HandSeat& seat : hand.seats()) {
        if (seat.folded) continue;
        // Winning any one pot is enough for the winners' list, even if the same player lost a
        // larger pot.
        const bool won = std::find(winners.begin(), winners.end(), seat.seat) != winners.end();
        hands[won ? "winList" : "lossList"].append(handEntry(hand, seat, won));
    }
    return hands;
}

Json::Value potPayout(int potIndex, const PotAward& award, const std::array<std::int64_t, kTableSeats>& chipsAfter) {
    Json::Value payout(Json::objectValue);
    payout["poolIndex"] = potIndex;
    Json::Value& list = payout["winList"] = Json::Value(Json::arrayValue);
    for (const Award& winner : award.winners) {
        Json::Value entry(Json::objectValue);
        entry["chip"] = static_cast<Json::Int64>(winner.chips);
        entry["pos"] = winner.seat;
        entry["cardlist"] = winner.hand ? cardCodes(winner.hand->cards) : "";
        // The chips are looked up by seat number, not by the winner's position in the award, so
        // the array must be filled by seat.
        entry["currchips"] = static_cast<Json::Int64>(chipsAfter[static_cast<std::size_t>(winner.seat)]);
        // An award without a hand value is sent with no cards and category -1.
        entry["ct"] = winner.hand ? static_cast<int>(winner.hand->category) : -1;
        list.append(std::move(entry));
    }
    return payout;
}

}  // namespace desktop::server
