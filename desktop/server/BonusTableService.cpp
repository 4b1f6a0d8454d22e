#include "desktop/server/BonusTableService.h"

#include <algorithm>

#include <fmt/format.h>

#include "desktop/server/ContentServer.h"
#include "desktop/server/OwnEmoticons.h"
#include "desktop/server/PokerOpponent.h"
#include "desktop/server/ServerLog.h"
#include "desktop/server/SessionStatus.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// Every decision is shown with this countdown; the table waits a little longer before it decides for the player,
// since the game's own clock runs out half a second early and says so.
constexpr int kDecisionSeconds = 15;
constexpr double kGraceSeconds = 2;
// A join that no bring-in follows is given up after this long.
constexpr double kBringInWaitSeconds = 30;
// Antes that run out in a row before the table sends an idle player back to the lobby.
constexpr int kIdleAntes = 2;

// The pace of a hand: the next question comes once the game has turned the cards it was sent.
constexpr double kHoleCardsSeconds = 2;
constexpr double kFlopSeconds = 1.5;
constexpr double kTurnSeconds = 1;
constexpr double kNextAnteSeconds = 1;
// The game shows a played hand for 12 s and a fold for 4 s before it opens the next one.
constexpr double kResultSeconds = 12.5;
constexpr double kFoldResultSeconds = 4.5;

// Why a player leaves the table, as the game tells him.
constexpr int kLeftByHimself = 0;
constexpr int kCoinsShort = 1;
constexpr int kIdle = 2;

// The answers to a bring-in that does not seat the player.
constexpr std::string_view kBringInUnreadable = "0";
constexpr std::string_view kBringInShort = "1";
constexpr std::string_view kNotJoined = "2";

constexpr std::string_view kNoBonus = "-1";
constexpr std::string_view kJoined = "1";
constexpr std::string_view kNotAdmitted = "0";

// The deck gives the player's cards, the dealer's, two for each seat of the others, then the board.
constexpr std::size_t kMostOpponents = 4;
constexpr std::size_t kFewestOpponents = 2;
constexpr std::size_t kDealerCards = 2;
constexpr std::size_t kBoardStart = 2 + kDealerCards + 2 * kMostOpponents;
constexpr std::size_t kFlopCards = 3;
constexpr std::size_t kTurnCards = 4;
constexpr std::size_t kBoardCards = 5;

constexpr std::int64_t kFewestOpponentCoins = 30;
constexpr std::int64_t kMostOpponentCoins = 300;
constexpr int kMostOpponentAntes = 3;
constexpr int kOpponentBonusPercent = 40;
// An opponent sees the flop with a pair, an ace, or two cards of this rank or more.
constexpr int kOpponentPlayRank = 9;

/// A decision command: "1" bets, anything else passes.
bool bets(std::string_view arguments) {
    return firstTokenOf(arguments) == "1";
}

Json::Value codesOf(std::span<const Card> cards) {
    Json::Value codes(Json::arrayValue);
    for (const Card card : cards) codes.append(cardCode(card));
    return codes;
}

/// The best five in the order that the game names a hand by: the cards of a kind first, a run or a flush from its
/// lowest card, so that its last card is the highest.
Json::Value shownFive(const HandValue& hand) {
    std::array<Card, 5> cards = hand.cards;
    switch (hand.category) {
    case HandCategory::HighCard:
    case HandCategory::Straight:
    case HandCategory::Flush:
    case HandCategory::StraightFlush:
    case HandCategory::RoyalFlush: std::reverse(cards.begin(), cards.end()); break;
    default: break;
    }
    return codesOf(cards);
}

bool opponentPlaysFlop(const std::array<Card, 2>& hole) {
    const int low = std::min(hole[0].rank, hole[1].rank);
    const int high = std::max(hole[0].rank, hole[1].rank);
    return low == high || high == kAce || low >= kOpponentPlayRank;
}

}  // namespace

BonusTableService::BonusTableService(ServerState& state, CommandTable& commands) : state_(state) {
    commands.add("joinBonusP", [this](std::string_view) { join(); });
    commands.add("bonus_bring_in", [this](std::string_view a) { bringIn(a); });
    commands.add("bonus_ante", [this](std::string_view a) { ante(a); });
    commands.add("bonus_bonus", [this](std::string_view a) { bonus(a); });
    commands.add("bonus_flop", [this](std::string_view a) { flop(a); });
    commands.add("bonus_turn", [this](std::string_view a) { turn(a); });
    commands.add("bonus_river", [this](std::string_view a) { river(a); });
    commands.add("bonus_exit", [this](std::string_view) { exit(); });
    commands.add("mood", [this](std::string_view a) { mood(a, SocketKey::BonusMood); });
    commands.add("vmood", [this](std::string_view a) { mood(a, SocketKey::BonusVipMood); });
    commands.add("use_item_socket", [this](std::string_view a) { campMood(a); });
    commands.add("store_mood", [this](std::string_view a) { storeMood(a); });
}

void BonusTableService::send(SocketKey key, std::string value, double after) {
    if (muted_) return;
    state_.outbox.send(key, std::move(value), time_ + after - state_.clock.now());
}

void BonusTableService::wait(Phase phase, double seconds) {
    phase_ = phase;
    dueAt_ = time_ + seconds;
}

void BonusTableService::update() {
    // A logout or another login has taken the game away from the table.
    const Player* player = state_.player();
    if (phase_ != Phase::Closed && (!player || player->id != playerId_)) abandon();
    while (phase_ != Phase::Closed && state_.clock.now() >= dueAt_) {
        time_ = dueAt_;
        switch (phase_) {
        case Phase::Closed: break;
        case Phase::Joined: close(); break;
        case Phase::Ante: missAnte(); break;
        case Phase::Bonus: placeBonus(0); break;
        case Phase::Dealing: openFlop(); break;
        case Phase::Flop: fold(); break;
        case Phase::FlopShown: openTurn(); break;
        case Phase::Turn: betTurn(0); break;
        case Phase::TurnShown: openRiver(); break;
        case Phase::River: betRiver(0); break;
        case Phase::Result: nextHand(); break;
        }
    }
}

bool BonusTableService::signedIn() {
    time_ = state_.clock.now();
    const Player* player = state_.player();
    if (!player) {
        state_.refuse("請先登入");
        return false;
    }
    // Another player signed in on this device: the last one's visit ends.
    if (phase_ != Phase::Closed && player->id != playerId_) abandon();
    return true;
}

std::int64_t BonusTableService::coins() const {
    const Player* player = state_.store.find(playerId_);
    return player ? player->coins : 0;
}

bool BonusTableService::stake(std::int64_t amount) {
    return amount > 0 && state_.store.takeToTable(playerId_, amount);
}

// Joining and leaving.

void BonusTableService::join() {
    if (!signedIn()) return;
    const Player& player = *state_.player();
    // Chips at a poker table are kept apart from the coins until he leaves it.
    if (player.coins < kBonusEntryCoins || player.tableChips != 0) {
        send(SocketKey::BonusJoinResult, std::string(kNotAdmitted));
        state_.refuse(player.tableChips != 0 ? "請先離開牌桌" : "德撲幣不足3萬，無法進入");
        return;
    }
    if (phase_ != Phase::Closed) abandon();
    playerId_ = player.id;
    exitOwed_.reset();
    wait(Phase::Joined, kBringInWaitSeconds);
    send(SocketKey::BonusJoinResult, std::string(kJoined));
}

void BonusTableService::bringIn(std::string_view arguments) {
    if (!signedIn()) return;
    if (phase_ != Phase::Joined) {
        // A second bring-in at a table he already sits at changes nothing.
        if (!seated()) refuseBringIn(kNotJoined, kLeftByHimself);
        return;
    }
    // The game names the coins it knows of; the table goes by its own count.
    if (!numberOf(firstTokenOf(arguments))) {
        send(SocketKey::BonusBringInResult, std::string(kBringInUnreadable));
        return;
    }
    if (coins() < kBonusEntryCoins) {
        close();
        refuseBringIn(kBringInShort, kCoinsShort);
        return;
    }
    missedAntes_ = 0;
    seatOpponents();
    sendSeatList();
    openAnte();
}

void BonusTableService::refuseBringIn(std::string_view code, int reason) {
    // The game answers this with "bonus_exit", which the leave message with the reason then answers.
    send(SocketKey::BonusBringInResult, std::string(code));
    exitOwed_ = reason;
}

void BonusTableService::seatOpponents() {
    opponents_.clear();
    const std::span<const OpponentProfile> profiles = opponentProfiles();
    const auto count = static_cast<std::size_t>(state_.random.between(kFewestOpponents, kMostOpponents));
    std::vector<std::size_t> chosen;
    while (chosen.size() < count) {
        const auto index =
            static_cast<std::size_t>(state_.random.between(0, static_cast<std::int64_t>(profiles.size()) - 1));
        if (std::find(chosen.begin(), chosen.end(), index) != chosen.end()) continue;
        chosen.push_back(index);
        const OpponentProfile& profile = profiles[index];
        opponents_.push_back(
            {.userId = std::string(profile.userId),
             .nickname = std::string(profile.nickname),
             .photo = contentAddress(profile.photo),
             .gender = std::string(profile.gender),
             .coins = state_.random.between(kFewestOpponentCoins, kMostOpponentCoins) * kBonusLowestBet});
    }
}

void BonusTableService::sendSeatList() {
    const auto record = [](std::string_view userId, std::string_view nickname, std::int64_t coins,
                           std::string_view gender) {
        Json::Value seat(Json::objectValue);
        seat["userid"] = std::string(userId);
        seat["nick"] = urlEncoded(nickname);
        seat["chips"] = textValue(0);
        seat["tmoney"] = textValue(coins);
        seat["gender"] = std::string(gender);
        seat["identity"] = "";
        seat["accessory"] = "";
        seat["medal"] = "";
        return seat;
    };
    const Player* player = state_.store.find(playerId_);
    Json::Value seats(Json::arrayValue);
    // The game puts its own player on the first seat, so he comes first; it shows his own photo.
    Json::Value& own = seats.append(record(player->account, player->nickname, player->coins, player->gender));
    own["profileImage"] = "";
    for (const Opponent& opponent : opponents_) {
        seats.append(record(opponent.userId, opponent.nickname, opponent.coins, opponent.gender))["pic"] =
            opponent.photo;
    }
    send(SocketKey::BonusPlayers, compactJson(seats));
}

void BonusTableService::exit() {
    if (!signedIn()) return;
    if (phase_ != Phase::Closed) {
        leave(kLeftByHimself);
    } else if (exitOwed_) {
        send(SocketKey::BonusLeave, fmt::format("{} {}", state_.player()->account, *exitOwed_));
    }
    // Once he has been told, a late exit finds nothing to answer: a leave message would wait for his next visit.
    exitOwed_.reset();
}

void BonusTableService::leave(int reason) {
    playOut();
    const Player* player = state_.store.find(playerId_);
    send(SocketKey::BonusLeave, fmt::format("{} {}", player ? player->account : "", reason));
    close();
}

void BonusTableService::abandon() {
    muted_ = true;
    playOut();
    close();
    muted_ = false;
    exitOwed_.reset();
}

void BonusTableService::playOut() {
    switch (phase_) {
    case Phase::Bonus: state_.store.leaveTable(playerId_, stakes_.total()); break;
    case Phase::Dealing:
    case Phase::Flop: state_.store.leaveTable(playerId_, 0); break;
    case Phase::FlopShown:
    case Phase::Turn:
    case Phase::TurnShown:
    case Phase::River: state_.store.leaveTable(playerId_, payout().total()); break;
    default: break;
    }
    stakes_ = {};
}

void BonusTableService::close() {
    phase_ = Phase::Closed;
    opponents_.clear();
    stakes_ = {};
}

// The hand's course.

void BonusTableService::openAnte() {
    stakes_ = {};
    deck_ = shuffledDeck([this](int n) { return static_cast<std::size_t>(state_.random.between(0, n - 1)); });
    send(SocketKey::BonusAnteOpen, "");
    send(SocketKey::BonusCountdown, std::to_string(kDecisionSeconds));
    wait(Phase::Ante, kDecisionSeconds + kGraceSeconds);
}

void BonusTableService::ante(std::string_view arguments) {
    if (!signedIn() || phase_ != Phase::Ante) return;
    const std::int64_t amount = numberOf(firstTokenOf(arguments)).value_or(0);
    const std::int64_t coinsBefore = coins();
    if (amount < kBonusLowestBet || amount > largestAnte(coinsBefore) || !stake(amount)) {
        // The question is asked again, with the limits of his coins.
        openAnte();
        return;
    }
    missedAntes_ = 0;
    stakes_.ante = amount;
    send(SocketKey::BonusAnteDone, std::to_string(amount));
    send(SocketKey::BonusMyMoney, std::to_string(coins()));
    opponentsAnte();
    bonusLimit_ = largestBonus(coinsBefore, amount);
    openBonus();
}

void BonusTableService::missAnte() {
    // The game's own clock sends a pass in this phase; the table's time-out comes here as well.
    if (++missedAntes_ >= kIdleAntes) {
        leave(kIdle);
        return;
    }
    time_ += kNextAnteSeconds;
    openAnte();
}

void BonusTableService::openBonus() {
    if (bonusLimit_ < kBonusLowestBet) {
        // The coins leave no room for a bonus bet beside the flop bet.
        send(SocketKey::BonusBetOpen, "");
        send(SocketKey::BonusBetDone, std::string(kNoBonus));
        deal();
        return;
    }
    send(SocketKey::BonusBetRange, std::to_string(bonusLimit_));
    send(SocketKey::BonusBetOpen, "");
    send(SocketKey::BonusCountdown, std::to_string(kDecisionSeconds));
    wait(Phase::Bonus, kDecisionSeconds + kGraceSeconds);
}

void BonusTableService::bonus(std::string_view arguments) {
    if (!signedIn() || phase_ != Phase::Bonus) return;
    placeBonus(numberOf(firstTokenOf(arguments)).value_or(0));
}

void BonusTableService::placeBonus(std::int64_t amount) {
    // A bet that breaks the limits is no bet: the hand goes on without one.
    if (amount < kBonusLowestBet || amount > bonusLimit_ || !stake(amount)) amount = 0;
    stakes_.bonus = amount;
    send(SocketKey::BonusBetDone, std::to_string(amount));
    if (amount > 0) send(SocketKey::BonusMyMoney, std::to_string(coins()));
    deal();
}

void BonusTableService::deal() {
    send(SocketKey::BonusMyCards, compactJson(codesOf(playerHole())));
    wait(Phase::Dealing, kHoleCardsSeconds);
}

void BonusTableService::openFlop() {
    send(SocketKey::BonusFlopDecision, "");
    send(SocketKey::BonusCountdown, std::to_string(kDecisionSeconds));
    wait(Phase::Flop, kDecisionSeconds + kGraceSeconds);
}

void BonusTableService::flop(std::string_view arguments) {
    if (!signedIn()) return;
    // A pass while the ante is asked for sits the hand out.
    if (phase_ == Phase::Ante && !bets(arguments)) {
        missAnte();
        return;
    }
    if (phase_ != Phase::Flop) return;
    if (!bets(arguments) || !stake(2 * stakes_.ante)) {
        fold();
        return;
    }
    stakes_.flop = 2 * stakes_.ante;
    send(SocketKey::BonusFlopBet, "");
    send(SocketKey::BonusMyMoney, std::to_string(coins()));
    opponentsBet(kFlopCards);
    send(SocketKey::BonusFlopCards, compactJson(codesOf(board(kFlopCards))));
    wait(Phase::FlopShown, kFlopSeconds);
}

void BonusTableService::fold() {
    // The others play their hands out without him; his ante and bonus bet stay with the dealer.
    for (const std::size_t cards : {kFlopCards, kTurnCards, kBoardCards}) opponentsBet(cards);
    settleOpponents();
    state_.store.leaveTable(playerId_, 0);
    Json::Value own(Json::objectValue);
    own["win"] = -1;
    own["pdt"] = static_cast<int>(HandCategory::HighCard);
    own["odds"] = 0;
    own["reward"]["reward"] = textValue(0);
    own["reward"]["bonus"] = textValue(0);
    Json::Value result(Json::objectValue);
    result["players"].append(std::move(own));
    result["fold"] = 1;
    send(SocketKey::BonusResult, compactJson(result));
    afterHand(kFoldResultSeconds);
}

void BonusTableService::openTurn() {
    send(SocketKey::BonusTurnDecision, "");
    send(SocketKey::BonusCountdown, std::to_string(kDecisionSeconds));
    wait(Phase::Turn, kDecisionSeconds + kGraceSeconds);
}

std::int64_t BonusTableService::streetBet(std::string_view arguments) {
    return bets(arguments) && stake(stakes_.ante) ? stakes_.ante : 0;
}

void BonusTableService::turn(std::string_view arguments) {
    if (!signedIn() || phase_ != Phase::Turn) return;
    betTurn(streetBet(arguments));
}

void BonusTableService::betTurn(std::int64_t amount) {
    stakes_.turn = amount;
    send(SocketKey::BonusTurnBet, std::to_string(stakes_.turn));
    if (stakes_.turn > 0) send(SocketKey::BonusMyMoney, std::to_string(coins()));
    opponentsBet(kTurnCards);
    send(SocketKey::BonusTurnCard, compactJson(codesOf(board(kTurnCards))));
    wait(Phase::TurnShown, kTurnSeconds);
}

void BonusTableService::openRiver() {
    send(SocketKey::BonusRiverDecision, "");
    send(SocketKey::BonusCountdown, std::to_string(kDecisionSeconds));
    wait(Phase::River, kDecisionSeconds + kGraceSeconds);
}

void BonusTableService::river(std::string_view arguments) {
    if (!signedIn() || phase_ != Phase::River) return;
    betRiver(streetBet(arguments));
}

void BonusTableService::betRiver(std::int64_t amount) {
    stakes_.river = amount;
    send(SocketKey::BonusRiverBet, std::to_string(stakes_.river));
    if (stakes_.river > 0) send(SocketKey::BonusMyMoney, std::to_string(coins()));
    opponentsBet(kBoardCards);
    showdown();
}

void BonusTableService::showdown() {
    const HandValue player = bestOf(playerHole());
    const HandValue dealer = bestOf(dealerHole());
    const BonusPayout payout = this->payout();
    state_.store.leaveTable(playerId_, payout.total());
    settleOpponents();

    Json::Value own(Json::objectValue);
    own["win"] = payout.result;
    own["pdt"] = static_cast<int>(player.category);
    own["odds"] = payout.odds;
    own["reward"]["reward"] = textValue(payout.ante);
    own["reward"]["bonus"] = textValue(payout.bonus);
    own["pcomb"] = shownFive(player);
    Json::Value result(Json::objectValue);
    result["players"].append(std::move(own));
    result["fold"] = 0;
    result["commucards"] = codesOf(board(kBoardCards));
    result["bankercards"] = codesOf(dealerHole());
    result["bdt"] = static_cast<int>(dealer.category);
    result["bcomb"] = shownFive(dealer);
    send(SocketKey::BonusResult, compactJson(result));
    afterHand(kResultSeconds);
}

void BonusTableService::afterHand(double seconds) {
    // The hand is settled: nothing is left to play out.
    stakes_ = {};
    wait(Phase::Result, seconds);
    // The game holds this until it has shown the hand, and then goes back to the lobby with the reason.
    if (coins() < kBonusEntryCoins) leave(kCoinsShort);
}

void BonusTableService::nextHand() {
    // Coins that moved in the hand are shown once the game has shown the hand, so that it counts them only once.
    send(SocketKey::BonusMyMoney, std::to_string(coins()));
    for (const Opponent& opponent : opponents_) sendOpponentMoney(opponent);
    openAnte();
}

BonusPayout BonusTableService::payout() const {
    const std::array<Card, 2> hole = playerHole();
    return settle(stakes_, bestOf(hole), bestOf(dealerHole()), bonusOddsOf(hole[0], hole[1]));
}

// The others at the table.

void BonusTableService::opponentsAnte() {
    for (std::size_t i = 0; i < opponents_.size(); ++i) {
        Opponent& opponent = opponents_[i];
        opponent.stakes = {};
        opponent.folded = false;
        opponent.hole = {deck_[2 + kDealerCards + 2 * i], deck_[3 + kDealerCards + 2 * i]};
        opponent.playing = opponent.coins >= kBonusEntryCoins;
        if (!opponent.playing) continue;
        const std::int64_t antes = state_.random.between(1, kMostOpponentAntes);
        opponent.stakes.ante = std::min(antes * kBonusLowestBet, largestAnte(opponent.coins));
        if (largestBonus(opponent.coins, opponent.stakes.ante) >= kBonusLowestBet &&
            state_.random.between(1, 100) <= kOpponentBonusPercent) {
            opponent.stakes.bonus = kBonusLowestBet;
        }
        opponent.coins -= opponent.stakes.ante + opponent.stakes.bonus;
        sendOpponentMoney(opponent);
    }
}

void BonusTableService::opponentsBet(std::size_t boardCards) {
    for (Opponent& opponent : opponents_) {
        if (!opponent.playing || opponent.folded) continue;
        const std::int64_t ante = opponent.stakes.ante;
        if (boardCards == kFlopCards) {
            opponent.folded = !opponentPlaysFlop(opponent.hole);
            if (opponent.folded) continue;
            opponent.stakes.flop = 2 * ante;
            opponent.coins -= opponent.stakes.flop;
            sendOpponentMoney(opponent);
            continue;
        }
        std::vector<Card> cards = board(boardCards - 1);
        cards.insert(cards.end(), opponent.hole.begin(), opponent.hole.end());
        // He bets the turn and river with a pair or better in what he has seen.
        if (bestHand(cards).category < HandCategory::OnePair || opponent.coins < ante) continue;
        (boardCards == kTurnCards ? opponent.stakes.turn : opponent.stakes.river) = ante;
        opponent.coins -= ante;
        sendOpponentMoney(opponent);
    }
}

void BonusTableService::settleOpponents() {
    const HandValue dealer = bestOf(dealerHole());
    for (Opponent& opponent : opponents_) {
        if (!opponent.playing || opponent.folded) continue;
        const BonusPayout payout =
            settle(opponent.stakes, bestOf(opponent.hole), dealer, bonusOddsOf(opponent.hole[0], opponent.hole[1]));
        opponent.coins += payout.total();
    }
}

void BonusTableService::sendOpponentMoney(const Opponent& opponent) {
    send(SocketKey::BonusPlayerMoney, fmt::format("{} {}", opponent.coins, opponent.userId));
}

// Emoticons: what the player sends is shown to the table over his seat, the first.

void BonusTableService::echoEmoticon(SocketKey key, std::string_view word, std::string_view kind,
                                     std::string_view name) {
    // The sender, the command he used, his seat, the kind of emoticon and its name.
    send(key, fmt::format("{} {} 0 {} {}", state_.player()->account, word, kind, name));
}

void BonusTableService::mood(std::string_view arguments, SocketKey key) {
    if (!signedIn() || !seated()) return;
    const bool vip = key == SocketKey::BonusVipMood;
    if (vip && verifyFlagOf(*state_.player()) < kVipVerify) {
        logWarning("a VIP emoticon from a player who is no VIP is not shown");
        return;
    }
    const std::string_view name = firstTokenOf(arguments);
    if (!isBasicMood(name)) return;
    echoEmoticon(key, vip ? "vmood" : "mood", vip ? "vmood" : "mood", name);
}

void BonusTableService::campMood(std::string_view arguments) {
    if (!signedIn() || !seated()) return;
    if (const OwnEmoticon* shown = campEmoticonOfItem(firstTokenOf(arguments)))
        echoEmoticon(SocketKey::BonusCampMood, "use_item_socket", "amood", shown->serial);
}

void BonusTableService::storeMood(std::string_view arguments) {
    if (!signedIn() || !seated()) return;
    if (const OwnEmoticon* shown = storeEmoticon(firstTokenOf(arguments)))
        echoEmoticon(SocketKey::BonusStoreMood, "store_mood", "hmood", shown->serial);
}

// The cards of the hand.

std::array<Card, 2> BonusTableService::playerHole() const {
    return {deck_[0], deck_[1]};
}

std::array<Card, 2> BonusTableService::dealerHole() const {
    return {deck_[2], deck_[3]};
}

std::vector<Card> BonusTableService::board(std::size_t count) const {
    return {deck_.begin() + kBoardStart, deck_.begin() + static_cast<std::ptrdiff_t>(kBoardStart + count)};
}

HandValue BonusTableService::bestOf(const std::array<Card, 2>& hole) const {
    std::vector<Card> cards = board(kBoardCards);
    cards.insert(cards.end(), hole.begin(), hole.end());
    return bestHand(cards);
}

}  // namespace desktop::server
