#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/server/CommandTable.h"
#include "desktop/server/PokerHand.h"
#include "desktop/server/PokerOpponent.h"
#include "desktop/server/PokerTableValues.h"
#include "desktop/server/RoomLevels.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/TableEvents.h"

namespace desktop::server {

/// A table played for places rather than coins, a sit-and-go or a tournament: everyone starts with the same chips,
/// the blinds rise after a number of hands, and a player whose chips are gone is out.
struct ContestTable {
    /// The table's kind as the game knows it: 2 and 3 the two tournaments, 4 a sit-and-go.
    int gameType = 0;
    std::string roomName;
    std::int64_t startingChips = 0;
    /// The small blind of each blind level, in order; the last one stays.
    std::vector<std::int64_t> smallBlinds;
    int handsPerLevel = 1;
    int opponents = 0;
    /// The seats that the table uses.
    std::vector<int> seats;
    /// Seconds between two opponents' arrivals; with 0 they are all seated at once.
    double arrivalSeconds = 0;
    /// The player is out, or has won: his place, the nicknames of the first three places, and when the game has
    /// shown the last hand.
    std::function<void(int place, const std::vector<std::string>& podium, double delay)> finished;
};

/// The ring table that the player sits at: it seats him and his opponents, deals hand after hand on the game's
/// clock, turns his commands into bets and the hands into the table's messages.
class PokerTableService {
public:
    PokerTableService(ServerState& state, CommandTable& commands);

    /// Runs what fell due on the game's clock: opponents' bets, time-outs, the next street or hand.
    void update();
    /// The game has left any table without a word, as it does when it signs in afresh: the seat is given up.
    void abandon() { leaveTable(); }

    /// Every chip on the table: in stacks, bets and pots, or brought by a player who has yet to be dealt in.
    std::int64_t chipsOnTable() const;
    /// Chips that came to the table, less those that left it; equal to `chipsOnTable` at any moment.
    std::int64_t chipsBroughtIn() const { return broughtIn_; }
    bool atTable() const { return table_.has_value(); }
    std::optional<int> ownSeat() const;
    /// The chips that the player has behind at the table; they go back to his coins when he leaves it.
    std::int64_t ownChips() const;
    /// Who sits at a seat of the table; null for an empty seat, a seat that is none, or no table.
    const SeatOccupant* occupant(int seat) const;
    /// The seat of the player with that account at the table.
    std::optional<int> seatOf(std::string_view account) const;
    /// The table's small blind; 0 without a table.
    std::int64_t smallBlind() const;
    /// The running hand, when there is one.
    const PokerHand* hand() const { return handRunning() ? &*table_->hand : nullptr; }

    /// Seats the player at a new contest table and plays it to its end; chips there are not his coins.
    void openContest(ContestTable rules);
    bool inContest() const { return table_ && table_->contest.has_value(); }

    /// A service that adds to the table hears of its course from now on.
    void addListener(TableEvents& events) { listeners_.push_back(&events); }

private:
    enum class Step { None, StartHand, Deal, Turn, Act, NextStreet, Payout, HandOver, Arrive };

    struct Contest {
        ContestTable rules;
        /// The blinds and chips of the moment, which the table's level points at.
        RoomLevel level;
        int handsPlayed = 0;
        /// The nicknames of those who are out, the first one out first.
        std::vector<std::string> out;
    };

    struct Table {
        const RoomLevel* level = nullptr;
        bool quick = false;
        TableSeats seats;
        int button = -1;
        std::optional<PokerHand> hand;
        std::optional<Contest> contest;
    };

    bool signedIn();
    /// Sends at the moment being played, which lies behind the clock when a step fell due during a long advance.
    void send(SocketKey key, std::string value, double after = 0);
    const RoomLevel* levelFor(std::string_view arguments, bool quick) const;
    void join(std::string_view arguments, bool quick);
    void changeTable(std::string_view arguments);
    void openTable(const RoomLevel& level, bool quick);
    int seatOwnPlayer(std::int64_t chips, std::optional<int> chosen = std::nullopt);
    /// Takes the player off his seat, folding him when he is in the hand; gives the chips that leave with him.
    std::int64_t takeOwnPlayerOff(int seat);
    /// The same for a player who leaves the table: the game has already put it away, so it is told nothing more.
    std::int64_t takeOwnPlayerAway(int seat);
    void standUp(int seat);
    void leaveTable();
    void cashOut(std::int64_t chips);
    void coinsChanged();
    /// A seated player without chips is asked for a bring-in, or stood up when his coins do not reach the minimum.
    void askForChips(int seat);
    void bringInExpired();
    /// The own seat and the table around it; a running hand's snapshot goes before the seat or after the records.
    void sendSeatAndTable(int seat, bool snapshotFirst);
    void sendSnapshot();

    void sit(std::string_view arguments);
    void bringIn(std::string_view arguments);
    void stand();
    void bet(BetKind kind, std::string_view arguments, SocketKey reply);
    void clientReady();

    void schedule(Step step, double delay);
    void run(Step step);
    void startHand(bool announced);
    void refillOpponents();
    void deal();
    void announceTurn();
    void act();
    bool applyBet(int seat, BetKind kind, std::int64_t raiseTo, std::optional<SocketKey> reply);
    void nextStreet();
    void payout();
    /// His hand goes into the player file: his chips, the round, a win, the best win and the best hand.
    void recordOwnHand(const std::vector<PotAward>& awards, bool showdown);
    void handOver();

    /// The next opponent sits down at the contest table; the first hand is dealt once it is full.
    void seatArrival();
    /// The contest table's blinds for the hand about to start; a new level is told to the game.
    void raiseBlinds();
    /// Those whose chips are gone are out; false when the contest is over for the player.
    bool settleContest();
    /// The player is out, has won or gives up; his place goes to the contest's rules and the table closes for him.
    void endContest();
    /// One more opponent sits at a free seat of the contest table; false when the table is full or nobody is left.
    bool seatArrivalSeat();
    /// An opponent whom the table does not seat yet; null when every one of them sits there.
    const OpponentProfile* absentOpponent();
    /// An opponent's seat with these chips, which come to the table with him.
    SeatOccupant opponentSeat(const OpponentProfile& profile, std::int64_t chips);

    bool handRunning() const;
    bool inHand(int seat) const;
    /// The seats with the chips that they have behind now.
    TableSeats shownSeats() const;
    /// The opponents in the running hand, whose records would overtake their bets on the game's side.
    HeldSeats heldSeats() const;
    void sendSeatRecords();
    void seatsChanged();

    /// Tells the listeners of something at the moment being played; nothing while the player is taken away.
    template <typename Tell>
    void tell(Tell&& event);

    ServerState& state_;
    std::vector<TableEvents*> listeners_;
    std::optional<Table> table_;
    /// Whose chips are at the table: they go back to him even when someone else has signed in since.
    std::string playerId_;
    Step next_ = Step::None;
    double dueAt_ = 0;
    /// The moment being played: a command's arrival, or the due time of the step that runs.
    double time_ = 0;
    std::int64_t broughtIn_ = 0;
    /// Opponents came or went; their records go out when the next hand is announced.
    bool seatsChanged_ = false;
    /// When a bring-in that was asked for and not given stands the player up.
    std::optional<double> bringInDeadline_;
    int ownTimeouts_ = 0;
    /// Nothing goes out while a player who left is taken off the table he left.
    bool muted_ = false;
};

}  // namespace desktop::server
