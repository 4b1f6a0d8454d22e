/*
 * Runs one blackjack hand at a time for the signed-in player, driven by the game's commands and
 * answered through the outbox. deal takes the stake and hands out the cards; hit, stand and
 * doubleDown carry the hand on until finish settles it, and reward then pays a win. inHand_ guards
 * the moves, stake_ holds what is at risk and payout_ what is owed. Apart from leave and another
 * machine's spin, commands go through signedIn first, which sets the player that the rest works
 * on.
 */
#include "desktop/server/BlackjackService.h"

#include <utility>

#include <fmt/format.h>
#include <json/value.h>

#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

/// The game number that "slot_machine" names for blackjack.
constexpr std::string_view kBlackjackGame = "10";
/// A fresh shoe once fewer cards than a deck are left.
constexpr std::size_t kReshuffleBelow = 52;
constexpr int kBlackjack = 21;

// Answers to the reward and to a deal that the coins or the bet refuse.
constexpr std::string_view kRefused = "1";
constexpr std::string_view kPaid = "1";
constexpr std::string_view kNothingToPay = "0 0";
/// The flag of the dealer's card that turns his face-down card up.
constexpr std::string_view kReveal = "1", kFaceUp = "0";

Json::Value codesOf(const std::vector<Card>& cards) {
    Json::Value codes(Json::arrayValue);
    for (const Card card : cards) codes.append(cardCode(card));
    return codes;
}

Json::Value totalsOf(const std::vector<Card>& cards) {
    const BlackjackTotals totals = blackjackTotals(cards);
    Json::Value pair(Json::arrayValue);
    pair.append(totals.hard);
    pair.append(totals.soft);
    return pair;
}

// Gives [card, [hand], [hard, soft]], so the hand must already hold the card; an ace and a 6 end
// in [7, 17].
Json::Value cardMessage(Card card, const std::vector<Card>& hand) {
    Json::Value message(Json::arrayValue);
    message.append(cardCode(card));
    message.append(codesOf(hand));
    message.append(totalsOf(hand));
    return message;
}

}  // namespace

BlackjackService::BlackjackService(ServerState& state, CommandTable& commands) : state_(state) {
    commands.add("slot_machine", [this](std::string_view a) { deal(a); });
    commands.add("slot10_hitP", [this](std::string_view) { hit(); });
    commands.add("slot10_stand", [this](std::string_view) { stand(); });
    commands.add("slot10_double", [this](std::string_view) { doubleDown(); });
    commands.add("slot10_reward", [this](std::string_view) { reward(); });
    commands.add("slot10_leave", [this](std::string_view) { leave(); });
}

bool BlackjackService::signedIn() {
    const Player* player = state_.player();
    if (!player) {
        state_.refuse("請先登入");
        return false;
    }
    // A change of player drops the other's hand and unclaimed payout before playerId_ moves on, so
    // neither passes to the newcomer.
    if (player->id != playerId_) abandon();
    playerId_ = player->id;
    return true;
}

void BlackjackService::abandon() {
    inHand_ = false;
    payout_ = 0;
    stake_ = 0;
    player_.clear();
    dealer_.clear();
}

void BlackjackService::send(SocketKey key, std::string value) {
    state_.outbox.send(key, std::move(value), 0);
}

void BlackjackService::sendCoins() {
    const Player* player = state_.store.find(playerId_);
    send(SocketKey::BlackJackTMoney, std::to_string(player ? player->coins : 0));
}

Card BlackjackService::draw() {
    // The shoe starts empty, so the first draw fills it with six decks, 312 cards. A later refill
    // throws away the cards that were left.
    if (shoe_.size() < kReshuffleBelow) {
        shoe_.clear();
        for (int deck = 0; deck < kShoeDecks; ++deck) {
            for (int suit = 0; suit < 4; ++suit) {
                for (int rank = 2; rank <= kAce; ++rank) shoe_.push_back({rank, suit});
            }
        }
        // Fisher-Yates shuffle from the end: each place swaps with one at or below it, which may
        // be itself.
        for (std::size_t i = shoe_.size() - 1; i > 0; --i) {
            const auto j = static_cast<std::size_t>(state_.random.between(0, static_cast<std::int64_t>(i)));
            std::swap(shoe_[i], shoe_[j]);
        }
    }
    const Card card = shoe_.back();
    shoe_.pop_back();
    return card;
}

void BlackjackService::deal(std::string_view arguments) {
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    if (tokens.empty() || tokens[0] != kBlackjackGame) return;  // another machine's spin
    // Signing in comes after the game check, so a spin of another machine leaves a hand here
    // untouched.
    if (!signedIn()) return;
    if (inHand_) {
        state_.refuse("牌局進行中");
        return;
    }
    const std::optional<std::int64_t> bet = tokens.size() >= 2 ? numberOf(tokens[1]) : std::nullopt;
    // debit stands last in the chain, so coins leave only when the bet is in range; a failed debit
    // gets the same answer.
    if (!bet || *bet < kLowestBet || *bet > kHighestBet || !state_.store.debit(playerId_, *bet)) {
        send(SocketKey::SlotBetOff, std::string(kRefused));
        return;
    }
    stake_ = *bet;
    // A win not asked for before the next deal lapses here.
    payout_ = 0;
    inHand_ = true;
    player_.clear();
    dealer_.clear();
    sendCoins();
    sendPlayerCard(draw());
    sendDealerCard(draw(), false);
    sendPlayerCard(draw());
    // The dealer's second card lies face down until the player has played.
    dealer_.push_back(draw());
    // An empty message stands for the hidden card, so the game does not learn it yet.
    send(SocketKey::BlackJackDealerCard, "[]");
    if (isNatural(player_)) {
        playDealer();
        return;
    }
    send(SocketKey::BlackJackTurn, "1");
}

void BlackjackService::sendPlayerCard(Card card) {
    player_.push_back(card);
    send(SocketKey::BlackJackPlayerCard, compactJson(cardMessage(card, player_)));
}

void BlackjackService::sendDealerCard(Card card, bool reveal) {
    // A revealed card is already in dealer_ from the deal; adding it again would count it twice.
    if (!reveal) dealer_.push_back(card);
    Json::Value message = cardMessage(card, dealer_);
    message.append(std::string(reveal ? kReveal : kFaceUp));
    send(SocketKey::BlackJackDealerCard, compactJson(message));
}

void BlackjackService::hit() {
    if (!signedIn() || !inHand_) return;
    sendPlayerCard(draw());
    // The order matters: 7-7-7 is both a bonus hand and 21, so the bonus is tested before the 21
    // that passes play to the dealer. dealer_[1] is the face-down card.
    if (blackjackTotals(player_).hard > kBlackjack) {
        sendDealerCard(dealer_[1], true);
        finish(BlackjackOutcome::Bust);
    } else if (const std::optional<BlackjackOutcome> bonus = bonusHand(player_)) {
        sendDealerCard(dealer_[1], true);
        finish(*bonus);
    } else if (blackjackTotals(player_).best() == kBlackjack) {
        playDealer();
    } else {
        send(SocketKey::BlackJackTurn, "1");
    }
}

void BlackjackService::stand() {
    if (!signedIn() || !inHand_) return;
    playDealer();
}

void BlackjackService::doubleDown() {
    if (!signedIn() || !inHand_) return;
    // Only the first decision may double, and only with coins for a second stake.
    if (player_.size() != 2 || !state_.store.debit(playerId_, stake_)) {
        state_.refuse("德撲幣不足，無法加倍");
        send(SocketKey::BlackJackTurn, "1");
        return;
    }
    // The payout works on the whole stake: 10,000 doubled is 20,000, and a win gives back 40,000.
    stake_ *= 2;
    sendCoins();
    sendPlayerCard(draw());
    if (blackjackTotals(player_).hard > kBlackjack) {
        sendDealerCard(dealer_[1], true);
        finish(BlackjackOutcome::Bust);
        return;
    }
    playDealer();
}

void BlackjackService::playDealer() {
    sendDealerCard(dealer_[1], true);
    // Against a natural the dealer's two cards settle the matter: a natural of his own pushes,
    // anything else loses, so he draws none.
    if (!isNatural(player_)) {
        while (dealerDraws(dealer_)) sendDealerCard(draw(), false);
    }
    finish(settle(player_, dealer_));
}

void BlackjackService::finish(BlackjackOutcome outcome) {
    inHand_ = false;
    const std::int64_t payout = blackjackPayout(outcome, stake_);
    if (outcome == BlackjackOutcome::Push) {
        // The stake comes back with the result; nothing is asked for.
        state_.store.credit(playerId_, payout);
        sendCoins();
        send(SocketKey::BlackJackResult, fmt::format("{} 0", outcomeWord(outcome)));
        // payout_ is still 0 from the deal, so a later reward request cannot pay the stake twice.
        return;
    }
    payout_ = payout;
    send(SocketKey::BlackJackResult, fmt::format("{} {}", outcomeWord(outcome), payout));
}

void BlackjackService::reward() {
    if (!signedIn()) return;
    // A failed credit leaves payout_ as it is, so the game can ask again; a success clears it
    // below, and a second request gets "0 0".
    if (payout_ <= 0 || !state_.store.credit(playerId_, payout_)) {
        send(SocketKey::BlackJackRewardBack, std::string(kNothingToPay));
        return;
    }
    send(SocketKey::BlackJackRewardBack, fmt::format("{} {}", kPaid, payout_));
    payout_ = 0;
}

void BlackjackService::leave() {
    // A hand left unfinished keeps its stake.
    abandon();
}

}  // namespace desktop::server
