#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/shop/PointToMoneyLayer.h"

namespace morvo {

/// The top-up page: the host's purchase web view under a title, a bar of the player's coins and points and two tabs,
/// the purchase home and the exchange of points for coins. The engine rests while the web view covers it.
class PurchaseLayer : public ColorLayer, public LayerPushProtocol {
public:
    enum class Tab : std::uint8_t { Exchange = 0, Home = 1 };

    /// `address` is the page the web view opens; empty for its home page.
    static Ref<PurchaseLayer> createWithURL(std::string_view address);

    /// The next page opened for an account sends the web view home again; the lobby calls it as it leaves.
    static void resetOldAccountName();

    void popLayer();
    void tapMenuClick(Tab tab);
    void refreshMoney(bool animated);
    void refreshTapMenu();
    void notifyRefreshStatus();
    void notifyPurchaseSuccess();

    void viewDidAppear() override;
    void viewWillDisappear() override;
    void keyBackClicked() override { popLayer(); }

    Tab getCurrentTab() const { return currentTab_; }
    bool getAppeared() const { return appeared_; }
    const std::string& getAddress() const { return address_; }
    MenuItem* getHomeTab() const { return homeTab_; }
    MenuItem* getExchangeTab() const { return exchangeTab_; }
    BvNumberLabel* getMoneyLabel() const { return moneyLabel_; }
    BvNumberLabel* getPointLabel() const { return pointLabel_; }
    Sprite* getPointIcon() const { return pointIcon_; }
    /// Null before the exchange tab's first tap.
    PointToMoneyLayer* getExchangePanel() const { return exchangePanel_; }

    bool init(std::string_view address);
    ~PurchaseLayer() override;

private:
    void buildBar();
    void buildTabs();
    void openWebView();
    void coverWithWebView();
    void uncoverWebView();
    bool exchangeShowing() const;

    static inline std::string sOldAccountName;

    std::string address_;
    bool appeared_ = false;
    Tab currentTab_ = Tab::Home;
    Ref<BvNumberLabel> moneyLabel_;
    Ref<Sprite> chipIcon_;
    Ref<BvNumberLabel> pointLabel_;
    Ref<Sprite> pointIcon_;
    Ref<MenuItem> exchangeTab_;
    Ref<MenuItem> homeTab_;
    Ref<Sprite> exchangeDivider_;
    Ref<Sprite> homeDivider_;
    Ref<PointToMoneyLayer> exchangePanel_;
};

}  // namespace morvo
