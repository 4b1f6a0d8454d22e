#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/shop/ShopType.h"

namespace morvo {

/// One item of the store or of the player's backpack. A figure of -1 for a time means for ever.
class ShopParam : public Object {
public:
    static Ref<ShopParam> create() { return make<ShopParam>(); }

    ShopType getType() const { return type_; }
    void setType(ShopType type) { type_ = type; }

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    /// The id that a purchase names.
    const std::string& getWid() const { return wid_; }
    void setWid(std::string_view wid) { wid_ = wid; }

    /// Also the name of the item's picture.
    const std::string& getSerial() const { return serial_; }
    void setSerial(std::string_view serial) { serial_ = serial; }

    /// In seconds.
    int getLiveTime() const { return liveTime_; }
    void setLiveTime(int seconds) { liveTime_ = seconds; }

    /// The price, or the price of an extension.
    Money getTMoney() const { return tMoney_; }
    void setTMoney(Money price) { tMoney_ = price; }

    /// Seconds left.
    int getExpire() const { return expire_; }
    void setExpire(int seconds) { expire_ = seconds; }

    int getExtendTime() const { return extendTime_; }
    void setExtendTime(int seconds) { extendTime_ = seconds; }

    const std::string& getPromoteType() const { return promoteType_; }
    void setPromoteType(std::string_view code) { promoteType_ = code; }

    /// Still URL-encoded, as the server sends it.
    const std::string& getDiscStr() const { return discStr_; }
    void setDiscStr(std::string_view text) { discStr_ = text; }

    /// The store category code.
    const std::string& getStoreType() const { return storeType_; }
    void setStoreType(std::string_view code) { storeType_ = code; }

private:
    ShopType type_ = ShopType::Store;
    std::string name_;
    std::string wid_;
    std::string serial_;
    int liveTime_ = 0;
    Money tMoney_ = 0;
    int expire_ = 0;
    int extendTime_ = 0;
    std::string promoteType_;
    std::string discStr_;
    std::string storeType_;
};

}  // namespace morvo
