#pragma once

#include <optional>
#include <string>

#include "desktop/server/CommandTable.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/TableEvents.h"

namespace desktop::server {

/// The hand-strength analysis of the ring table, a service that the player switches on and off: while it is on, the
/// gauge beside his seat shows how strong his cards are each time the board grows, and a hand that he wins pays a
/// tenth of his winnings for it.
class HandAnalysisService : public TableEvents {
public:
    HandAnalysisService(ServerState& state, CommandTable& commands, const PokerTableService& table);

    bool on() const { return on_; }

    void joinedTable(double delay) override;
    void playing(double) override {}
    void leftSeat() override {}
    void cardsDealt(const PokerHand& hand, std::optional<int> ownSeat, double delay) override;
    void handPaid(const PokerHand& hand, const std::vector<PotAward>& awards, bool showdown, std::optional<int> ownSeat,
                  double delay) override;

    /// The gauge's figure for the seat's cards: 0 weakest to 9 strongest.
    static int strengthOf(const PokerHand& hand, int seat);

private:
    void control(std::string_view arguments);
    void sendStatus(double delay);
    void sendStrength(const PokerHand& hand, std::optional<int> ownSeat, double delay);

    ServerState& state_;
    const PokerTableService& table_;
    /// Whose service it is.
    std::string playerId_;
    bool on_ = false;
    /// Switched off during a hand: the gauge goes at the next one.
    bool offAtNextHand_ = false;
    /// The service is offered once at each table.
    bool offered_ = false;
};

}  // namespace desktop::server
