#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/server/BonusRules.h"
#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// The bonus table: the player's hands against the dealer, on the game's clock, with a few other players beside him
/// who play their own hands on the same cards. His bets go from his coins to the table as he makes them, and the
/// payout brings them back at the end of the hand.
class BonusTableService {
public:
    BonusTableService(ServerState& state, CommandTable& commands);

    /// Runs what fell due on the game's clock: the next decision, a time-out, the next hand.
    void update();
    /// Another login: the last player's hand is played out for him, and the table closes without a word to him.
    void abandon();

    bool seated() const { return phase_ != Phase::Closed && phase_ != Phase::Joined; }
    /// What the player has bet in the hand under way; it is on the table, apart from his coins.
    std::int64_t stakesInPlay() const { return stakes_.total(); }

private:
    /// Where the hand stands; each phase but the first waits for something until its due time.
    enum class Phase { Closed, Joined, Ante, Bonus, Dealing, Flop, FlopShown, Turn, TurnShown, River, Result };

    /// Another player at the table, who plays his own hand against the dealer.
    struct Opponent {
        std::string userId;
        std::string nickname;
        std::string photo;
        std::string gender;
        std::int64_t coins = 0;
        std::array<Card, 2> hole{};
        BonusStakes stakes;
        bool folded = false;
        bool playing = false;
    };

    bool signedIn();
    void send(SocketKey key, std::string value, double after = 0);
    void wait(Phase phase, double seconds);
    std::int64_t coins() const;
    /// Moves a bet from the player's coins to the table; false when he lacks it.
    bool stake(std::int64_t amount);

    void join();
    void bringIn(std::string_view arguments);
    void refuseBringIn(std::string_view code, int reason);
    void seatOpponents();
    void sendSeatList();
    void openAnte();
    void ante(std::string_view arguments);
    void missAnte();
    void openBonus();
    void bonus(std::string_view arguments);
    void placeBonus(std::int64_t amount);
    void deal();
    void openFlop();
    void flop(std::string_view arguments);
    void fold();
    void openTurn();
    void turn(std::string_view arguments);
    void betTurn(std::int64_t amount);
    void openRiver();
    void river(std::string_view arguments);
    void betRiver(std::int64_t amount);
    /// A turn or river bet of one ante when he asks for it and has it; a check otherwise.
    std::int64_t streetBet(std::string_view arguments);
    void showdown();
    /// What the hand under way pays the player with the whole board out.
    BonusPayout payout() const;
    void afterHand(double seconds);
    void nextHand();
    void exit();
    void leave(int reason);
    /// Settles a hand that its player leaves: before the deal his ante comes back, before the flop bet he folds,
    /// later he checks to the end.
    void playOut();
    void close();

    void opponentsAnte();
    void opponentsBet(std::size_t boardCards);
    /// Settles the others' hands; `board` cards are out when the player's hand ends.
    void settleOpponents();
    void sendOpponentMoney(const Opponent& opponent);

    void echoEmoticon(SocketKey key, std::string_view word, std::string_view kind, std::string_view name);
    void mood(std::string_view arguments, SocketKey key);
    void campMood(std::string_view arguments);
    void storeMood(std::string_view arguments);

    std::array<Card, 2> playerHole() const;
    std::array<Card, 2> dealerHole() const;
    std::vector<Card> board(std::size_t count) const;
    HandValue bestOf(const std::array<Card, 2>& hole) const;

    ServerState& state_;
    Phase phase_ = Phase::Closed;
    double dueAt_ = 0;
    /// The moment being played: a command's arrival, or the due time of the step that runs.
    double time_ = 0;
    /// Whose visit it is: his coins are settled even when someone else has signed in since.
    std::string playerId_;
    std::vector<Opponent> opponents_;
    std::vector<Card> deck_;
    BonusStakes stakes_;
    std::int64_t bonusLimit_ = 0;
    int missedAntes_ = 0;
    /// A refused bring-in: the game asks to leave, and is then told why.
    std::optional<int> exitOwed_;
    /// Nothing goes out while a player who has gone is settled.
    bool muted_ = false;
};

}  // namespace desktop::server
