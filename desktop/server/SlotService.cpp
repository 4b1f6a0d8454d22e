/*
 * Runs the slot machines' commands for a signed-in player. A spin passes from reading the request
 * to paying with a ticket or coins, drawing the result, crediting the win and sending the stops.
 * The jackpot pool is shared with the jackpot service: coin stakes feed it before the draw, and a
 * jackpot empties it through take. Ticket counts live in a map of this service and start at the
 * welcome number.
 */
#include "desktop/server/SlotService.h"

#include "desktop/server/ServerLog.h"
#include "desktop/server/SlotRules.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// The machines' names as their big wins are told.
constexpr std::array<std::string_view, 2> kWinnerWords{"於恭喜發財拉霸贏得彩金", "於馬年行大運拉霸贏得彩金"};
constexpr int kWinnerRed = 255, kWinnerGreen = 220, kWinnerBlue = 60;
/// The refusal that the game shows as "too few coins" and that unlocks its lever.
constexpr std::string_view kTooFewCoins = "1";

// Works from the right, so an inserted comma does not shift the places still to come: 1234567
// becomes 1234,567 and then 1,234,567. Meant for amounts of zero or more, since a minus sign would
// be counted as a digit.
std::string thousands(std::int64_t amount) {
    std::string digits = std::to_string(amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

}  // namespace

SlotService::SlotService(ServerState& state, CommandTable& commands, JackpotService& jackpot)
    : state_(state), jackpot_(jackpot) {
    // Wraps a method with the sign-in check. The handlers use state_.player() without testing it,
    // so a new command should be added through this wrapper too.
    const auto signedIn = [this](auto handler) {
        return [this, handler](std::string_view arguments) {
            if (!state_.player()) return state_.refuse("請先登入");
            (this->*handler)(arguments);
        };
    };
    commands.add("slot_machine", signedIn(&SlotService::spin));
    commands.add("get_tmoney", signedIn(&SlotService::sendCoins));
    commands.add("slot9_free", signedIn(&SlotService::sendTickets));
    commands.add("slot9_info", signedIn(&SlotService::sendEvent));
}

int& SlotService::ticketsOf(const std::string& id) {
    // Creates the entry with the welcome tickets at first use and leaves an existing count alone.
    // The reference lets the caller spend a ticket in place.
    return tickets_.try_emplace(id, kWelcomeTickets).first->second;
}

int SlotService::tickets() const {
    const Player* player = state_.player();
    if (!player) return 0;
    const auto found = tickets_.find(player->id);
    // Gives a player without an entry the number that ticketsOf would start him with, but adds
    // nothing to the map.
    return found == tickets_.end() ? kWelcomeTickets : found->second;
}

void SlotService::spin(std::string_view arguments) {
    // "9 MACHINE BETS": the machine's number and a stake of one to three bets.
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    if (tokens.empty() || tokens[0] != "9") return;  // another game's deal, such as blackjack's
    std::array<std::int64_t, 3> numbers{};
    bool read = tokens.size() == numbers.size();
    // Stops at the first token that is no number, and a wrong count of tokens skips the loop
    // altogether; either way no rules are looked up.
    for (std::size_t index = 0; read && index < numbers.size(); ++index) {
        const std::optional<std::int64_t> number = numberOf(tokens[index]);
        read = number.has_value();
        numbers[index] = number.value_or(0);
    }
    const auto [kind, machine, bets] = numbers;
    const SlotMachineRules* rules = read ? slotMachineRules(static_cast<int>(machine)) : nullptr;
    if (kind != 9 || !rules || bets < 1 || bets > kSlotMostBets) {
        logWarning("a slot spin that does not read is ignored");
        return;
    }
    const Player& player = *state_.player();
    int& tickets = ticketsOf(player.id);
    // A ticket stands for one bet of 10,000, whatever stake the machine shows.
    int stake = static_cast<int>(bets);
    if (tickets > 0) {
        --tickets;
        // The stake drops to one even when three bets were asked for, so a ticket cannot win the
        // jackpot, which needs three. It feeds nothing to the pool either.
        stake = 1;
    } else if (state_.store.debit(player.id, stake * kSlotBet)) {
        // Three bets cost 30,000 coins and add 300 to the pool. The multiplication comes before
        // the division so that the share is not rounded to nothing.
        jackpot_.feed(stake * kSlotBet * kPoolSharePerMille / 1000);
    } else {
        state_.outbox.send(SocketKey::SlotBetOff, std::string(kTooFewCoins));
        return;
    }

    const SlotSpin result = spinSlot(*rules, stake, state_.random);
    // The pool has already been fed, so a jackpot includes the share of its own stake. Otherwise a
    // prize of 25 at two bets pays 500,000, which is not above kBigWin and so stays off the
    // ticker.
    const std::int64_t win = result.jackpot ? jackpot_.take() : std::int64_t{result.prize} * stake * kSlotBet;
    if (win > 0) state_.store.credit(player.id, win);
    // Carries the stake actually played, which is 1 for a ticket, and the win in coins rather than
    // in bets.
    state_.outbox.send(SocketKey::SlotSpinResult,
                       fmt::format("{} {} {} {} {} {} {}", machine, result.stops[0], result.stops[1], result.stops[2],
                                   win, result.resultType, stake));
    if (win > kBigWin) tellWinner(static_cast<int>(machine), win);
}

// The machine number indexes the wording directly, so it must be 0 or 1; spin has checked that by
// finding the rules.
void SlotService::tellWinner(int machine, std::int64_t win) {
    Json::Value message(Json::objectValue);
    message["msg"] = urlEncoded(fmt::format("恭喜 {} {} {}", state_.player()->nickname,
                                            kWinnerWords[static_cast<std::size_t>(machine)], thousands(win)));
    message["R"] = kWinnerRed;
    message["G"] = kWinnerGreen;
    message["B"] = kWinnerBlue;
    state_.outbox.send(SocketKey::SlotWinner, compactJson(message), kTickerDelay);
}

void SlotService::sendCoins(std::string_view) {
    state_.outbox.send(SocketKey::SlotTMoney, std::to_string(state_.player()->coins));
}

void SlotService::sendTickets(std::string_view) {
    Json::Value free(Json::objectValue);
    free["FreePlay_1"] = ticketsOf(state_.player()->id);
    state_.outbox.send(SocketKey::SlotFreeTickets, compactJson(free));
}

void SlotService::sendEvent(std::string_view) {
    Json::Value event(Json::objectValue);
    event["FreePlay_1"] = ticketsOf(state_.player()->id);
    event["SlotPromote"] = 0;
    // No free-spin event runs.
    event["EventEndTime"] = "-1";
    state_.outbox.send(SocketKey::SlotFreeEvent, compactJson(event));
}

}  // namespace desktop::server
