#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/server/BlackjackRules.h"
#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// Blackjack against the dealer, one hand at a time, dealt from a six-deck shoe of the seeded random source. The
/// stake leaves the coins when the hand is dealt; a push gives it back with the result, a win pays when the game asks
/// for the reward. The game's two tables differ only in their bets, which all lie between the small table's lowest
/// and the big table's highest.
class BlackjackService {
public:
    static constexpr std::int64_t kLowestBet = 10'000;
    static constexpr std::int64_t kHighestBet = 10'000'000;
    static constexpr int kShoeDecks = 6;

    BlackjackService(ServerState& state, CommandTable& commands);

    /// Another login: the hand under way is lost, and nothing more is said of it.
    void abandon();

    bool inHand() const { return inHand_; }
    /// What the next hand's cards are drawn from, the next card last.
    const std::vector<Card>& shoe() const { return shoe_; }

private:
    bool signedIn();
    void send(SocketKey key, std::string value);
    void sendCoins();
    Card draw();

    void deal(std::string_view arguments);
    void hit();
    void stand();
    void doubleDown();
    void reward();
    void leave();

    void sendPlayerCard(Card card);
    void sendDealerCard(Card card, bool reveal);
    /// Turns the dealer's face-down card up, draws to 17 and settles.
    void playDealer();
    void finish(BlackjackOutcome outcome);

    ServerState& state_;
    std::string playerId_;
    std::vector<Card> shoe_;
    std::vector<Card> player_;
    std::vector<Card> dealer_;
    std::int64_t stake_ = 0;
    /// A won hand's payout, until the game asks for it.
    std::int64_t payout_ = 0;
    bool inHand_ = false;
};

}  // namespace desktop::server
