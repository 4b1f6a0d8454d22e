/*
 * Runs the poker table of the signed-in player as a timetable of steps. Commands arrive through
 * the handlers that the constructor registers, and update() runs the one pending step once it is
 * due; both change table_ and answer through send() and tell(), timed from time_. A hand goes from
 * StartHand over Deal, Turn and Act to NextStreet, back to Turn for each betting round, and ends
 * with Payout and HandOver, which books the next StartHand. While a hand runs, the stacks live in
 * the PokerHand; otherwise they lie in the seats. Contest tables use the same steps, but their
 * chips never become coins.
 */
#include "desktop/server/PokerTableService.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "desktop/server/ContentServer.h"
#include "desktop/server/PokerOpponent.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// A turn lasts this long before the player checks or folds by himself.
constexpr int kTurnSeconds = 15;
// The countdown that the game is told; the deadline kept here also has the grace time, so an
// unanswered request ends after 20 + 10 = 30 seconds.
constexpr int kBringInSeconds = 20;
// The game closes its bring-in dialog when the time is up; a bring-in that has not come a while later stands him up.
constexpr double kBringInGraceSeconds = 10;
// Turns that run out in a row before the table stands an idle player up.
constexpr int kIdleTurns = 2;
// The second value of TableEnter tells the game the kind of table; a contest sends the game type
// of its rules there instead.
constexpr int kBasicTable = 0;
constexpr int kVipTable = 1;

// The pace of a hand: the game shows each step before the next one comes.
constexpr double kReadySeconds = 4;
// Runs from the deal to the first turn, and also from the silent start of a hand at a newly opened
// table.
constexpr double kDealSeconds = 1.5;
constexpr double kBetPauseSeconds = 0.5;
constexpr double kStreetSeconds = 1.2;
// Replaces the street pause when no more bets can come, so each street of a run-out stays in view
// for 2 seconds instead of 1.2.
constexpr double kRunOutSeconds = 2;
// Pot number i is paid i times this long after the payout starts: three pots go out at 0, 3 and 6
// seconds.
constexpr double kPotSpacingSeconds = 3;
constexpr double kNextHandSeconds = 4;
// How long a cash table with fewer than two players able to play waits before it tries to start a
// hand again.
constexpr double kWaitForPlayersSeconds = 3;

// The range for the number of opponents drawn at each refill. It is a target for filling up only:
// with five seated and three drawn, nobody leaves.
constexpr int kFewestOpponents = 3;
constexpr int kMostOpponents = 5;
constexpr std::string_view kAccepted = "0";
constexpr std::string_view kRefused = "1";
// The snapshot of a running hand follows a flag that says that there is one.
constexpr std::string_view kHandRunning = "1";

// Shows the part of the name after its first underscore, so "a_b" becomes "b". Without an
// underscore find() gives npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string roomTypeName(const RoomLevel& level) {
    Json::Value value(Json::objectValue);
    value["room_type_name"] = urlEncoded(level.name.substr(level.name.find('_') + 1));
    return compactJson(value);
}

}  // namespace

// The handlers capture this, so the service has to stay at its address for as long as the command
// table can call them.
PokerTableService::PokerTableService(ServerState& state, CommandTable& commands) : state_(state) {
    commands.add("quickJoin_casualP", [this](std::string_view a) { join(a, false); });
    commands.add("quickJoin_fastP", [this](std::string_view a) { join(a, true); });
    commands.add("quickJoinP", [this](std::string_view a) { changeTable(a); });
    commands.add("sit", [this](std::string_view a) { sit(a); });
    commands.add("bring_in", [this](std::string_view a) { bringIn(a); });
    commands.add("stand", [this](std::string_view) { stand(); });
    commands.add("toLobby", [this](std::string_view) { leaveTable(); });
    commands.add("ClientReady", [this](std::string_view) { clientReady(); });
    commands.add("fold", [this](std::string_view a) { bet(BetKind::Fold, a, SocketKey::TableFoldReply); });
    commands.add("check", [this](std::string_view a) { bet(BetKind::Check, a, SocketKey::TableCheckReply); });
    commands.add("call", [this](std::string_view a) { bet(BetKind::Call, a, SocketKey::TableCallReply); });
    commands.add("raise", [this](std::string_view a) { bet(BetKind::Raise, a, SocketKey::TableRaiseReply); });
    // An all-in has no reply key of its own: it is answered as a raise, just as applyBet()
    // announces both with TableRaise.
    commands.add("allin", [this](std::string_view a) { bet(BetKind::AllIn, a, SocketKey::TableRaiseReply); });
}

// Listeners are called at once and get the delay to apply themselves. While muted_ is set they
// hear nothing, as with send().
template <typename Tell>
void PokerTableService::tell(Tell&& event) {
    if (muted_) return;
    const double delay = time_ - state_.clock.now();
    for (TableEvents* listener : listeners_) event(*listener, delay);
}

// The pointer reaches into table_, so it is good only until the seat is emptied or the table
// replaced. A seat number out of range gives null, like an empty seat.
const SeatOccupant* PokerTableService::occupant(int seat) const {
    if (!table_ || seat < 0 || seat >= kTableSeats) return nullptr;
    const std::optional<SeatOccupant>& occupant = table_->seats[static_cast<std::size_t>(seat)];
    return occupant ? &*occupant : nullptr;
}

// The player's userId is his account and an opponent's comes from his profile. absentOpponent()
// relies on this search to keep one profile from sitting at the table twice.
std::optional<int> PokerTableService::seatOf(std::string_view account) const {
    for (int i = 0; i < kTableSeats; ++i) {
        const SeatOccupant* seated = occupant(i);
        if (seated && seated->userId == account) return i;
    }
    return std::nullopt;
}

std::int64_t PokerTableService::smallBlind() const {
    return table_ ? table_->level->smallBlind : 0;
}

void PokerTableService::send(SocketKey key, std::string value, double after) {
    if (muted_) return;
    state_.outbox.send(key, std::move(value), time_ + after - state_.clock.now());
}

// Works off everything that is due, in time order, because a step that runs may book another that
// is already due as well. With a deadline at 9 and a step at 10, both past, the deadline goes
// first; it also wins a tie.
void PokerTableService::update() {
    for (;;) {
        const double now = state_.clock.now();
        const bool stepDue = next_ != Step::None && now >= dueAt_;
        const bool bringInDue = bringInDeadline_ && now >= *bringInDeadline_;
        if (bringInDue && (!stepDue || *bringInDeadline_ <= dueAt_)) {
            time_ = *bringInDeadline_;
            bringInDeadline_.reset();
            bringInExpired();
        } else if (stepDue) {
            const Step step = next_;
            // Cleared before the step runs, since the step usually books its successor in the same
            // field; clearing it afterwards would stop the table.
            next_ = Step::None;
            time_ = dueAt_;
            run(step);
        } else {
            return;
        }
    }
}

// There is one slot only: booking a step replaces the one that was pending. That is how a bet in
// time cancels the Act step that would have ended the turn.
void PokerTableService::schedule(Step step, double delay) {
    next_ = step;
    dueAt_ = time_ + delay;
}

void PokerTableService::run(Step step) {
    switch (step) {
    case Step::None: break;
    case Step::StartHand: startHand(true); break;
    case Step::Deal: deal(); break;
    case Step::Turn: announceTurn(); break;
    case Step::Act: act(); break;
    case Step::NextStreet: nextStreet(); break;
    case Step::Payout: payout(); break;
    case Step::HandOver: handOver(); break;
    case Step::Arrive: seatArrival(); break;
    }
}

// Besides checking the player, this sets time_ to now, so that what a command sends and books
// counts from its arrival. It may also close the table, so callers have to look at table_ after
// this call and not before.
bool PokerTableService::signedIn() {
    time_ = state_.clock.now();
    const Player* player = state_.player();
    if (!player) {
        state_.refuse("請先登入");
        return false;
    }
    // Another player signed in on this device: the last one's seat is given up for him.
    if (table_ && player->id != playerId_) leaveTable();
    return true;
}

// A finished hand stays in table_->hand until the next one replaces it, so its presence alone does
// not mean that cards are in play.
bool PokerTableService::handRunning() const {
    return table_ && table_->hand && !table_->hand->finished();
}

std::optional<int> PokerTableService::ownSeat() const {
    if (!table_) return std::nullopt;
    for (int i = 0; i < kTableSeats; ++i) {
        if (table_->seats[static_cast<std::size_t>(i)] && table_->seats[static_cast<std::size_t>(i)]->human) return i;
    }
    return std::nullopt;
}

// During a hand the seat still holds the chips from before it, so the live stack has to come from
// the hand.
std::int64_t PokerTableService::ownChips() const {
    const std::optional<int> seat = ownSeat();
    if (!seat) return 0;
    return inHand(*seat) ? table_->hand->seat(*seat)->stack : table_->seats[static_cast<std::size_t>(*seat)]->chips;
}

// A seat that has folded still counts as in the hand until the hand is finished; callers that care
// look at folded as well.
bool PokerTableService::inHand(int seat) const {
    return handRunning() && table_->hand->seat(seat);
}

// Seats in the hand are left out of the loop because chipsInPlay() stands for them already. With
// 2000 in play and a waiting player holding 500, the sum is 2500.
std::int64_t PokerTableService::chipsOnTable() const {
    if (!table_) return 0;
    std::int64_t chips = handRunning() ? table_->hand->chipsInPlay() : 0;
    for (int i = 0; i < kTableSeats; ++i) {
        const std::optional<SeatOccupant>& occupant = table_->seats[static_cast<std::size_t>(i)];
        if (occupant && !inHand(i)) chips += occupant->chips;
    }
    return chips;
}

// Works on a copy: live stacks and the player's current coins are filled in for display, while the
// seats keep the chips from before the hand until the payout. Needs an open table.
TableSeats PokerTableService::shownSeats() const {
    TableSeats seats = table_->seats;
    const Player* player = state_.store.find(playerId_);
    for (int i = 0; i < kTableSeats; ++i) {
        std::optional<SeatOccupant>& occupant = seats[static_cast<std::size_t>(i)];
        if (!occupant) continue;
        if (inHand(i)) occupant->chips = table_->hand->seat(i)->stack;
        if (occupant->human && player) occupant->coins = player->coins;
    }
    return seats;
}

HeldSeats PokerTableService::heldSeats() const {
    HeldSeats held;
    for (int i = 0; i < kTableSeats; ++i) {
        const std::optional<SeatOccupant>& occupant = table_->seats[static_cast<std::size_t>(i)];
        held[static_cast<std::size_t>(i)] = occupant && !occupant->human && inHand(i);
    }
    return held;
}

void PokerTableService::sendSeatRecords() {
    const TableSeats seats = shownSeats();
    const HeldSeats held = heldSeats();
    send(SocketKey::TableSeats, compactJson(seatList(seats, held)));
    send(SocketKey::TableSeatChips, compactJson(seatChips(seats, held)));
    // While a seat is held back the flag stays set, so the next announced hand sends the full
    // records before it begins.
    if (held.none()) seatsChanged_ = false;
}

void PokerTableService::seatsChanged() {
    // The game applies seat records on arrival, ahead of the bets still waiting to be shown: during a hand the
    // records of those in it are held back, and the player's own seat goes out at once.
    sendSeatRecords();
}

// Joining, leaving and changing tables.

const RoomLevel* PokerTableService::levelFor(std::string_view arguments, bool quick) const {
    const std::span<const RoomLevel> levels = quick ? quickRoomLevels() : normalRoomLevels();
    // Dereferenced unchecked: callers must have passed signedIn() first.
    const Player& player = *state_.player();
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    if (!tokens.empty()) {
        // The room list locks the levels above his; a join that names one anyway finds no room.
        const std::optional<std::int64_t> blind = numberOf(tokens[0]);
        const auto found = std::find_if(levels.begin(), levels.end(), [&](const RoomLevel& l) {
            return blind && l.smallBlind == *blind && player.level >= l.requiredLevel;
        });
        // The table keeps this pointer as its level, so the lists have to outlive it. Null covers
        // an unreadable number, an unknown blind and a level above the player's.
        return found == levels.end() ? nullptr : &*found;
    }
    return &suggestedLevel(levels, player);
}

void PokerTableService::join(std::string_view arguments, bool quick) {
    if (!signedIn()) return;
    // Looked up before the old table is left, so a refused join leaves the player where he sits.
    const RoomLevel* level = levelFor(arguments, quick);
    if (!level) {
        state_.refuse("找不到這個房間");
        return;
    }
    leaveTable();
    // Opened before he is seated: the opponents' hand starts without him, and refillOpponents()
    // has kept a seat free for him.
    openTable(*level, quick);
    // He is seated at once, without chips: the game can only show a table to a player who has a seat at it.
    const int seat = seatOwnPlayer(0);
    send(SocketKey::TableRoomTypeName, roomTypeName(*level));
    send(SocketKey::TableEnter, fmt::format("{} {}", kTurnSeconds, level->vip ? kVipTable : kBasicTable));
    send(SocketKey::TableInit, "");
    sendSeatAndTable(seat, false);
    tell([](TableEvents& events, double delay) { events.joinedTable(delay); });
    askForChips(seat);
}

void PokerTableService::changeTable(std::string_view arguments) {
    if (!signedIn()) return;
    if (!table_) {
        join(arguments, false);
        return;
    }
    if (inContest()) {
        state_.refuse("比賽中無法換桌");
        return;
    }
    const RoomLevel* level = levelFor(arguments, table_->quick);
    if (!level) {
        state_.refuse("找不到這個房間");
        return;
    }
    // The player takes his chips along when they suit the new table's limits.
    const bool quick = table_->quick;
    // His chips are lifted off before leaveTable(), which then finds no seat of his and cashes
    // nothing out. With limits of 200 and 1000, a stack of 600 moves along, while one of 1500
    // turns back into coins and he is asked for a new bring-in.
    std::int64_t carried = 0;
    if (const std::optional<int> seat = ownSeat()) {
        carried = takeOwnPlayerAway(*seat);
        if (carried < minimumBringIn(*level) || carried > maximumBringIn(*level)) {
            cashOut(carried);
            carried = 0;
        }
    }
    leaveTable();
    openTable(*level, quick);
    // Added only now because leaveTable() and openTable() both set broughtIn_ back to zero.
    broughtIn_ += carried;
    const int seat = seatOwnPlayer(carried);
    state_.store.setTableChips(playerId_, carried);
    // The game empties its seat first; the new table's running hand waits there for the new seat.
    send(SocketKey::TableMySeat, "-1");
    send(SocketKey::TableRoomTypeName, roomTypeName(*level));
    sendSeatAndTable(seat, true);
    tell([](TableEvents& events, double delay) { events.joinedTable(delay); });
    if (carried == 0) {
        askForChips(seat);
    } else {
        tell([](TableEvents& events, double delay) { events.playing(delay); });
    }
}

void PokerTableService::sendSnapshot() {
    if (!handRunning()) return;
    send(SocketKey::TableCurrentHand,
         fmt::format("{} {}", kHandRunning, compactJson(handSnapshot(*table_->hand, ownSeat()))));
}

// Sends the whole state with no seat held back, unlike sendSeatRecords(): a player new to the
// table has no earlier bets of it left to be shown. That also makes any noted seat change known,
// so the flag is cleared at the end.
void PokerTableService::sendSeatAndTable(int seat, bool snapshotFirst) {
    if (snapshotFirst) sendSnapshot();
    send(SocketKey::TableMySeat, std::to_string(seat));
    const TableSeats seats = shownSeats();
    send(SocketKey::TableSeats, compactJson(seatList(seats)));
    send(SocketKey::TableSeatMedals, compactJson(seatDecorations()));
    const RoomLevel& level = *table_->level;
    // At a contest table everyone brings the same chips.
    const std::int64_t least = inContest() ? table_->contest->rules.startingChips : minimumBringIn(level);
    const std::int64_t most = inContest() ? least : maximumBringIn(level);
    send(SocketKey::TableBlinds, fmt::format("{} 0 {} {}", level.smallBlind, least, most));
    send(SocketKey::TableDealerSeat, std::to_string(table_->button));
    send(SocketKey::TableSeatChips, compactJson(seatChips(seats)));
    if (!snapshotFirst) sendSnapshot();
    seatsChanged_ = false;
}

void PokerTableService::askForChips(int seat) {
    if (inContest()) return;
    const RoomLevel& level = *table_->level;
    const Player* player = state_.store.find(playerId_);
    const std::int64_t coins = player ? player->coins : 0;
    if (coins < minimumBringIn(level)) {
        send(SocketKey::TableNeedMoney, std::to_string(seat));
        standUp(seat);
        return;
    }
    table_->seats[static_cast<std::size_t>(seat)]->awaitingBringIn = true;
    // Proposes half the maximum, but no less than the minimum and no more than he owns. With
    // limits of 200 and 1000 that is 500, or 300 for a player with 300 coins; the check above
    // keeps it from falling below the minimum.
    const std::int64_t proposed = std::min(coins, std::max(minimumBringIn(level), maximumBringIn(level) / 2));
    send(SocketKey::TableBringInRequest, fmt::format("{} {} {}", seat, proposed, kBringInSeconds));
    bringInDeadline_ = time_ + kBringInSeconds + kBringInGraceSeconds;
}

void PokerTableService::bringInExpired() {
    const std::optional<int> seat = ownSeat();
    if (seat && table_->seats[static_cast<std::size_t>(*seat)]->awaitingBringIn) standUp(*seat);
}

void PokerTableService::openTable(const RoomLevel& level, bool quick) {
    // Replaces the table as a whole. Callers leave the old one first, so that the player's chips
    // on it are cashed out.
    table_ = Table{.level = &level, .quick = quick};
    broughtIn_ = 0;
    refillOpponents();
    // A table is busy when the player comes: a hand among the others is already under way.
    startHand(false);
}

// Copies the player into a random free seat, or into the chosen one, which the caller must have
// checked. Without a choice at least one seat has to be free, as the random draw needs something
// to pick from.
int PokerTableService::seatOwnPlayer(std::int64_t chips, std::optional<int> chosen) {
    std::vector<int> free;
    for (int i = 0; i < kTableSeats; ++i) {
        // A seat left in mid-hand still belongs to that hand. Sitting down there would give the
        // newcomer the stack and the turn of the one who left.
        if (!table_->seats[static_cast<std::size_t>(i)] && !inHand(i)) free.push_back(i);
    }
    const int seat =
        chosen ? *chosen
               : free[static_cast<std::size_t>(state_.random.between(0, static_cast<std::int64_t>(free.size()) - 1))];
    const Player& player = *state_.player();
    playerId_ = player.id;
    table_->seats[static_cast<std::size_t>(seat)] = SeatOccupant{.userId = player.account,
                                                                 .nickname = player.nickname,
                                                                 .gender = player.gender,
                                                                 .chips = chips,
                                                                 .coins = player.coins,
                                                                 .level = player.level,
                                                                 .human = true};
    ownTimeouts_ = 0;
    return seat;
}

// Takes the player out of the seat and any running hand and returns the chips he leaves with.
// Opponents play on, so the hand's next step is booked again where his going changes it.
std::int64_t PokerTableService::takeOwnPlayerOff(int seat) {
    // Once no one can bet against him, the pots are his as much as anyone's: they are paid before he goes.
    if (inHand(seat) && !table_->hand->seat(seat)->folded && table_->hand->roundOver()) {
        while (table_->hand->roundOver() && table_->hand->street() != Street::Showdown) nextStreet();
        if (table_->hand->street() == Street::Showdown) payout();
    }
    std::optional<SeatOccupant>& occupant = table_->seats[static_cast<std::size_t>(seat)];
    // Read after the payout above, which writes the final stacks into the seats. For the same
    // reason inHand() is asked again below: a hand paid out there needs no leaving.
    std::int64_t chips = occupant->chips;
    if (inHand(seat)) {
        PokerHand& hand = *table_->hand;
        const bool wasFolded = hand.seat(seat)->folded;
        const std::optional<int> turn = hand.toAct();
        chips = hand.leave(seat);
        if (!wasFolded) {
            send(SocketKey::TableFold, std::to_string(seat));
            send(SocketKey::TableSeatStatuses, compactJson(seatStatuses(hand)));
        }
        // If the turn is still where it was, the pending step stays as it is: when seat 2 is
        // thinking and seat 5 leaves, seat 2 must not be told of his turn again.
        if (hand.roundOver()) {
            schedule(Step::NextStreet, kBetPauseSeconds);
        } else if (hand.toAct() != turn) {
            schedule(Step::Turn, kBetPauseSeconds);
        }
    }
    occupant.reset();
    return chips;
}

// The same removal without a word to the game or the listeners, because the player is going away
// from this table. Steps booked meanwhile are dropped by the leaveTable() that follows or
// surrounds this call.
std::int64_t PokerTableService::takeOwnPlayerAway(int seat) {
    muted_ = true;
    const std::int64_t chips = takeOwnPlayerOff(seat);
    muted_ = false;
    return chips;
}

void PokerTableService::cashOut(std::int64_t chips) {
    // Every chip that enters a table is added to broughtIn_, so those that leave with the player
    // are taken off, in a contest too.
    broughtIn_ -= chips;
    // A contest's chips are no coins: they stay behind.
    if (inContest()) return;
    state_.store.leaveTable(playerId_, chips);
    coinsChanged();
}

void PokerTableService::coinsChanged() {
    // The game's dialogs offer bring-ins up to the coins that it knows of.
    if (const Player* player = state_.store.find(playerId_))
        send(SocketKey::ProfileTMoney, std::to_string(player->coins));
}

void PokerTableService::leaveTable() {
    if (!table_) return;
    time_ = state_.clock.now();
    // Has to come before the table is reset: removing him may still pay out the hand, and
    // cashOut() asks whether this is a contest.
    if (const std::optional<int> seat = ownSeat()) cashOut(takeOwnPlayerAway(*seat));
    for (TableEvents* listener : listeners_) listener->leftSeat();
    // The opponents' chips leave with them.
    table_.reset();
    broughtIn_ = 0;
    // The steps dereference table_ without a check, so none may stay pending once it is gone.
    next_ = Step::None;
    bringInDeadline_.reset();
}

// The player gives up his seat but stays at the table as an onlooker: the opponents and their
// timetable go on, and sit() can bring him back.
void PokerTableService::standUp(int seat) {
    bringInDeadline_.reset();
    cashOut(takeOwnPlayerOff(seat));
    send(SocketKey::TableStandUp, std::to_string(seat));
    send(SocketKey::TableMySeat, "-1");
    seatsChanged();
    for (TableEvents* listener : listeners_) listener->leftSeat();
}

// The player's own commands at the table.

void PokerTableService::sit(std::string_view arguments) {
    if (!signedIn()) return;
    if (!table_ || inContest()) {
        send(SocketKey::TableSitFailed1, "");
        return;
    }
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    const std::optional<std::int64_t> seat = tokens.size() == 2 ? numberOf(tokens[0]) : std::nullopt;
    const std::optional<std::int64_t> amount = tokens.size() == 2 ? numberOf(tokens[1]) : std::nullopt;
    const RoomLevel& level = *table_->level;
    // The order matters. The range is checked before the seat is used as an index, and
    // takeToTable() comes last because it takes the coins: a request that fails any earlier test
    // costs nothing.
    const bool allowed = seat && amount && !ownSeat() && *seat >= 0 && *seat < kTableSeats &&
                         !table_->seats[static_cast<std::size_t>(*seat)] && !inHand(static_cast<int>(*seat)) &&
                         *amount >= minimumBringIn(level) && *amount <= maximumBringIn(level) &&
                         state_.store.takeToTable(state_.player()->id, *amount);
    if (!allowed) {
        send(SocketKey::TableSitFailed1, "");
        return;
    }
    broughtIn_ += *amount;
    coinsChanged();
    seatOwnPlayer(*amount, static_cast<int>(*seat));
    send(SocketKey::TableMySeat, std::to_string(*seat));
    seatsChanged();
    tell([](TableEvents& events, double delay) { events.playing(delay); });
    // Seated, the game's bar says that a hand is about to begin; during one it is told to say wait for the next.
    if (handRunning()) send(SocketKey::TableWaitNextHand, "");
}

void PokerTableService::bringIn(std::string_view arguments) {
    if (!signedIn() || !table_ || inContest()) return;
    const std::optional<int> seat = ownSeat();
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    const std::optional<std::int64_t> amount = tokens.size() == 1 ? numberOf(tokens[0]) : std::nullopt;
    const RoomLevel& level = *table_->level;
    SeatOccupant* occupant = seat ? &*table_->seats[static_cast<std::size_t>(*seat)] : nullptr;
    const std::int64_t chips = amount.value_or(0);
    // As in sit(), the coins are taken last. Once the deadline has stood him up there is no seat,
    // and a late answer is refused here.
    const bool allowed = occupant && occupant->awaitingBringIn && amount && chips >= minimumBringIn(level) &&
                         chips <= maximumBringIn(level) && state_.store.takeToTable(state_.player()->id, chips);
    if (!allowed) {
        state_.refuse("帶入的籌碼不符合這張桌子的限制");
        return;
    }
    broughtIn_ += chips;
    coinsChanged();
    // Written straight to the seat: startHand() passes over anyone awaiting a bring-in, so no
    // running hand holds a stack of his that could differ.
    occupant->chips = chips;
    occupant->awaitingBringIn = false;
    bringInDeadline_.reset();
    seatsChanged();
    tell([](TableEvents& events, double delay) { events.playing(delay); });
}

void PokerTableService::stand() {
    if (!signedIn() || !table_) return;
    // Standing up from a contest gives it up, at the place that he holds now.
    if (inContest() && ownSeat()) return endContest();
    if (const std::optional<int> seat = ownSeat()) standUp(*seat);
}

void PokerTableService::bet(BetKind kind, std::string_view arguments, SocketKey reply) {
    if (!signedIn()) return;
    const std::optional<int> seat = ownSeat();
    std::int64_t raiseTo = 0;
    if (kind == BetKind::Raise) {
        const std::vector<std::string_view> tokens = tokensOf(arguments);
        // A missing or unreadable total becomes -1, which the test below refuses; the other bets
        // keep 0 and pass it.
        raiseTo = tokens.size() == 1 ? numberOf(tokens[0]).value_or(-1) : -1;
    }
    if (!seat || !handRunning() || table_->hand->toAct() != *seat || raiseTo < 0) {
        send(reply, std::string(kRefused));
        return;
    }
    // A command in turn shows that he is there, even if the hand then rejects the bet. After a
    // rejection the Act step stays booked, so his time runs on.
    ownTimeouts_ = 0;
    applyBet(*seat, kind, raiseTo, reply);
}

// Cuts the wait before the deal short. At any other step the message changes nothing, so a late or
// repeated one cannot deal twice.
void PokerTableService::clientReady() {
    time_ = state_.clock.now();
    if (next_ == Step::Deal) {
        next_ = Step::None;
        deal();
    }
}

// The hand's course.

void PokerTableService::refillOpponents() {
    // A contest's opponents stay until they are out.
    if (inContest()) return;
    Table& table = *table_;
    for (std::optional<SeatOccupant>& occupant : table.seats) {
        // Only seats with no chips are emptied, so broughtIn_ needs no correction.
        if (occupant && !occupant->human && occupant->chips == 0) {
            occupant.reset();
            seatsChanged_ = true;
        }
    }
    const auto seated = [&] {
        return std::count_if(table.seats.begin(), table.seats.end(),
                             [](const std::optional<SeatOccupant>& o) { return o && !o->human; });
    };
    // Drawn anew at each call. Opening a table refills twice, here and through startHand(), so
    // draws of 3 and then 5 can seat five.
    const std::int64_t wanted = state_.random.between(kFewestOpponents, kMostOpponents);
    while (seated() < wanted) {
        std::vector<int> free;
        for (int i = 0; i < kTableSeats; ++i) {
            if (!table.seats[static_cast<std::size_t>(i)]) free.push_back(i);
        }
        // Keep a seat for the player.
        if (free.size() <= 1) break;
        const int seat =
            free[static_cast<std::size_t>(state_.random.between(0, static_cast<std::int64_t>(free.size()) - 1))];
        const OpponentProfile* profile = absentOpponent();
        if (!profile) break;
        const RoomLevel& level = *table.level;
        const std::int64_t bigBlind = level.smallBlind * 2;
        // Draws whole big blinds, from the minimum to half the maximum. With a big blind of 10 and
        // limits of 200 and 2000 that is 20 to 100 of them, so 200 to 1000 chips in steps of 10.
        const std::int64_t chips =
            state_.random.between(minimumBringIn(level) / bigBlind, maximumBringIn(level) / 2 / bigBlind) * bigBlind;
        table.seats[static_cast<std::size_t>(seat)] = opponentSeat(*profile, chips);
        seatsChanged_ = true;
    }
}

// An unannounced start is for a table just being opened: the hand begins without messages, since
// the game has not entered yet and gets it as a snapshot. Blinds rise before the hand is built,
// because it takes the small blind at that point.
void PokerTableService::startHand(bool announced) {
    Table& table = *table_;
    refillOpponents();
    if (table.contest) raiseBlinds();
    if (announced && seatsChanged_) sendSeatRecords();

    std::vector<HandPlayer> players;
    for (int i = 0; i < kTableSeats; ++i) {
        const std::optional<SeatOccupant>& occupant = table.seats[static_cast<std::size_t>(i)];
        if (occupant && occupant->chips > 0 && !occupant->awaitingBringIn) players.push_back({i, occupant->chips});
    }
    // A cash table tries again later, with another refill first. A contest books nothing here.
    if (players.size() < 2) {
        table.hand.reset();
        if (!table.contest) schedule(Step::StartHand, kWaitForPlayersSeconds);
        return;
    }
    // The button moves to the next seat that plays.
    const auto next =
        std::find_if(players.begin(), players.end(), [&](const HandPlayer& p) { return p.seat > table.button; });
    // The list is in seat order, so the first seat beyond the button is the next one. With seats
    // 1, 4 and 7 playing, the button goes from 2 to 4, and from 7 round to 1.
    table.button = next == players.end() ? players.front().seat : next->seat;
    std::vector<Card> deck =
        shuffledDeck([this](int n) { return static_cast<std::size_t>(state_.random.between(0, n - 1)); });
    // From here on the hand keeps the stacks; the seats get them back in payout().
    table.hand.emplace(std::move(players), table.button, table.level->smallBlind, std::move(deck));
    const PokerHand& hand = *table.hand;
    if (!announced) {
        schedule(Step::Turn, kDealSeconds);
        return;
    }
    send(SocketKey::TableReset, "");
    send(SocketKey::TableDealerSeat, std::to_string(hand.button()));
    send(SocketKey::TableSmallBlind,
         fmt::format("{} {}", hand.smallBlindSeat(), hand.seat(hand.smallBlindSeat())->bet));
    send(SocketKey::TableBigBlind, fmt::format("{} {}", hand.bigBlindSeat(), hand.seat(hand.bigBlindSeat())->bet));
    // The game answers the big blind once it has shown it; the deal waits for that, or for a while.
    schedule(Step::Deal, kReadySeconds);
}

// The hand has held its cards since startHand() built it; this only tells the game. The player's
// cards go out only if he was dealt in.
void PokerTableService::deal() {
    const PokerHand& hand = *table_->hand;
    Json::Value playing(Json::arrayValue);
    for (const HandSeat& seat : hand.seats()) playing.append(seat.seat);
    send(SocketKey::TableHandStart, compactJson(playing));
    const std::optional<int> own = ownSeat();
    if (own && hand.seat(*own)) send(SocketKey::TableMyCards, cardCodes(hand.seat(*own)->hole));
    tell([&](TableEvents& events, double delay) { events.cardsDealt(hand, own, delay); });
    schedule(Step::Turn, kDealSeconds);
}

void PokerTableService::announceTurn() {
    const PokerHand& hand = *table_->hand;
    const std::optional<int> seat = hand.toAct();
    if (!seat) {
        nextStreet();
        return;
    }
    const bool mine = seat == ownSeat();
    send(SocketKey::TablePlayerTurn, turnValue(hand, *seat, mine, kTurnSeconds));
    // The Act step is the time limit for the player and the thinking time for an opponent. A bet
    // from the player before then books another step in its place.
    schedule(Step::Act, mine ? kTurnSeconds : thinkingSeconds(state_.random));
}

void PokerTableService::act() {
    const PokerHand& hand = *table_->hand;
    const std::optional<int> seat = hand.toAct();
    if (!seat) {
        nextStreet();
        return;
    }
    if (seat == ownSeat()) {
        // Time is up: the player checks when he may, and folds otherwise.
        const bool check = hand.toCall(*seat) == 0;
        // Sends the reply as well, as if he had given the command himself.
        applyBet(*seat, check ? BetKind::Check : BetKind::Fold, 0,
                 check ? SocketKey::TableCheckReply : SocketKey::TableFoldReply);
        // A contest goes on without him: his blinds are posted and his hands folded until he is out.
        if (++ownTimeouts_ >= kIdleTurns && !inContest()) standUp(*seat);
        return;
    }
    const Decision decision = decide(hand, *seat, state_.random);
    // Without this fallback a refused decision would leave no step booked, and the hand would
    // stand still.
    if (!applyBet(*seat, decision.kind, decision.raiseTo, std::nullopt)) {
        applyBet(*seat, hand.toCall(*seat) == 0 ? BetKind::Check : BetKind::Fold, 0, std::nullopt);
    }
}

// The one way for all bets: commands, turns that ran out and opponents. If the hand refuses,
// nothing is announced or booked, and the caller has to deal with it.
bool PokerTableService::applyBet(int seat, BetKind kind, std::int64_t raiseTo, std::optional<SocketKey> reply) {
    PokerHand& hand = *table_->hand;
    const std::optional<BetResult> result = hand.act(seat, kind, raiseTo);
    if (reply) send(*reply, std::string(result ? kAccepted : kRefused));
    if (!result) return false;
    const std::string seatText = std::to_string(seat);
    // Announces what the hand made of the bet, its kind and total, rather than what was asked for.
    switch (result->kind) {
    case BetKind::Fold:
        send(SocketKey::TableFold, seatText);
        send(SocketKey::TableSeatStatuses, compactJson(seatStatuses(hand)));
        break;
    case BetKind::Check: send(SocketKey::TableCheck, seatText); break;
    case BetKind::Call: send(SocketKey::TableCall, fmt::format("{} {}", seat, result->total)); break;
    case BetKind::Raise:
    case BetKind::AllIn: send(SocketKey::TableRaise, fmt::format("{} {}", seat, result->total)); break;
    }
    schedule(hand.roundOver() ? Step::NextStreet : Step::Turn, kBetPauseSeconds);
    return true;
}

// Closes the betting round and sends the pots before the new cards. takeOwnPlayerOff() also calls
// this in a loop; each call then books over the step of the one before.
void PokerTableService::nextStreet() {
    PokerHand& hand = *table_->hand;
    hand.nextStreet();
    send(SocketKey::TablePots, potAmounts(hand.pots()));
    const std::span<const Card> board = hand.board();
    switch (hand.street()) {
    case Street::Flop: send(SocketKey::TableFlopCards, cardCodes(board.first(3))); break;
    case Street::Turn: send(SocketKey::TableTurnCard, cardCode(board[3])); break;
    case Street::River: send(SocketKey::TableRiverCard, cardCode(board[4])); break;
    // No street is left to deal: the payout follows, and the listeners get no cards.
    default: schedule(Step::Payout, kStreetSeconds); return;
    }
    const std::optional<int> own = ownSeat();
    tell([&](TableEvents& events, double delay) { events.cardsDealt(hand, own, delay); });
    // With at most one player left who can bet, the board is dealt out to the showdown.
    schedule(hand.roundOver() ? Step::NextStreet : Step::Turn, hand.roundOver() ? kRunOutSeconds : kStreetSeconds);
}

void PokerTableService::payout() {
    Table& table = *table_;
    PokerHand& hand = *table.hand;
    const bool showdown = !hand.wonWithoutShowdown();
    const std::vector<PotAward> awards = hand.payout();

    // hand.payout() has already put the winnings into the stacks, so they are taken off here and
    // added back pot by pot. A final stack of 900 from pots of 300 and 200 starts at 400 and is
    // shown as 700, then 900.
    std::array<std::int64_t, kTableSeats> chips{};
    for (const HandSeat& seat : hand.seats()) chips[static_cast<std::size_t>(seat.seat)] = seat.stack;
    for (const PotAward& award : awards) {
        for (const Award& winner : award.winners) chips[static_cast<std::size_t>(winner.seat)] -= winner.chips;
    }
    if (showdown) send(SocketKey::TablePreShowdown, compactJson(showdownHands(hand, awards)));
    send(SocketKey::TableHandFinish, compactJson(shownCards(hand, showdown)));
    for (std::size_t i = 0; i < awards.size(); ++i) {
        for (const Award& winner : awards[i].winners) chips[static_cast<std::size_t>(winner.seat)] += winner.chips;
        const double after = kPotSpacingSeconds * static_cast<double>(i);
        if (showdown) {
            send(SocketKey::TableShowdown, compactJson(potPayout(static_cast<int>(i), awards[i], chips)), after);
        }
    }
    if (!showdown && !awards.empty()) {
        // Without a showdown one seat takes everything, so the pots are added up and told in a
        // single message.
        const int winner = awards.front().winners.front().seat;
        std::int64_t won = 0;
        for (const PotAward& award : awards) won += award.amount;
        send(SocketKey::TableWinNoShowdown, fmt::format("{} {} 0 {}", winner, won, hand.seat(winner)->stack));
    }
    // Hands the stacks back to the seats, where the next hand reads them. A seat whose player has
    // left in the meantime is passed over.
    for (const HandSeat& seat : hand.seats()) {
        std::optional<SeatOccupant>& occupant = table.seats[static_cast<std::size_t>(seat.seat)];
        if (occupant) occupant->chips = seat.stack;
    }
    recordOwnHand(awards, showdown);

    // Each pot gets its 3 seconds, the last one too: three pots take 9. A win without a showdown
    // takes 3, whatever the number of pots.
    const double payoutTime = showdown ? kPotSpacingSeconds * static_cast<double>(awards.size()) : kPotSpacingSeconds;
    const std::optional<int> own = ownSeat();
    tell([&](TableEvents& events, double delay) { events.handPaid(hand, awards, showdown, own, delay + payoutTime); });
    schedule(Step::HandOver, payoutTime);
}

// Runs after the stacks have been paid, so the chips stored are the final ones. Nothing is
// recorded if the player was not dealt in or has left his seat.
void PokerTableService::recordOwnHand(const std::vector<PotAward>& awards, bool showdown) {
    const PokerHand& hand = *table_->hand;
    const std::optional<int> own = ownSeat();
    const HandSeat* seat = own ? hand.seat(*own) : nullptr;
    const Player* player = state_.store.find(playerId_);
    if (!seat || !player) return;
    // Contest chips are no coins, so the store is given none at the table.
    HandResult result{.chips = inContest() ? 0 : seat->stack};
    for (const PotAward& award : awards) {
        for (const Award& winner : award.winners) {
            if (winner.seat == *own) result.won += winner.chips;
        }
    }
    // Only cards that went to the showdown count as his best hand. An equal hand does not replace
    // the stored one; if none can be read from the store, this one is taken.
    if (showdown && !seat->folded) {
        const HandValue shown = hand.valueOf(*seat);
        const std::optional<HandValue> best = handOfCodes(player->bestCard);
        if (!best || shown > *best) result.bestCard = cardCodes(shown.cards);
    }
    state_.store.recordHand(playerId_, result);
}

void PokerTableService::handOver() {
    if (inContest()) {
        // When the contest is over, settleContest() has already closed the table, so no step may
        // be booked after it.
        if (settleContest()) schedule(Step::StartHand, kNextHandSeconds);
        return;
    }
    // Once the pots are shown the stacks are final; the game has only heard the winners' and would show a bet
    // that nobody called, and that went back, as lost until the next hand.
    send(SocketKey::TableSeatChips, compactJson(seatChips(shownSeats())));
    // A player who has no chips left is asked for more, in time for the next hand.
    const std::optional<int> own = ownSeat();
    if (own) {
        const SeatOccupant& occupant = *table_->seats[static_cast<std::size_t>(*own)];
        if (occupant.chips == 0 && !occupant.awaitingBringIn) askForChips(*own);
    }
    // Booked even if the player has just been stood up for lack of coins: the opponents play on.
    schedule(Step::StartHand, kNextHandSeconds);
}

// Opponents.

const OpponentProfile* PokerTableService::absentOpponent() {
    const std::span<const OpponentProfile> profiles = opponentProfiles();
    // Draws at random with repeats, at most as often as there are profiles. Null can therefore
    // come back while somebody is still absent, and callers have to manage with fewer opponents.
    for (int tries = 0; tries < static_cast<int>(profiles.size()); ++tries) {
        const OpponentProfile& candidate = profiles[static_cast<std::size_t>(
            state_.random.between(0, static_cast<std::int64_t>(profiles.size()) - 1))];
        if (!seatOf(candidate.userId)) return &candidate;
    }
    return nullptr;
}

// Counts the chips into broughtIn_ as it builds the seat, so call it once for each opponent who
// really sits down. The coins are for show: 400 chips appear with 1200 coins.
SeatOccupant PokerTableService::opponentSeat(const OpponentProfile& profile, std::int64_t chips) {
    broughtIn_ += chips;
    return SeatOccupant{.userId = std::string(profile.userId),
                        .nickname = std::string(profile.nickname),
                        .photo = contentAddress(profile.photo),
                        .gender = std::string(profile.gender),
                        .chips = chips,
                        .coins = chips * 3,
                        .level = profile.level};
}

// Contest tables: a sit-and-go or a tournament.

void PokerTableService::openContest(ContestTable rules) {
    time_ = state_.clock.now();
    if (!state_.player()) return;
    leaveTable();
    table_ = Table{};
    table_->contest = Contest{};
    Contest& contest = *table_->contest;
    contest.rules = std::move(rules);
    contest.level = RoomLevel{.name = contest.rules.roomName,
                              .smallBlind = contest.rules.smallBlinds.empty() ? 1 : contest.rules.smallBlinds.front()};
    // Points into the table's own contest, not into a shared list. raiseBlinds() changes that
    // level in place, and the next hand reads the new blind through this pointer.
    table_->level = &contest.level;

    const std::vector<int>& seats = contest.rules.seats;
    // The rules must name at least one seat. The player is placed before any opponent, so a seat
    // is sure to be free for him.
    const int seat = seats[static_cast<std::size_t>(state_.random.between(0, std::ssize(seats) - 1))];
    broughtIn_ += contest.rules.startingChips;
    seatOwnPlayer(contest.rules.startingChips, seat);
    send(SocketKey::TableRoomTypeName, roomTypeName(contest.level));
    send(SocketKey::TableEnter, fmt::format("{} {}", kTurnSeconds, contest.rules.gameType));
    if (contest.rules.arrivalSeconds > 0) {
        // The game starts once the table is full: until then its empty seats are only empty, not out.
        sendSeatAndTable(seat, false);
        send(SocketKey::TableSitAndGoWaiting, std::to_string(contest.rules.opponents));
        schedule(Step::Arrive, contest.rules.arrivalSeconds);
    } else {
        // The call does the work: each round seats one opponent, until the contest is full or
        // nobody else is found.
        while (seatArrivalSeat()) {
        }
        send(SocketKey::TableInit, "");
        sendSeatAndTable(seat, false);
        schedule(Step::StartHand, kReadySeconds);
    }
    tell([](TableEvents& events, double delay) { events.joinedTable(delay); });
    tell([](TableEvents& events, double delay) { events.playing(delay); });
}

// Seats one more opponent and returns whether it did. It stops at the number of opponents in the
// rules, at the last free contest seat, or when no absent profile turns up.
bool PokerTableService::seatArrivalSeat() {
    const Contest& contest = *table_->contest;
    std::vector<int> free;
    for (int seat : contest.rules.seats) {
        if (!occupant(seat)) free.push_back(seat);
    }
    const auto seated = std::count_if(table_->seats.begin(), table_->seats.end(),
                                      [](const std::optional<SeatOccupant>& o) { return o && !o->human; });
    const OpponentProfile* profile = seated < contest.rules.opponents && !free.empty() ? absentOpponent() : nullptr;
    if (!profile) return false;
    const int seat = free[static_cast<std::size_t>(state_.random.between(0, std::ssize(free) - 1))];
    table_->seats[static_cast<std::size_t>(seat)] = opponentSeat(*profile, contest.rules.startingChips);
    return true;
}

// Seats one opponent per step. With five wanted, the first arrival leaves 4 missing and books the
// next; the fifth leaves 0 and starts the game. If nobody could be seated it starts as well, so
// the player does not wait forever.
void PokerTableService::seatArrival() {
    const bool seated = seatArrivalSeat();
    if (seated) sendSeatRecords();
    const Contest& contest = *table_->contest;
    const auto opponents = std::count_if(table_->seats.begin(), table_->seats.end(),
                                         [](const std::optional<SeatOccupant>& o) { return o && !o->human; });
    const std::int64_t missing = contest.rules.opponents - opponents;
    if (seated && missing > 0) {
        send(SocketKey::TableSitAndGoWaiting, std::to_string(missing));
        schedule(Step::Arrive, contest.rules.arrivalSeconds);
        return;
    }
    // Full, or nobody is left to come: the game begins.
    send(SocketKey::TableInit, "");
    schedule(Step::StartHand, kReadySeconds);
}

void PokerTableService::raiseBlinds() {
    Contest& contest = *table_->contest;
    const std::vector<std::int64_t>& blinds = contest.rules.smallBlinds;
    if (blinds.empty()) return;
    // With 10 hands per level, hands 1 to 10 play the first blind and hand 11 the second; past the
    // end of the list the last blind stays. The max() guards against dividing by zero.
    const std::size_t level = std::min(
        static_cast<std::size_t>(contest.handsPlayed / std::max(1, contest.rules.handsPerLevel)), blinds.size() - 1);
    if (blinds[level] != contest.level.smallBlind) {
        contest.level.smallBlind = blinds[level];
        send(SocketKey::TableBlindsRise, std::to_string(blinds[level]));
    }
    ++contest.handsPlayed;
}

// Removes the opponents who are out and returns whether the contest goes on, which takes a player
// with chips and at least one opponent. Otherwise endContest() has closed the table, and callers
// must not touch it.
bool PokerTableService::settleContest() {
    Contest& contest = *table_->contest;
    // Those who lost their last chips in the same hand go out in seat order.
    for (std::optional<SeatOccupant>& occupant : table_->seats) {
        if (occupant && !occupant->human && occupant->chips == 0) {
            contest.out.push_back(occupant->nickname);
            occupant.reset();
            seatsChanged_ = true;
        }
    }
    if (seatsChanged_) sendSeatRecords();
    const std::optional<int> own = ownSeat();
    const bool ownOut = !own || table_->seats[static_cast<std::size_t>(*own)]->chips == 0;
    const bool alone = std::none_of(table_->seats.begin(), table_->seats.end(),
                                    [](const std::optional<SeatOccupant>& o) { return o && !o->human; });
    if (ownOut || alone) {
        endContest();
        return false;
    }
    return true;
}

void PokerTableService::endContest() {
    // Moved out because leaveTable() destroys the table, while the ranking and the callback are
    // still needed. The optional stays engaged after the move, so leaving still counts as leaving
    // a contest and pays no coins.
    Contest contest = std::move(*table_->contest);
    // Those still playing hold the places above his by their chips; those out follow him, the last one out first.
    std::vector<const SeatOccupant*> standing;
    for (const std::optional<SeatOccupant>& occupant : table_->seats) {
        if (occupant && !occupant->human) standing.push_back(&*occupant);
    }
    // A player can give up in mid-hand, so the live stacks count where there are any. Equal stacks
    // stay in seat order.
    std::ranges::stable_sort(standing, std::greater{}, [this](const SeatOccupant* o) {
        const std::optional<int> seat = seatOf(o->userId);
        return seat && inHand(*seat) ? table_->hand->seat(*seat)->stack : o->chips;
    });
    std::vector<std::string> ranking;
    ranking.reserve(standing.size() + 1 + contest.out.size());
    for (const SeatOccupant* occupant : standing) ranking.push_back(occupant->nickname);
    // His place comes after everyone still holding chips: with two opponents left he is third, and
    // with none he has won.
    const int place = static_cast<int>(ranking.size()) + 1;
    if (const Player* player = state_.store.find(playerId_)) ranking.push_back(player->nickname);
    ranking.insert(ranking.end(), contest.out.rbegin(), contest.out.rend());
    // Cut to the first three only after the place is known, so his own name may be missing from
    // the list.
    ranking.resize(std::min<std::size_t>(ranking.size(), 3));

    // Taken before leaveTable(), which sets time_ to now and would lose the difference.
    const double delay = time_ - state_.clock.now();
    leaveTable();
    // Called last, from the local copy and with the table gone, so the callback can open another
    // table without destroying the rules it runs from.
    if (contest.rules.finished) contest.rules.finished(place, ranking, delay);
}

}  // namespace desktop::server
