/*
 * Answers the shop's commands for the signed-in player by reading a request, changing the store
 * and sending one or more replies through the outbox. The catalogue gives prices and lifetimes,
 * and the player's backpack holds serials with expiry times. Code that writes a backpack back
 * starts from liveItems, while backpackOf adds the welcome medal for listing and wearing. A
 * purchase or extension takes the coins before it changes the backpack, and reports the new
 * balance last or just before the result.
 */
#include "desktop/server/ShopService.h"

#include <algorithm>
#include <cmath>

#include "desktop/server/ServerLog.h"
#include "desktop/server/SessionStatus.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

constexpr int kRefused = 0, kDone = 1;
// Marks both a catalogue lifetime and an expiry that never run out, and goes to the game as it is.
// Test for it before comparing with the clock: as a plain time, -1 would look long past.
constexpr int kForever = -1;

/// Splits the recipients' text, one account or several joined by commas, dropping empty pieces.
std::vector<std::string> accountsOf(std::string_view joined) {
    // The text "a,,b" gives a and b. A name repeated in the text stays repeated in the list, so a
    // buyer pays for each mention.
    std::vector<std::string> accounts;
    while (!joined.empty()) {
        const std::size_t comma = joined.find(',');
        const std::string_view account = joined.substr(0, comma);
        if (!account.empty()) accounts.emplace_back(account);
        // The last piece has no comma after it. Without this stop, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would not end.
        if (comma == std::string_view::npos) break;
        joined.remove_prefix(comma + 1);
    }
    return accounts;
}

/// The first element of a request's list, as text: a number or a string.
std::string firstOf(const Json::Value& list) {
    // A missing key, a bare value and an empty list end here as empty text, so callers need no
    // checks of their own.
    if (!list.isArray() || list.empty()) return {};
    const Json::Value& first = list[0];
    if (first.isString()) return first.asString();
    if (first.isIntegral()) return std::to_string(first.asLargestInt());
    return {};
}

bool isKind(const CatalogueItem& item, std::string_view kinds) {
    // The kinds form a set of letters in one word: an item matches when the character value of its
    // kind occurs anywhere in it. An empty word matches nothing.
    return kinds.find(static_cast<char>(item.kind)) != std::string_view::npos;
}

}  // namespace

ShopService::ShopService(ServerState& state, CommandTable& commands, const PokerTableService& table)
    : state_(state), table_(table) {
    // The handlers hold a bare pointer to this service, so it must outlive their last call.
    commands.add("store", [this](std::string_view) { sendStore(); });
    commands.add("extend_livetime_backpack", [this](std::string_view) { sendExtensions(); });
    commands.add("backpack", [this](std::string_view kinds) { sendBackpack(firstTokenOf(kinds)); });
    commands.add("buy_and_or_mail", [this](std::string_view arguments) { buy(arguments); });
    commands.add("buy_extend_livetime", [this](std::string_view wid) { extend(firstTokenOf(wid)); });
    commands.add("use_item_socket", [this](std::string_view wid) { wear(firstTokenOf(wid)); });
    commands.add("reset_item_socket", [this](std::string_view slot) { takeOff(firstTokenOf(slot)); });
    commands.add("gpoint2gmoney", [this](std::string_view arguments) { exchangePoints(arguments); });
}

// Sends the refusal itself when nobody is signed in, so callers just return on null.
const Player* ShopService::signedIn() {
    const Player* player = state_.player();
    if (!player) state_.refuse("請先登入");
    return player;
}

std::vector<OwnedItem> ShopService::liveItems(const Player& player) {
    const double now = state_.wallTime();
    std::vector<OwnedItem> live;
    // An item that expires exactly now is already dropped. The store is written after the loop,
    // since replacing the backpack during it could pull the list from under the iteration, and
    // only when something was dropped.
    for (const OwnedItem& owned : player.backpack) {
        if (owned.expiresAt == kForever || owned.expiresAt > now) live.push_back(owned);
    }
    if (live.size() != player.backpack.size()) state_.store.setBackpack(player.id, live);
    return live;
}

std::vector<OwnedItem> ShopService::backpackOf(const Player& player) {
    std::vector<OwnedItem> listed = liveItems(player);
    // The medal joins the returned copy and is not stored. Code that saves a backpack must
    // therefore take liveItems, or the medal would be written among the bought items.
    listed.push_back({std::string(welcomeMedal().serial), kForever});
    return listed;
}

Json::Value ShopService::itemRecord(const CatalogueItem& item, const OwnedItem* owned) {
    Json::Value record(Json::objectValue);
    record["name"] = urlEncoded(item.name);
    record["wid"] = std::string(item.wid);
    record["serial"] = std::string(item.serial);
    record["description"] = urlEncoded(item.description);
    // The null pointer chooses the form: without an owned item the record offers the goods at
    // their price, with one it tells the time left and the cost of more.
    if (!owned) {
        record["livetime"] = item.liveTime;
        record["tmoney"] = textValue(item.price);
        record["promote"] = std::string(item.promotion);
        record["store"] = std::string(item.category);
        return record;
    }
    // Whole seconds, rounded down: an expiry at 1000.0 seen at 940.4 leaves 59. The forever mark
    // passes through as -1 instead of being reckoned against the clock.
    const double left = owned->expiresAt == kForever ? kForever : std::floor(owned->expiresAt - state_.wallTime());
    record["expire"] = static_cast<Json::Int64>(left);
    record["extend_livetime"] = kExtensionSeconds;
    record["extend_livetime_cost"] = textValue(item.extensionCost);
    record["backpack"] = std::string(1, static_cast<char>(item.kind));
    return record;
}

void ShopService::sendStore() {
    if (!signedIn()) return;
    Json::Value reply(Json::objectValue);
    // The assignment yields the element inside the reply, so what is appended below lands there.
    // Starting from an array value also sends an empty catalogue as a list and not as null.
    Json::Value& list = reply["list"] = Json::Value(Json::arrayValue);
    for (const CatalogueItem& item : storeCatalogue()) list.append(itemRecord(item, nullptr));
    state_.outbox.send(SocketKey::ShopStoreItems, compactJson(reply));
}

void ShopService::sendExtensions() {
    const Player* player = signedIn();
    if (!player) return;
    Json::Value list(Json::arrayValue);
    for (const OwnedItem& owned : liveItems(*player)) {
        const CatalogueItem* item = catalogueItemBySerial(owned.serial);
        // These conditions match those of extend, so what is offered here can also be extended;
        // change them together.
        if (item && owned.expiresAt != kForever && item->extensionCost > 0) list.append(itemRecord(*item, &owned));
    }
    state_.outbox.send(SocketKey::ShopExtendList, compactJson(list));
}

void ShopService::sendBackpack(std::string_view kinds) {
    const Player* player = signedIn();
    if (!player) return;
    Json::Value list(Json::arrayValue);
    for (const OwnedItem& owned : backpackOf(*player)) {
        const CatalogueItem* item = catalogueItemBySerial(owned.serial);
        if (item && isKind(*item, kinds)) list.append(itemRecord(*item, &owned));
    }
    state_.outbox.send(SocketKey::ShopBackpack, compactJson(list));
}

void ShopService::buy(std::string_view arguments) {
    const Player* player = signedIn();
    if (!player) return;
    const std::optional<Json::Value> request = parseJson(arguments);
    // The object check must come first, because looking up a key in JSON of another type is an
    // error. A missing wid reads as null and becomes empty text in firstOf.
    const CatalogueItem* item =
        request && request->isObject() ? catalogueItemByWid(firstOf((*request)["wid"])) : nullptr;
    // Goods without a positive price cannot be bought, which also keeps the debit below above
    // zero.
    if (!item || item->price <= 0) return answerPurchase(false, "沒有這件商品");
    // Only himself and the players at his table can be given anything.
    std::vector<std::string> recipients;
    for (std::string& account : accountsOf(firstOf((*request)["touserid"]))) {
        if (account == player->account || table_.seatOf(account)) recipients.push_back(std::move(account));
    }
    if (recipients.empty()) return answerPurchase(false, "找不到收禮的玩家");
    const std::int64_t count = static_cast<std::int64_t>(recipients.size());
    // The recipients are not empty here, so the division is sound, and it rules out overflow
    // before the product is formed. One debit covers everyone: a price of 500 for three recipients
    // takes 1,500, or nothing at all.
    if (item->price > std::numeric_limits<std::int64_t>::max() / count ||
        !state_.store.debit(player->id, item->price * count)) {
        return answerPurchase(false, "德撲幣不足");
    }
    deliver(*player, *item, recipients);
    // It counts as a gift as soon as anyone but the buyer receives something, even if he is among
    // the recipients.
    answerPurchase(true, recipients.size() > 1 || recipients.front() != player->account ? "贈送成功" : "購買成功");
    sendCoins(*player);
}

void ShopService::deliver(const Player& buyer, const CatalogueItem& item, const std::vector<std::string>& recipients) {
    Json::Value seats(Json::arrayValue);
    for (const std::string& account : recipients) {
        // The seat is noted before the buyer's own case is singled out, so he too appears among
        // the seats when he sits. For the others nothing is stored here; their gift is the message
        // at the end.
        if (const std::optional<int> seat = table_.seatOf(account)) seats.append(*seat);
        if (account != buyer.account) continue;
        // A second purchase of an item lengthens the one he has.
        std::vector<OwnedItem> backpack = liveItems(buyer);
        const double now = state_.wallTime();
        // Expired items are already gone from this copy, so an item that ran out is bought anew
        // from now, while a live one grows from its old end. With 100 seconds left, a purchase of
        // 3,600 leaves 3,700. An item held forever stays so.
        const auto owned = std::ranges::find(backpack, item.serial, &OwnedItem::serial);
        if (owned == backpack.end()) {
            backpack.push_back({std::string(item.serial), item.liveTime == kForever ? kForever : now + item.liveTime});
        } else if (owned->expiresAt != kForever) {
            owned->expiresAt = item.liveTime == kForever ? kForever : owned->expiresAt + item.liveTime;
        }
        state_.store.setBackpack(buyer.id, std::move(backpack));
    }
    // At the table the gifts fly from his seat to theirs; one that he gives himself he wears.
    const std::optional<int> from = table_.ownSeat();
    // Without a seat of his own there is no place for the gifts to fly from, so neither the
    // message nor the wearing below happens.
    if (!from || seats.empty()) return;
    if (std::ranges::find(recipients, buyer.account) != recipients.end() && item.kind == BackpackKind::Accessory) {
        state_.store.wear(buyer.id, &Player::accessory, item.serial);
    }
    // The message is the giver's seat, the list of receiving seats and the serial, for example 2
    // [4,5] and then the serial.
    state_.outbox.send(SocketKey::TableGiftItem, fmt::format("{} {} {}", *from, compactJson(seats), item.serial));
}

void ShopService::answerPurchase(bool bought, std::string_view message) {
    Json::Value answer(Json::arrayValue);
    answer.append(bought ? kDone : kRefused);
    answer.append(urlEncoded(message));
    state_.outbox.send(SocketKey::ShopBuyResult, compactJson(answer));
}

// Reads the balance at the moment of the call, so call it after the debit or exchange it is to
// show.
void ShopService::sendCoins(const Player& player) {
    state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(player.coins));
}

void ShopService::extend(std::string_view wid) {
    const Player* player = signedIn();
    if (!player) return;
    const CatalogueItem* item = catalogueItemByWid(wid);
    std::vector<OwnedItem> backpack = liveItems(*player);
    const auto owned = item ? std::ranges::find(backpack, item->serial, &OwnedItem::serial) : backpack.end();
    const bool extensible = owned != backpack.end() && owned->expiresAt != kForever && item->extensionCost > 0;
    Json::Value answer(Json::objectValue);
    // The debit runs only when the item can be extended, so a refused request costs nothing. The
    // refusal code is the same for an unknown item and for too few coins.
    answer["code"] = extensible && state_.store.debit(player->id, item->extensionCost) ? kDone : kRefused;
    if (answer["code"].asInt() == kDone) {
        // The iterator points into the local copy, so the time must be added before that copy is
        // moved into the store.
        owned->expiresAt += kExtensionSeconds;
        state_.store.setBackpack(player->id, std::move(backpack));
        sendCoins(*player);
    }
    state_.outbox.send(SocketKey::ShopExtendResult, compactJson(answer));
}

void ShopService::wear(std::string_view wid) {
    // Asks for the player directly instead of through signedIn, because this word also serves
    // others and a request not meant for the shop must stay unanswered.
    const Player* player = state_.player();
    const CatalogueItem* item = catalogueItemByWid(wid);
    // The emoticons share the word: a wid that is no item of his backpack is theirs.
    if (!player || !item || item->kind == BackpackKind::Other) return;
    // The list with the medal is used here, so that the welcome medal can be worn although it is
    // not stored.
    const std::vector<OwnedItem> backpack = backpackOf(*player);
    if (std::ranges::find(backpack, item->serial, &OwnedItem::serial) == backpack.end()) return;
    state_.store.wear(player->id, item->kind == BackpackKind::Medal ? &Player::medal : &Player::accessory,
                      item->serial);
}

void ShopService::takeOff(std::string_view slot) {
    const Player* player = signedIn();
    if (!player) return;
    // Any other slot word changes nothing, and no answer is sent in either case.
    if (slot == "accessory") state_.store.wear(player->id, &Player::accessory, "");
    if (slot == "medal") state_.store.wear(player->id, &Player::medal, "");
}

void ShopService::exchangePoints(std::string_view arguments) {
    const Player* player = signedIn();
    if (!player) return;
    const std::optional<Json::Value> request = parseJson(arguments);
    const std::string asked = request ? firstOf(*request) : std::string();
    const std::optional<std::int64_t> points = numberOf(asked);
    Json::Value answer(Json::arrayValue);
    // The bound is checked before multiplying: at 10,000 coins a point, more than
    // 922,337,203,685,477 points would overflow. Fifty points become 500,000 coins. The store is
    // asked last, once the number is known to be sound.
    const bool done = points && *points > 0 && *points <= std::numeric_limits<std::int64_t>::max() / kCoinsPerPoint &&
                      state_.store.exchangePoints(player->id, *points, *points * kCoinsPerPoint);
    answer.append(done ? kDone : kRefused);
    answer.append(done ? "" : "Tm點不足");
    state_.outbox.send(SocketKey::PurchasePointExchange, compactJson(answer));
    if (done) sendCoins(*player);
}

bool ShopService::setPoints(std::int64_t points) {
    const Player* player = state_.player();
    if (!player || points < 0) return false;
    // Must come before the status is built, as that is what carries the new points to the game.
    state_.store.setPoints(player->id, points);
    // The points reach the game only with the session status.
    state_.outbox.send(SocketKey::SessionStatus, compactJson(sessionStatusOf(*player)));
    return true;
}

}  // namespace desktop::server
