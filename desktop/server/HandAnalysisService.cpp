#include "desktop/server/HandAnalysisService.h"

#include <algorithm>

#include "desktop/server/PokerOpponent.h"

namespace desktop::server {
namespace {

// The table's analysis status as the game reads it.
constexpr std::string_view kStatusOff = "-1";
constexpr std::string_view kStatusOn = "1";
constexpr std::string_view kGaugeClosed = "0";
constexpr std::string_view kGaugeOpen = "1";
constexpr std::string_view kOffer = "-1";
constexpr std::string_view kOpeningAnimation = "1";
constexpr int kStrongest = 9;
// The share of a won hand's winnings that the service costs.
constexpr std::int64_t kFeeDivisor = 10;

}  // namespace

HandAnalysisService::HandAnalysisService(ServerState& state, CommandTable& commands, const PokerTableService& table)
    : state_(state), table_(table) {
    commands.add("control_card_analysis", [this](std::string_view a) { control(a); });
}

int HandAnalysisService::strengthOf(const PokerHand& hand, int seat) {
    const double strength = handStrength(hand, seat);
    return std::clamp(static_cast<int>(strength * (kStrongest + 1)), 0, kStrongest);
}

void HandAnalysisService::joinedTable(double delay) {
    // The service is the signed-in player's; another one starts without it.
    const Player* player = state_.player();
    if (player && player->id != playerId_) {
        playerId_ = player->id;
        on_ = false;
        offAtNextHand_ = false;
    }
    offered_ = false;
    sendStatus(delay);
}

void HandAnalysisService::sendStatus(double delay) {
    state_.outbox.send(SocketKey::TableCardAnalysisStatus, std::string(on_ ? kStatusOn : kStatusOff), delay);
    state_.outbox.send(SocketKey::TableCardAnalysisSwitch, std::string(on_ ? kGaugeOpen : kGaugeClosed), delay);
}

void HandAnalysisService::control(std::string_view arguments) {
    if (!state_.player() || !table_.ownSeat()) return;
    const bool wanted = firstTokenOf(arguments) == "1";
    if (!wanted) {
        // The game says that the gauge goes from the next hand.
        if (on_) offAtNextHand_ = true;
        return;
    }
    offAtNextHand_ = false;
    if (on_) return;
    on_ = true;
    sendStatus(0);
    state_.outbox.send(SocketKey::TableCardAnalysisAsk, std::string(kOpeningAnimation));
    if (const PokerHand* hand = table_.hand()) sendStrength(*hand, table_.ownSeat(), 0);
}

void HandAnalysisService::cardsDealt(const PokerHand& hand, std::optional<int> ownSeat, double delay) {
    const bool newHand = hand.board().empty();
    if (newHand && offAtNextHand_) {
        on_ = false;
        offAtNextHand_ = false;
        sendStatus(delay);
    }
    if (newHand && !on_ && !offered_ && ownSeat && hand.seat(*ownSeat)) {
        offered_ = true;
        state_.outbox.send(SocketKey::TableCardAnalysisAsk, std::string(kOffer), delay);
    }
    if (on_) sendStrength(hand, ownSeat, delay);
}

void HandAnalysisService::sendStrength(const PokerHand& hand, std::optional<int> ownSeat, double delay) {
    const HandSeat* seat = ownSeat ? hand.seat(*ownSeat) : nullptr;
    if (!seat || seat->folded) return;
    state_.outbox.send(SocketKey::TableCardAnalysisStrength, std::to_string(strengthOf(hand, *ownSeat)), delay);
}

void HandAnalysisService::handPaid(const PokerHand& hand, const std::vector<PotAward>& awards, bool,
                                   std::optional<int> ownSeat, double) {
    const Player* player = state_.player();
    const HandSeat* seat = ownSeat ? hand.seat(*ownSeat) : nullptr;
    if (!on_ || !seat || !player) return;
    // What the pots paid him beyond what he put into them.
    std::int64_t won = -seat->committed;
    for (const PotAward& award : awards) {
        for (const Award& winner : award.winners) {
            if (winner.seat == *ownSeat) won += winner.chips;
        }
    }
    // Only a win pays, out of his coins, and never more than he has.
    const std::int64_t fee = std::min(won / kFeeDivisor, player->coins);
    if (fee <= 0 || !state_.store.debit(player->id, fee)) return;
    // At once: a figure that waited could arrive after a newer one.
    state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(state_.player()->coins));
}

}  // namespace desktop::server
