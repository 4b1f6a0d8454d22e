/*
 * Handles what is said and shown at the ring table: chat phrases, emoticons, thrown items, tips,
 * and the opponents' chatter after a hand. Each command first asks speakingSeat() for the player's
 * seat and drops the request without one, then checks its arguments, and sends the result through
 * the outbox. Phrases and emoticons share one message form, built by echo(), for the player and
 * the opponents alike. A successful action is reported to the reward service as a deed. handPaid()
 * remembers the player's last win, which a later shared tip draws on.
 */
#include "desktop/server/TableTalkService.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "desktop/server/OwnEmoticons.h"
#include "desktop/server/ServerLog.h"
#include "desktop/server/SessionStatus.h"
#include "desktop/server/TableRewards.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// Stands for the middle of the table; it lies outside the seat numbers, which start at 0.
constexpr int kNoTarget = -1;

// A tip to the dealer is one big blind; a shared win gives a tenth of it, and at least a big blind.
enum class TipKind { Dealer = 1, SharedWin = 2 };
// With a big blind of 200, a win of 5000 gives 500, while a win of 1000 would give 100 and is
// raised to 200.
constexpr std::int64_t kShareDivisor = 10;

std::optional<TipKind> tipKindOf(std::string_view token) {
    if (token == "1") return TipKind::Dealer;
    if (token == "2") return TipKind::SharedWin;
    return std::nullopt;
}

// The phrases of the game's chat, as its string table names them.
constexpr std::array<std::string_view, 10> kPhrases{
    "大家好，請多指教!",  "再會啦，拜拜",          "快快快，快睡著了",  "大大~手下留情呀...", "唉呦，打得不錯呀!",
    "加個好友一起玩吧。", "好膽賣走，來玩把大的~", "誰怕誰，放馬過來!", "嘿嘿！我贏了",       "我準備ALL IN了!"};
// After a hand, one opponent in this many says something.
constexpr int kChatChance = 4;
constexpr int kFewestChatTenths = 5;
constexpr int kMostChatTenths = 25;

/// The phrase as the table passes it on: its words with single blanks, no control characters, and no longer than
/// the table allows, cut where a character begins.
std::string cleanPhrase(std::string_view arguments) {
    std::string phrase;
    for (const std::string_view word : tokensOf(arguments)) {
        if (!phrase.empty()) phrase += ' ';
        for (const char c : word) {
            // The cast matters: where char is signed, the bytes of Chinese characters are negative
            // and would be dropped as control characters.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) phrase += c;
        }
    }
    if (phrase.size() > TableTalkService::kLongestPhrase) {
        // In UTF-8 every byte of a character after its first has the top bits 10. While the first
        // byte to be cut off is such a byte, the cut moves back, so a character that straddles the
        // limit is dropped whole.
        std::size_t end = TableTalkService::kLongestPhrase;
        while (end > 0 && (static_cast<unsigned char>(phrase[end]) & 0xC0) == 0x80) --end;
        phrase.resize(end);
    }
    while (!phrase.empty() && phrase.back() == ' ') phrase.pop_back();
    return phrase;
}

std::int64_t wonBy(const std::vector<PotAward>& awards, int seat) {
    // Added up over all pots, as a player can win the main pot and side pots in one hand.
    std::int64_t won = 0;
    for (const PotAward& award : awards) {
        for (const Award& winner : award.winners) {
            if (winner.seat == seat) won += winner.chips;
        }
    }
    return won;
}

}  // namespace

TableTalkService::TableTalkService(ServerState& state, CommandTable& commands, const PokerTableService& table,
                                   const BonusTableService& bonusTable, TableRewardService& rewards)
    : state_(state), table_(table), bonusTable_(bonusTable), rewards_(rewards) {
    // The bonus table shows the same emoticons to its own seats while the player sits there.
    commands.add("mood", [this](std::string_view a) { mood(a, false); });
    // Both commands share one handler; the flag adds the VIP check and selects the other message.
    commands.add("vmood", [this](std::string_view a) { mood(a, true); });
    commands.add("use_item_socket", [this](std::string_view a) { campMood(a); });
    commands.add("store_mood", [this](std::string_view a) { storeMood(a); });
    commands.add("say", [this](std::string_view a) { say(a); });
    commands.add("act_moods", [this](std::string_view a) { throwItem(a); });
    commands.add("moneymonster", [this](std::string_view a) { tip(a); });
}

std::optional<int> TableTalkService::speakingSeat() {
    // The bonus table shows the emoticons of a player who sits there, and refuses those of one not signed in.
    if (!state_.player() || bonusTable_.seated()) return std::nullopt;
    return table_.ownSeat();
}

bool TableTalkService::signedIn() {
    // Refuses by itself, so callers simply return on false.
    if (state_.player()) return true;
    state_.refuse("請先登入");
    return false;
}

void TableTalkService::echo(SocketKey key, std::string_view account, std::string_view word, int seat,
                            std::string_view kind, std::string_view shown, double delay) {
    // The shown text comes last because a phrase may contain blanks, while the fields before it
    // are single words.
    state_.outbox.send(key, fmt::format("{} {} {} {} {}", account, word, seat, kind, shown), delay);
}

void TableTalkService::say(std::string_view arguments) {
    if (!signedIn()) return;
    const std::optional<int> seat = speakingSeat();
    const std::string phrase = cleanPhrase(arguments);
    // Without a seat, or with nothing left after cleaning, the request ends without an answer.
    if (!seat || phrase.empty()) return;
    echo(SocketKey::TableChat, state_.player()->account, "say", *seat, "word", phrase);
    rewards_.achieved(Deed::Chat);
}

void TableTalkService::mood(std::string_view arguments, bool vip) {
    const std::optional<int> seat = speakingSeat();
    if (!seat) return;
    // The seat check above has made sure that there is a player to dereference.
    if (vip && verifyFlagOf(*state_.player()) < kVipVerify) {
        logWarning("a VIP emoticon from a player who is no VIP is not shown");
        return;
    }
    const std::string_view name = firstTokenOf(arguments);
    if (!isBasicMood(name)) return;
    const std::string_view word = vip ? "vmood" : "mood";
    // The word is sent twice, once as the command and once as the kind of what is shown.
    echo(vip ? SocketKey::TableVipMood : SocketKey::TableMood, state_.player()->account, word, *seat, word, name);
    rewards_.achieved(Deed::Chat);
}

void TableTalkService::campMood(std::string_view arguments) {
    const std::optional<int> seat = speakingSeat();
    // The request names an item, and the emoticon's own serial is what goes out. An unknown item
    // gives null and is dropped.
    const OwnEmoticon* shown = campEmoticonOfItem(firstTokenOf(arguments));
    if (!seat || !shown) return;
    echo(SocketKey::TableCampMood, state_.player()->account, "use_item_socket", *seat, "amood", shown->serial);
    rewards_.achieved(Deed::Chat);
}

void TableTalkService::storeMood(std::string_view arguments) {
    const std::optional<int> seat = speakingSeat();
    const OwnEmoticon* shown = storeEmoticon(firstTokenOf(arguments));
    if (!seat || !shown) return;
    echo(SocketKey::TableStoreMood, state_.player()->account, "store_mood", *seat, "hmood", shown->serial);
    rewards_.achieved(Deed::Chat);
}

void TableTalkService::throwItem(std::string_view arguments) {
    if (!signedIn()) return;
    const std::optional<int> seat = speakingSeat();
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    // Exactly two words are expected: the item's serial and the target.
    if (!seat || tokens.size() != 2) return;
    const InteractiveItem* item = interactiveItem(tokens[0]);
    const std::optional<std::int64_t> target = numberOf(tokens[1]);
    // An item flies to another player's seat, or to the middle of the table.
    const bool aimed =
        target && (*target == kNoTarget || (*target != *seat && table_.occupant(static_cast<int>(*target))));
    const Player& player = *state_.player();
    // The stock is checked before useItem counts the throw, so an item that has run out is neither
    // counted nor shown.
    if (!item || !aimed || itemsLeft(player, *item) == 0) {
        logWarning("an interactive item that the player lacks, or aimed at no one, is not thrown");
        return;
    }
    state_.store.useItem(player.id, item->serial);
    Json::Value thrown(Json::arrayValue);
    // Thrower, item, target: a throw of item 101 from seat 3 to the middle is [3,"101",-1].
    thrown.append(*seat);
    thrown.append(std::string(item->serial));
    thrown.append(static_cast<int>(*target));
    state_.outbox.send(SocketKey::TableMotionPlay, compactJson(thrown));
    Json::Value left(Json::arrayValue);
    left.append(std::string(item->serial));
    // Worked out after useItem from the player as he is now, so the throw just made is already
    // taken off.
    left.append(itemsLeft(*state_.player(), *item));
    state_.outbox.send(SocketKey::TableMotionCount, compactJson(left));
    rewards_.achieved(Deed::ItemThrown);
}

void TableTalkService::tip(std::string_view arguments) {
    if (!signedIn()) return;
    const std::optional<int> seat = speakingSeat();
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    // The seat named must be his own. A word that is no number gives an empty optional, which
    // differs from every seat and is dropped too.
    if (!seat || tokens.size() != 2 || numberOf(tokens[0]) != *seat) return;
    const std::optional<TipKind> kind = tipKindOf(tokens[1]);
    const std::int64_t bigBlind = 2 * table_.smallBlind();
    std::int64_t amount = 0;
    if (kind == TipKind::Dealer) {
        amount = bigBlind;
    } else if (kind == TipKind::SharedWin && lastWin_ > 0) {
        amount = std::max(lastWin_ / kShareDivisor, bigBlind);
    } else {
        return;
    }
    const Player& player = *state_.player();
    // The chips are taken before anything is announced. If that fails, lastWin_ is kept, so the
    // win can still be shared later.
    if (!state_.store.debit(player.id, amount)) {
        state_.refuse("籌碼不足，無法給小費");
        return;
    }
    // Each win can be shared once. A tip to the dealer leaves it open.
    if (kind == TipKind::SharedWin) lastWin_ = 0;
    state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(state_.player()->coins));
    state_.outbox.send(SocketKey::TableTips, fmt::format("{} {}", *seat, amount));
    rewards_.achieved(Deed::Tip);
}

void TableTalkService::handPaid(const PokerHand&, const std::vector<PotAward>& awards, bool, std::optional<int> ownSeat,
                                double delay) {
    // Replaced after every hand, so only the latest one can be shared; a lost hand or one without
    // his seat sets it to 0.
    lastWin_ = ownSeat ? wonBy(awards, *ownSeat) : 0;
    opponentChats(delay);
}

void TableTalkService::opponentChats(double delay) {
    if (state_.asideRandom.between(1, kChatChance) != 1) return;
    std::vector<int> opponents;
    for (int i = 0; i < kTableSeats; ++i) {
        const SeatOccupant* occupant = table_.occupant(i);
        // Only seats that are taken by someone other than a human can speak here.
        if (occupant && !occupant->human) opponents.push_back(i);
    }
    if (opponents.empty()) return;
    const int seat = opponents[static_cast<std::size_t>(
        state_.asideRandom.between(0, static_cast<std::int64_t>(opponents.size()) - 1))];
    const std::string& account = table_.occupant(seat)->userId;
    // A draw of 17 puts the remark 1.7 seconds after the given delay.
    const double at = delay + static_cast<double>(state_.asideRandom.between(kFewestChatTenths, kMostChatTenths)) / 10;
    // Half of them say a phrase, the others show an emoticon.
    if (state_.asideRandom.between(0, 1) == 0) {
        const std::string_view phrase =
            kPhrases[static_cast<std::size_t>(state_.asideRandom.between(0, kPhrases.size() - 1))];
        echo(SocketKey::TableChat, account, "say", seat, "word", phrase, at);
    } else {
        // Sent in the same form as the player's own emoticons, but without reporting a deed, since
        // achievements belong to the player.
        const std::string mood = basicMoodName(static_cast<int>(state_.asideRandom.between(0, kBasicMoods - 1)));
        echo(SocketKey::TableMood, account, "mood", seat, "mood", mood, at);
    }
}

}  // namespace desktop::server
