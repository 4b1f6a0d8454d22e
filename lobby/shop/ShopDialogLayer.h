#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/shop/ShopParam.h"
#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/ModalDialog.h"
#include "lobby/shop/ShopNotifications.h"
#include "lobby/shop/ShopOpenType.h"

namespace morvo {

/// What the buy dialog needs: the item, where the shop was opened and whom a single purchase goes to.
class ShopDialogParam : public Object {
public:
    static Ref<ShopDialogParam> create() { return make<ShopDialogParam>(); }

    ShopParam* getShopParam() const { return shopParam_; }
    void setShopParam(ShopParam* item) { shopParam_ = item; }

    /// The account that a single purchase at the table is mailed to.
    const std::string& getSendID() const { return sendID_; }
    void setSendID(std::string_view account) { sendID_ = account; }

    ShopOpenType getShopOpenType() const { return openType_; }
    void setShopOpenType(ShopOpenType type) { openType_ = type; }

private:
    Ref<ShopParam> shopParam_;
    std::string sendID_;
    ShopOpenType openType_ = ShopOpenType::Lobby;
};

/// The line that buys `wid` for the recipients, one account or several joined by commas.
std::string buyAndMailCommand(std::string_view wid, std::string_view recipients);

/// The buy dialog over the shop: the player's coins, the item's large card and its buttons. At a poker table the item
/// can go to the player the shop serves or to everybody seated; an extension lengthens an item's life.
class ShopDialogLayer : public Creatable<ShopDialogLayer, ModalDialog> {
public:
    /// Where the shop puts it.
    static constexpr int kZOrder = 100;

    /// False without an item.
    bool init(Ref<ShopDialogParam> param);

    /// The left button buys for the whole table in the table modes; otherwise each button buys the single item.
    void sendButtonClick(MenuItem& button);
    void refreshButtonTitle();
    void notifyRefreshStatus();
    void notifyUpdateShopPeople();

    ShopDialogParam* getParam() const { return param_; }
    BvNumberLabel* getMoneyLabel() const { return moneyLabel_; }
    MenuButton* getLeftButton() const { return leftButton_; }
    MenuButton* getRightButton() const { return rightButton_; }

private:
    bool inTableMode() const;
    /// Sends the purchase for the recipients when the coins cover the total; false when they fall short.
    bool buyFor(std::string_view recipients, Money total);
    void reportShortage(Money price);

    Ref<ShopDialogParam> param_;
    Ref<BvNumberLabel> moneyLabel_;
    Ref<MenuButton> leftButton_;
    Ref<MenuButton> rightButton_;
};

}  // namespace morvo
