#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/shop/ShopType.h"
#include "core/widgets/ModalDialog.h"
#include "lobby/shop/ShopNotifications.h"
#include "lobby/shop/ShopOpenType.h"
#include "lobby/shop/ShopScrollLayer.h"

namespace morvo {

class ShopParam;

/// The item shop: a dialog over whatever runs, with the store by category, the extensions of the player's items and
/// his backpack of items, medals and other belongings. A store item opens the buy dialog; an item or a medal of the
/// backpack is worn or taken off with a tap.
class ShopLayer : public Creatable<ShopLayer, ModalDialog> {
public:
    static constexpr int kTabCount = 5;
    static constexpr int kCategoryCount = 6;
    /// The category button tags, in the order of `kCategoryCodes`.
    static constexpr int kFirstCategoryTag = 1976;
    static constexpr std::array<std::string_view, kCategoryCount> kCategoryCodes{"A", "N", "M", "C", "B", "U"};
    /// Where the lobby and the bonus table put it.
    static constexpr int kZOrder = 100;

    /// `account` is the player the shop serves (another player's at the table); `filter` is a category code, or
    /// `ShopItemFilter::None` for the server's default.
    bool init(ShopOpenType openType, std::string_view account, std::string_view filter);
    ~ShopLayer() override;

    void tapMenuClick(ShopType tab);
    void itemTagClick(ControlButton& button);
    void notifyShopBuy(ShopParam* item);
    void notifyShopBuyClose();

    ShopOpenType getShopOpenType() const { return openType_; }
    const std::string& getAccount() const { return account_; }
    MenuItem* getTab(ShopType tab) const;
    /// The list of a tab, or null before its first visit.
    ShopScrollLayer* getScrollLayer(ShopType tab) const;
    ControlButton* getCategoryButton(int index) const;
    Node* getCategoryLayer() const { return categoryLayer_; }
    Node* getBadge() const { return badge_; }

    /// The first category that the shop shows for a requested code and the server's default.
    static int categoryIndexFor(std::string_view filter, std::string_view serverDefault);

private:
    void buildFrame();
    void buildTabs();
    void buildCategories();

    ShopOpenType openType_ = ShopOpenType::Lobby;
    std::string account_;
    std::array<Ref<MenuItem>, kTabCount> tabs_;
    Ref<Node> categoryLayer_;
    std::vector<Ref<ControlButton>> categoryButtons_;
    Ref<Node> badge_;
    std::array<Ref<ShopScrollLayer>, kTabCount> scrollLayers_;
    SpriteSheet sheet_{"lobby/shop.plist"};
};

}  // namespace morvo
