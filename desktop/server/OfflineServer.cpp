/*
 * Builds the services around one shared state and one command table, and passes the host's calls
 * on to them. A received line is parsed and run through the table, and answers queue in the
 * outbox; the host moves the clock with `advance` and collects what has become due with
 * `takeMessages`. Logins abandon the tables before the session starts, while a reconnection leaves
 * them as they are. Other calls read or change the signed-in player directly for the host and its
 * scripts.
 */
#include "desktop/server/OfflineServer.h"

#include "desktop/server/AccountService.h"
#include "desktop/server/BlackjackService.h"
#include "desktop/server/BonusTableService.h"
#include "desktop/server/CommandTable.h"
#include "desktop/server/ContestService.h"
#include "desktop/server/HandAnalysisService.h"
#include "desktop/server/JackpotService.h"
#include "desktop/server/LobbyService.h"
#include "desktop/server/NewsService.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ProfileService.h"
#include "desktop/server/ServerLog.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/SessionService.h"
#include "desktop/server/ShopService.h"
#include "desktop/server/SlotService.h"
#include "desktop/server/TableProfileService.h"
#include "desktop/server/TableRewardService.h"
#include "desktop/server/TableTalkService.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// The online count wanders within this range, as on a busy evening.
constexpr std::int64_t kFewestOnline = 1200;
constexpr std::int64_t kMostOnline = 1500;

}  // namespace

// Members are constructed in the order they are declared, not in the order of the initialiser
// list. The state and the command table must stay first because the services are built on them,
// and a service must stand below the ones it is given: `talk` after `table`, `bonusTable` and
// `rewards`, and `slots` after `jackpot`.
struct OfflineServer::Parts {
    explicit Parts(ServerSettings settings)
        : state(std::move(settings)),
          session(state, commands),
          accounts(state, commands),
          profile(state, commands),
          lobby(state, commands),
          // News: the daily award, the coupon, the announcement, notices, the big banner and invitations.
          news(state, commands),
          table(state, commands),
          bonusTable(state, commands),
          rewards(state, commands, table),
          analysis(state, commands, table),
          talk(state, commands, table, bonusTable, rewards),
          profiles(state, commands, table),
          jackpot(state, commands),
          shop(state, commands, table),
          // Sit-and-go and tournaments, played at the poker table's contest tables.
          contests(state, commands, table),
          blackjack(state, commands),
          slots(state, commands, jackpot) {
        // The listeners are added in the constructor's body, when all of them are fully built.
        table.addListener(rewards);
        table.addListener(analysis);
        table.addListener(talk);
    }

    ServerState state;
    CommandTable commands;
    SessionService session;
    AccountService accounts;
    ProfileService profile;
    LobbyService lobby;
    // News: the daily award, the coupon, the announcement, notices, the big banner and invitations.
    NewsService news;
    PokerTableService table;
    BonusTableService bonusTable;
    TableRewardService rewards;
    HandAnalysisService analysis;
    TableTalkService talk;
    TableProfileService profiles;
    JackpotService jackpot;
    ShopService shop;
    ContestService contests;
    BlackjackService blackjack;
    SlotService slots;

    /// A new login means that the game has left whatever table it was at.
    void leaveTables() {
        table.abandon();
        bonusTable.abandon();
        blackjack.abandon();
    }
};

OfflineServer::OfflineServer(ServerSettings settings) : parts_(std::make_unique<Parts>(std::move(settings))) {}

// Defined here because `Parts` is complete only in this file, and the `unique_ptr` needs the
// complete type to delete it.
OfflineServer::~OfflineServer() = default;

std::string OfflineServer::suggestAccountNames() {
    return parts_->accounts.suggestAccountNames();
}

std::vector<TextMessage> OfflineServer::takeTextMessages() {
    return parts_->accounts.takeTextMessages();
}

void OfflineServer::loginAsGuest() {
    parts_->leaveTables();
    parts_->session.loginAsGuest();
}

void OfflineServer::loginWithAccount(std::string_view account, std::string_view password) {
    parts_->leaveTables();
    parts_->session.loginWithAccount(account, password);
}

void OfflineServer::loginWithSocial(SocialNetwork network) {
    parts_->leaveTables();
    parts_->session.loginWithSocial(network);
}

void OfflineServer::registerAccount(std::string_view request) {
    parts_->leaveTables();
    parts_->session.registerAccount(request);
}

// The tables are abandoned even when there turns out to be no player to log in again.
bool OfflineServer::reLogin() {
    parts_->leaveTables();
    return parts_->session.reLogin();
}

// Unlike the logins, this doesn't abandon the tables, so the player can find his seat again.
bool OfflineServer::reconnect() {
    return parts_->session.reconnect();
}

void OfflineServer::disconnect() {
    parts_->session.disconnect();
}

bool OfflineServer::isConnected() const {
    return parts_->state.connected;
}

void OfflineServer::receive(std::string_view commandLine) {
    // Commands that arrive while the line is down are dropped, not kept for later.
    if (!parts_->state.connected) return;
    const Command command = Command::parse(commandLine);
    if (command.word.empty()) return;
    // Only the word is logged: the rest may hold what a player typed.
    if (!parts_->commands.run(command)) logWarning("no service answers \"{}\"; it is ignored", command.word);
}

void OfflineServer::advance(double seconds) {
    // The clock moves first, so the updates below work with the new time. None of this depends on
    // the connection, so time goes on while the line is down.
    parts_->state.clock.advance(seconds);
    parts_->table.update();
    parts_->bonusTable.update();
    parts_->rewards.update();
}

std::vector<Message> OfflineServer::takeMessages() {
    if (!parts_->state.connected) return {};
    return parts_->state.outbox.takeDue();
}

// The count is returned directly and doesn't pass through the outbox, so it needs neither a
// signed-in player nor a connection. Each poll draws afresh and gives an array of one number, such
// as [1342].
Message OfflineServer::onlineCount() {
    Json::Value count(Json::arrayValue);
    count.append(static_cast<Json::Int64>(parts_->state.random.between(kFewestOnline, kMostOnline)));
    return {SocketKey::LobbyOnlineNumber, compactJson(count)};
}

void OfflineServer::purchase(std::int64_t coins) {
    ServerState& state = parts_->state;
    const Player* player = state.player();
    // When nobody is signed in or the store refuses the credit, the game hears nothing.
    if (!player || !state.store.credit(player->id, coins)) return;
    // The coins are read after the credit, so the message carries the new total. It is queued
    // ahead of the purchase message, and the outbox keeps that order for messages due at the same
    // time.
    state.outbox.send(SocketKey::ProfileTMoney, std::to_string(player->coins));
    state.outbox.send(SocketKey::PurchaseDone, "");
}

bool OfflineServer::setPoints(std::int64_t points) {
    return parts_->shop.setPoints(points);
}

bool OfflineServer::setCoins(std::int64_t coins) {
    ServerState& state = parts_->state;
    const Player* player = state.player();
    if (!player || coins < 0) return false;
    // The store is changed by the difference: going from 3000 to 1000 gives -2000, which is
    // debited as 2000. With no difference the store is left alone, but the game is still told the
    // figure.
    const std::int64_t change = coins - player->coins;
    if (change > 0 && !state.store.credit(player->id, change)) return false;
    if (change < 0 && !state.store.debit(player->id, -change)) return false;
    state.outbox.send(SocketKey::ProfileTMoney, std::to_string(player->coins));
    return true;
}

bool OfflineServer::setLevel(int level) {
    ServerState& state = parts_->state;
    const Player* player = state.player();
    if (!player || level < 1) return false;
    state.store.setProgress(player->id, level, 0);
    state.outbox.send(SocketKey::ProfileLevelUp, std::to_string(level));
    return true;
}

std::optional<Ledger> OfflineServer::ledger() const {
    const ServerState& state = parts_->state;
    const Player* player = state.player();
    if (!player) return std::nullopt;
    Ledger ledger{.coins = player->coins,
                  .hands = player->rounds,
                  .handRunning = parts_->table.hand() != nullptr,
                  .stacks = {},
                  .allSent = state.outbox.empty()};
    // At a contest table the list of stacks stays empty, while the other figures are filled in as
    // usual.
    if (!parts_->table.inContest()) {
        for (int seat = 0; seat < kTableSeats; ++seat) {
            // Empty seats are skipped, so a place in the list is not a seat number: with seats 0
            // and 3 taken there are two entries, each naming its seat.
            if (const SeatOccupant* occupant = parts_->table.occupant(seat)) {
                ledger.stacks.push_back({seat, occupant->userId, occupant->chips});
            }
        }
    }
    return ledger;
}

}  // namespace desktop::server
