#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/TargetNotifier.h"
#include "core/data/shop/ShopMessageParam.h"
#include "core/data/shop/ShopNotifyParam.h"
#include "core/data/shop/ShopParam.h"
#include "core/data/shop/ShopPicDownloadManage.h"

namespace morvo {

/// Posted with the kind of the item list that a server reply has replaced.
inline constexpr Notification<ShopNotifyParam> ShopDataDone{"NotifyShopDataDone"};

/// Posted with the server's answer to a purchase, a gift or an extension.
inline constexpr Notification<ShopMessageParam> BuyShopDone{"NotifyBuyShopDone"};

/// The item shop's catalogue and the player's backpack, as the shop pages asked the server for them, and the shared
/// downloader of item pictures.
class ShopData : public TargetNotifier {
public:
    ShopData();
    /// The data model owns it as what it is; virtual all the same, as every class with virtual members.
    virtual ~ShopData() = default;
    ShopData(const ShopData&) = delete;
    ShopData& operator=(const ShopData&) = delete;

    void processKeyValue(SocketKey key, std::string_view value);

    /// The list of that kind; the sixth list stays empty.
    std::vector<Ref<ShopParam>>& getShopItemArrayByType(ShopType type) { return itemLists_[listIndex(type)]; }

    /// Empties every list, so that the store is asked for again.
    void resetAllValue();

    /// The item category that the shop opens on; the session status names it.
    const std::string& getShopOpenTag() const { return shopOpenTag_; }
    void setShopOpenTag(std::string_view tag) { shopOpenTag_ = tag; }

    /// A store list has arrived since the last reset.
    bool getGetShopItemDone() const { return getShopItemDone_; }

private:
    using Reader = void (ShopData::*)(const Json::Value&);

    static std::size_t listIndex(ShopType type) { return static_cast<std::size_t>(type); }
    /// The reader of a key of the shop; null for every other key, which is then not even parsed.
    static Reader readerFor(SocketKey key);

    void readStoreItems(const Json::Value& reply);
    void readExtendList(const Json::Value& reply);
    void readBackpack(const Json::Value& reply);
    void readBuyResult(const Json::Value& reply);
    void readExtendResult(const Json::Value& reply);

    std::array<std::vector<Ref<ShopParam>>, kShopListCount> itemLists_;
    std::string shopOpenTag_;
    bool getShopItemDone_ = false;
    ShopPicDownloadManage picDownloadManage_;
};

}  // namespace morvo
