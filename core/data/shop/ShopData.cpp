#include "core/data/shop/ShopData.h"

#include <optional>

#include "core/toolbox/CodeUtility.h"
#include "core/toolbox/FileTools.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// The "backpack" text of a backpack reply's first item, which names the part of the backpack that the reply holds.
constexpr std::string_view kMedalsPart = "h";
constexpr std::string_view kOthersPart = "l";

/// The code of a successful extension.
constexpr int kExtended = 1;

std::string text(const Json::Value& item, std::string_view key) {
    return getStringValueByJsonValue(jsonMember(item, key));
}

std::string decodedText(const Json::Value& item, std::string_view key) {
    return getURLDecodedString(text(item, key));
}

int integer(const Json::Value& item, std::string_view key) {
    return getIntValueByJsonValue(jsonMember(item, key));
}

Money money(const Json::Value& item, std::string_view key) {
    return getLongIntValueByJsonValue(jsonMember(item, key));
}

/// What every list reads of an item.
Ref<ShopParam> readItem(const Json::Value& item, ShopType type) {
    Ref<ShopParam> param = ShopParam::create();
    param->setType(type);
    param->setName(decodedText(item, "name"));
    param->setWid(text(item, "wid"));
    param->setSerial(text(item, "serial"));
    return param;
}

ShopType backpackPart(const Json::Value& firstItem) {
    const std::string part = text(firstItem, "backpack");
    if (part == kMedalsPart) return ShopType::Medals;
    if (part == kOthersPart) return ShopType::Others;
    return ShopType::Items;
}

/// The items of a list, or nothing when the value is no array.
const Json::Value& elementsOf(const Json::Value& list) {
    static const Json::Value kNone(Json::arrayValue);
    return list.isArray() ? list : kNone;
}

}  // namespace

ShopData::ShopData() {
    const std::string shop = files().getWritablePath() + "shop";
    createDirectory(shop.c_str());
    createDirectory(fmt::format("{}/{}", shop, s_szResourceFolder).c_str());
}

void ShopData::processKeyValue(SocketKey key, std::string_view value) {
    const Reader reader = readerFor(key);
    if (!reader) return;
    if (const std::optional<Json::Value> reply = parseJson(value)) (this->*reader)(*reply);
}

ShopData::Reader ShopData::readerFor(SocketKey key) {
    switch (key) {
    case SocketKey::ShopStoreItems: return &ShopData::readStoreItems;
    case SocketKey::ShopExtendList: return &ShopData::readExtendList;
    case SocketKey::ShopBackpack: return &ShopData::readBackpack;
    case SocketKey::ShopBuyResult: return &ShopData::readBuyResult;
    case SocketKey::ShopExtendResult: return &ShopData::readExtendResult;
    default: return nullptr;
    }
}

void ShopData::resetAllValue() {
    for (auto& list : itemLists_) list.clear();
    getShopItemDone_ = false;
}

void ShopData::readStoreItems(const Json::Value& reply) {
    auto& store = getShopItemArrayByType(ShopType::Store);
    store.clear();
    for (const Json::Value& item : elementsOf(jsonMember(reply, "list"))) {
        if (item.isNull()) continue;
        Ref<ShopParam> param = readItem(item, ShopType::Store);
        param->setLiveTime(integer(item, "livetime"));
        param->setTMoney(money(item, "tmoney"));
        param->setPromoteType(text(item, "promote"));
        param->setDiscStr(text(item, "description"));
        param->setStoreType(text(item, "store"));
        store.push_back(std::move(param));
    }
    getShopItemDone_ = true;
    post(ShopDataDone, ShopNotifyParam::create(ShopType::Store));
}

void ShopData::readExtendList(const Json::Value& reply) {
    auto& extendable = getShopItemArrayByType(ShopType::Extend);
    extendable.clear();
    for (const Json::Value& item : elementsOf(reply)) {
        if (item.isNull()) continue;
        Ref<ShopParam> param = readItem(item, ShopType::Extend);
        param->setExpire(integer(item, "expire"));
        param->setLiveTime(integer(item, "extend_livetime"));
        param->setTMoney(money(item, "extend_livetime_cost"));
        param->setDiscStr(text(item, "description"));
        extendable.push_back(std::move(param));
    }
    post(ShopDataDone, ShopNotifyParam::create(ShopType::Extend));
}

void ShopData::readBackpack(const Json::Value& reply) {
    // The first item names the part of the backpack for the whole reply, and that part is replaced; a reply without
    // items changes no part. A null in front is skipped, so that the items behind it neither pile up in a list that
    // was never emptied nor land in the wrong part.
    std::optional<ShopType> part;
    for (const Json::Value& item : elementsOf(reply)) {
        if (item.isNull()) continue;
        if (!part) {
            part = backpackPart(item);
            getShopItemArrayByType(*part).clear();
        }
        Ref<ShopParam> param = readItem(item, *part);
        param->setExpire(integer(item, "expire"));
        param->setTMoney(money(item, "extend_livetime_cost"));
        getShopItemArrayByType(*part).push_back(std::move(param));
    }
    post(ShopDataDone, ShopNotifyParam::create(part.value_or(ShopType::Items)));
}

void ShopData::readBuyResult(const Json::Value& reply) {
    Ref<ShopMessageParam> answer = ShopMessageParam::create();
    answer->setCode(getIntValueByJsonValue(jsonElement(reply, 0)));
    answer->setMessage(getURLDecodedString(getStringValueByJsonValue(jsonElement(reply, 1))));
    post(BuyShopDone, answer);
}

void ShopData::readExtendResult(const Json::Value& reply) {
    Ref<ShopMessageParam> answer = ShopMessageParam::create();
    answer->setCode(integer(reply, "code"));
    answer->setMessage(localized(answer->getCode() == kExtended ? "延效成功" : "延效失敗", Table::Game));
    post(BuyShopDone, answer);
}

}  // namespace morvo
