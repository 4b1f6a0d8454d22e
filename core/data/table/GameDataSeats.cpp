/*
 * Keeps the nine seat records in step with the server's seat, medal and chip lists, where element
 * i belongs to seat i. Each list is applied to the records before its message is queued, so the
 * screen finds them filled when it plays the message. A profile card is matched by account instead
 * and is announced directly. The records are changed in place and never replaced, since views hold
 * on to them.
 */
#include "core/app/Seams.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/text/TextCoding.h"

// The seat records: who sits where, with what, and the profile card of another player.

namespace morvo {

using namespace gamedata;

namespace {

/// What the seats layer is to do with a seat after a seat list.
constexpr int kShowEmpty = 2;
// Used for taken seats as long as the first-update flag is set.
constexpr int kShowAtFirstList = 3;
constexpr int kShowTaken = 1;

/// The own seat shows the own photo, which the profile keeps.
constexpr std::string_view kOwnPhoto = "profileImage";

/// A seat's chips left as they are.
constexpr Money kUnchangedChips = -1;

/// Whether one of the seats of the list holds the account.
bool seatsAccount(const Json::Value& list, const std::string& account) {
    for (Json::ArrayIndex i = 0; i < GameData::kSeatCount; ++i) {
        const Json::Value& user = CodeUtility::jsonMember(CodeUtility::jsonElement(list, i), "userid");
        // Only a JSON string can match, and an empty own account matches nobody, so empty seats
        // are not mistaken for the player.
        if (!account.empty() && user.isString() && user.asString() == account) return true;
    }
    return false;
}

}  // namespace

PlayerData* GameData::getPlayerDataByPos(int seat) const {
    // Callers may pass a position that is not a seat, such as a negative one, and get null.
    return seat >= 0 && seat < kSeatCount ? seats_[static_cast<std::size_t>(seat)].get() : nullptr;
}

void GameData::resetSeats() {
    for (const Ref<PlayerData>& seat : seats_) seat->resetData();
}

void GameData::readSeats(const Message& message) {
    if (const std::optional<Json::Value> list = CodeUtility::parseJson(message.value); list && list->isArray()) {
        const std::string own = ownAccount();
        haveMe_ = seatsAccount(*list, own);
        for (Json::ArrayIndex i = 0; i < kSeatCount; ++i) readSeat(*seats_[i], CodeUtility::jsonElement(*list, i), own);
        const seams::PokerTable* table = seams::PokerTable::current();
        // Cleared only after all nine seats were read, so every taken seat of this list gets the
        // same flag. It stays set until a table exists and the own position is known.
        if (table && table->getMyPos() >= 0 && firstSeatUpdate_) firstSeatUpdate_ = false;
    }
    // Queued even when the value is no list; the records then stay as they were.
    queueForTable(message);
}

void GameData::readSeat(PlayerData& seat, const Json::Value& entry, const std::string& own) const {
    // An entry that is not an object says nothing about the seat, so its record stays. An empty
    // seat is an object without a "userid".
    if (!entry.isObject()) return;
    const std::string account = textMember(entry, "userid");
    if (account.empty()) {
        // A sit-and-go keeps the records of the players who are out, for its ranking.
        if (!sitAndGoOpen_) seat.resetData();
        seat.setWillVisibleFlag(kShowEmpty);
        return;
    }
    const bool isOwn = account == own;
    // Compared with the account still in the record, so this must come before the new one is set.
    // If "A" stays, only the figures below are refreshed; if "B" replaces "A", the record is reset
    // first so that nothing of "A" remains.
    if (account != seat.getAccount()) {
        // Another player sits here now. The photo is taken only now, so a player who stays keeps the one he has.
        seat.resetData();
        seat.setAccount(account);
        seat.setPhotoString(isOwn ? std::string(kOwnPhoto) : textMember(entry, "pic"));
    }
    const std::string nickname = CodeUtility::getURLDecodedString(textMember(entry, "nick"));
    if (nickname != seat.getNickname()) seat.setNickname(nickname);
    seat.setTableChips(moneyMember(entry, "chips"));
    seat.setTMoney(moneyMember(entry, "tmoney"));
    readDecorations(seat, entry);
    if (isOwn) {
        // The list carries only part of the own figures; title, level, scores and the like come
        // from the profile.
        takeOwnProfile(seat);
    } else {
        seat.isMe = false;
        // A missing gender counts as "m", while a value other than "m" or "f" leaves the record's
        // setting alone.
        const std::string gender = textMember(entry, "gender", "m");
        if (gender == "m") seat.setIsMale(true);
        if (gender == "f") seat.setIsMale(false);
    }
    seat.setWillVisibleFlag(firstSeatUpdate_ ? kShowAtFirstList : kShowTaken);
}

// A missing member reads as an empty text and overwrites the old one, so an entry without "medal"
// takes the medal off.
void GameData::readDecorations(PlayerData& seat, const Json::Value& entry) {
    seat.setIdentity(textMember(entry, "identity"));
    seat.setItemAccessory(textMember(entry, "accessory"));
    seat.setItemMedal(textMember(entry, "medal"));
}

void GameData::readSeatMedals(const Message& message) {
    if (const std::optional<Json::Value> list = parseArray(message.value)) {
        for (Json::ArrayIndex i = 0; i < kSeatCount; ++i) {
            const Json::Value& entry = CodeUtility::jsonElement(*list, i);
            // Only decorations change here; the account is not compared, so the entry is taken to
            // be for whoever holds the seat.
            if (entry.isObject()) readDecorations(*seats_[i], entry);
        }
    }
    queueForTable(message);
}

void GameData::readSeatChips(const Message& message) {
    if (const std::optional<Json::Value> list = parseArray(message.value)) {
        for (Json::ArrayIndex i = 0; i < kSeatCount; ++i) {
            const Money chips = CodeUtility::getLongIntValueByJsonValue(CodeUtility::jsonElement(*list, i));
            // A list starting 500, -1, 0 sets seat 0 to 500, leaves seat 1 alone and sets seat 2
            // to 0.
            if (chips != kUnchangedChips) seats_[i]->setTableChips(chips);
        }
    }
    queueForTable(message);
}

// Fills in the record of a seated player with the details that the seat list lacks. The player is
// found by account, because the card names no seat.
void GameData::readPlayerProfile(const Message& message) {
    const std::optional<Json::Value> profile = parseObject(message.value);
    if (!profile || profile->empty()) return;
    const std::string account = textMember(*profile, "userid");
    // A card without a player would land on the first empty seat.
    if (account.empty()) return;
    PlayerData* seat = nullptr;
    for (const Ref<PlayerData>& candidate : seats_) {
        if (candidate->getAccount() == account) {
            seat = candidate;
            break;
        }
    }
    // Nobody at the table has this account, for instance because the player left before the card
    // came. The card is dropped without a post.
    if (!seat) return;
    const Json::Value& title = CodeUtility::jsonMember(*profile, "title");
    // The title's text is element 1 of an array. With a shorter array or another shape the old
    // title stays, whereas the text members below are overwritten even when missing.
    if (title.isArray() && title.size() > 1)
        seat->setTitle(CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(title, 1)));
    seat->setLocation(textMember(*profile, "location"));
    seat->setItemMedal(textMember(*profile, "medal"));
    seat->setItemAccessory(textMember(*profile, "accessory"));
    seat->setLevel(intMember(*profile, "level"));
    seat->setWinScore(moneyMember(*profile, "win"));
    seat->setRound(moneyMember(*profile, "totalround"));
    seat->setBestWin(moneyMember(*profile, "winmax"));
    // Without a relation object the three flags keep their earlier values.
    if (const Json::Value& relation = CodeUtility::jsonMember(*profile, "game_center_relation"); relation.isObject()) {
        seat->isFriend = intMember(relation, "isfriend") != 0;
        seat->isFollow = intMember(relation, "isfollow") != 0;
        seat->isHate = intMember(relation, "ishate") != 0;
    }
    seat->setBestCard(textMember(*profile, "best_card"));
    seat->setExp(CodeUtility::getFloatValueByJsonValue(CodeUtility::jsonMember(*profile, "expbar")));
    seat->setDiamond(intMember(*profile, "diamond"));
    // Posted last, once the whole card is in the record. It carries no payload, so listeners must
    // look the seat up themselves.
    post(UpdatePlayerProfile);
}

}  // namespace morvo
