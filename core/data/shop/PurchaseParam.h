#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <json/value.h>

#include "core/Prelude.h"

namespace morvo {

/// One plan of coins for real money, as the purchase page offers it.
class PurchaseParam : public Object {
public:
    static Ref<PurchaseParam> create() { return make<PurchaseParam>(); }

    /// A plan as the server lists it: an array read by place; a missing place keeps its start value.
    static Ref<PurchaseParam> fromJson(const Json::Value& plan);

    /// Which of the plan pictures to show.
    std::uint8_t getImageNumber() const { return imageNumber_; }
    void setImageNumber(std::uint8_t number) { imageNumber_ = number; }

    const std::string& getInfoString() const { return infoString_; }
    void setInfoString(std::string_view text) { infoString_ = text; }

    const std::string& getPriceString() const { return priceString_; }
    void setPriceString(std::string_view text) { priceString_ = text; }

    /// The store's product id.
    const std::string& getProductID() const { return productID_; }
    void setProductID(std::string_view id) { productID_ = id; }

    const std::string& getDescript() const { return descript_; }
    void setDescript(std::string_view text) { descript_ = text; }

    const std::string& getPrice1() const { return price1_; }
    void setPrice1(std::string_view text) { price1_ = text; }

    const std::string& getPrice2() const { return price2_; }
    void setPrice2(std::string_view text) { price2_ = text; }

    bool getIsHot() const { return isHot_; }
    void setIsHot(bool hot) { isHot_ = hot; }

private:
    std::uint8_t imageNumber_ = 0;
    std::string infoString_;
    std::string priceString_;
    std::string productID_;
    std::string descript_;
    std::string price1_;
    std::string price2_;
    bool isHot_ = false;
};

}  // namespace morvo
