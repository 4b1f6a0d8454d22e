/*
 * Turns table messages from the server into records and posts them as notifications. Readers that
 * expect JSON give up without a post when it does not parse. Gifts and event items also need a
 * current table, because their server seats are converted to display positions relative to the
 * player's own seat. Reached achievements take a second path: they collect in a list that stays
 * filled until the removal methods empty it, and the notification only says that the list has
 * grown.
 */
#include "core/app/Seams.h"
#include "core/data/compete/RacePrizeParam.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/table/GameAchieveParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/GameItemParam.h"
#include "core/data/table/PlayerData.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"

// What happens around the hands: tips, friendships, gifts, achievements and the player's items.

namespace morvo {

using namespace gamedata;

namespace {

constexpr std::size_t kGiftTokens = 3;
/// A target seat that the gift rules skip.
constexpr int kNoSeat = -1;

/// The display position of a server seat, with the own seat at the bottom centre, as the table draws it.
int displayPosition(const seams::PokerTable& table, int seat, int own) {
    // In 64 bits, since neither number need be a seat.
    constexpr std::int64_t kSeats = GameData::kSeatCount;
    // The remainder keeps the sign of the difference, so a seat before the own one gives a
    // negative number; adding the seat count and reducing again brings it into range. With nine
    // seats, seat 1 seen from own seat 4 gives -3, then 6.
    const std::int64_t turned = (std::int64_t{seat} - own) % kSeats;
    return table.sngTransform(static_cast<int>((turned + kSeats) % kSeats));
}

/// The reward pop-up's kind for a reward at the table, and how long it waits before it shows.
constexpr int kRewardAtTable = 2;
constexpr float kRewardDelay = 0.5f;

}  // namespace

void GameData::readGiftItem(const Message& message) {
    readGift(message, GiftKind::Item);
}

void GameData::readGiftPackage(const Message& message) {
    readGift(message, GiftKind::Package);
}

// Both kinds of gift share this path and post one record per receiver, so a gift to three seats
// posts three times. The kind only decides whether the item may be worn.
void GameData::readGift(const Message& message, GiftKind kind) {
    // Giver's seat, the receivers' seats as a JSON array, and the item's picture.
    const seams::PokerTable* table = seams::PokerTable::current();
    if (!table || message.tokens.size() < kGiftTokens) return;
    const int from = tokenInt(message.tokens[0]);
    const std::optional<Json::Value> targets = parseArray(message.tokens[1]);
    // Nothing has been posted or worn up to here, so an unreadable receiver list drops the whole
    // gift.
    if (!targets) return;
    const std::string& icon = message.tokens[2];
    const int own = table->getMyPos();
    for (const Json::Value& element : *targets) {
        // A null receiver becomes a negative seat and is skipped like any other negative number;
        // the remaining receivers still get theirs.
        const int to = element.isNull() ? kNoSeat : CodeUtility::getIntValueByJsonValue(element);
        if (to < 0) continue;
        // Both comparisons matter: another player's gift to himself has equal seats too, but goes
        // on below and is posted with the same position for giver and receiver.
        if (to == from && to == own) {
            // The player gave himself an item: he wears it at once.
            if (kind == GiftKind::Item) wearOwnAccessory(icon);
            continue;
        }
        Ref<GameItemParam> gift = GameItemParam::create();
        gift->setIcon(icon);
        gift->setNum(displayPosition(*table, from, own));
        gift->setNum2(displayPosition(*table, to, own));
        if (kind == GiftKind::Package) gift->setNotWearOn(true);
        // The picture is asked for before the post, but it may arrive later; its own notification
        // tells when it has been downloaded.
        gift->goGetImage();
        post(GetGiftItem, gift);
    }
}

// The array is indexed by server seat, so an entry's place, not its content, tells who receives
// the item.
void GameData::readEventItems(const Message& message) {
    const seams::PokerTable* table = seams::PokerTable::current();
    if (!table) return;
    const std::optional<Json::Value> seats = parseArray(message.value);
    if (!seats) return;
    const int own = table->getMyPos();
    if (own < 0 || own > kSeatCount) return;
    for (Json::ArrayIndex seat = 0; seat < kSeatCount; ++seat) {
        const Json::Value& entry = CodeUtility::jsonElement(*seats, seat);
        if (!entry.isObject()) continue;
        const std::string serial = textMember(entry, "serial");
        // An empty serial or "0" marks a seat without an item.
        if (serial.empty() || serial == "0") continue;
        Ref<GameItemParam> item = GameItemParam::create();
        item->setIcon(serial);
        // The two numbers mean something different here than for a gift: the second is the item
        // count and the first the receiving seat.
        item->setNum2(intMember(entry, "number"));
        item->setNum(displayPosition(*table, static_cast<int>(seat), own));
        item->goGetImage();
        post(GetEventItem, item);
    }
}

void GameData::readAchieveReached(const Message& message) {
    // The text arrives URL-encoded as a whole, so it must be decoded before it can be parsed.
    const std::optional<Json::Value> list = parseArray(CodeUtility::getURLDecodedString(message.value));
    if (!list) return;
    for (const Json::Value& entry : *list) {
        if (!entry.isObject() || entry.empty()) continue;
        Ref<GameAchieveParam> achievement = GameAchieveParam::create();
        achievement->setIcon(textMember(entry, "icon"));
        achievement->setName(textMember(entry, "name_en"));
        achievement->goGetImage();
        // Stored before the post, since the notification carries no record and a listener has to
        // fetch it from the list by index.
        achievesReached.push_back(achievement);
        post(GameAchieveDone);
    }
}

// The list keeps ownership, so a caller that needs the record beyond its removal must hold its own
// reference. An index past the end gives null.
GameAchieveParam* GameData::getAchieveMsgByIndex(std::size_t index) const {
    return index < achievesReached.size() ? achievesReached[index].get() : nullptr;
}

// Later entries move down by one: after index 0 is removed, the former entry 1 answers to index 0.
// An index past the end changes nothing.
void GameData::removeAchieveMsgByIndex(std::size_t index) {
    if (index < achievesReached.size())
        achievesReached.erase(achievesReached.begin() + static_cast<std::ptrdiff_t>(index));
}

void GameData::removeAllAchieveMsg() {
    achievesReached.clear();
}

void GameData::readRaceRank(const Message& message) {
    const std::optional<Json::Value> rank = parseObject(message.value);
    if (!rank) return;
    // Kept before any post, because the dialog without awards is posted with no record and the
    // rank is then found only here.
    raceRank_ = intMember(*rank, "rank");
    const Json::Value& awards = CodeUtility::jsonMember(*rank, "awards");
    if (!awards.isArray()) {
        post(ShowTournamentDialog);
        return;
    }
    // Only the first award reaches the dialog; further ones are ignored.
    const Json::Value& award = CodeUtility::jsonElement(awards, 0);
    if (!award.isObject()) return;
    Ref<RacePrizeParam> prize = RacePrizeParam::create();
    prize->setPrizeTitle(textMember(award, "award_title"));
    prize->setPrizeTmoney(moneyMember(award, "tmoney"));
    prize->setPrizeName(textMember(award, "award_name"));
    prize->setPrizeDiamond(intMember(award, "diamond"));
    post(ShowTournamentDialog, prize);
}

void GameData::readSitFailed(const Message& message) {
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::SitDownFailed, ""));
    queueForTable(message);
}

void GameData::readMaintenance(const Message& message) {
    // Set before the notice is parsed, so that the flag holds even when the text cannot be read.
    if (seams::PokerTable* table = seams::PokerTable::current()) table->setIsReplaceRoomFlag(true);
    const std::optional<Json::Value> notice = parseObject(message.value);
    if (!notice) return;
    const std::string text = CodeUtility::getURLDecodedString(textMember(*notice, "msg"));
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::MaintenanceInGame, text.c_str()));
}

void GameData::readReward(const Message& message) {
    const std::optional<Json::Value> reward = parseObject(message.value);
    if (!reward) return;
    // Only rewards of this kind show at the table; the lobby shows the others.
    if (textMember(*reward, "show_type", "0") != "0") return;
    Ref<RewardLayerParam> shown = RewardLayerParam::create();
    shown->showType = kRewardAtTable;
    shown->name = CodeUtility::getURLDecodedString(textMember(*reward, "name"));
    // A reward without a count is shown as one; the count stays text.
    shown->value = textMember(*reward, "count", "1");
    shown->unit = CodeUtility::getURLDecodedString(textMember(*reward, "unit"));
    shown->delay = kRewardDelay;
    post(ShowRewardLayerDelay, shown);
}

void GameData::readTips(const Message& message) {
    if (!message.value.empty()) post(SendTips, message.value);
}

void GameData::readAddFriendResult(const Message& message) {
    const std::optional<Json::Value> answer = CodeUtility::parseJson(message.value);
    if (!answer) return;
    const Json::Value& result = CodeUtility::jsonMember(*answer, "res");
    if (!result.isObject()) return;
    // Success is announced with the new friend's account, and only when the server names one. Any
    // other value counts as a refusal.
    if (intMember(result, "success") == 1) {
        const std::string friendAccount = textMember(result, "target_userid");
        if (!friendAccount.empty()) post(AddFriendSuccess, friendAccount);
        return;
    }
    const std::string reason = textMember(result, "msg");
    // The server's own reason takes precedence; the localized text stands in only when it is
    // empty.
    post(GameSimpleAlert, reason.empty() ? localized("加好友失敗，請稍候再試", Table::Common) : reason);
}

}  // namespace morvo
