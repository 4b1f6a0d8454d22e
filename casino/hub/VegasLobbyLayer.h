#pragma once

#include <array>
#include <optional>

#include "casino/common/PagePictures.h"
#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

class BvNumberLabel;
class LedLayer;

/// The casino hub, a page of the lobby's stack: the four games (the bonus table, both slot machines and blackjack),
/// the slot jackpot, the player's coins and free slot tickets, the casino's guide and the top-up page.
class VegasLobbyLayer : public Creatable<VegasLobbyLayer, Layer>, public LayerPushProtocol {
public:
    /// Asked after the menus and buttons of the pages, so that nothing under the hub hears a touch.
    static constexpr int kTouchPriority = 3;
    static constexpr Money kBonusTableCoins = 30'000;
    static constexpr float kTicketMarkScale = 0.54f;

    enum class Game { Bonus, SlotA, SlotB, BlackJack };

    VegasLobbyLayer();
    bool init();

    /// The game icons and the rules button.
    void selectMachineClick(MenuItem& sender);
    void buyChipsClick();
    void popLayer();
    void keyBackClicked() override { popLayer(); }

    void viewDidAppear() override;
    void refreshFreeStatus();
    /// The rays and sparks that draw the eye to blackjack, the casino's newest game.
    void show_PromoteLight();
    void createPromoteLight2();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    MenuItem* getIcon(Game game) const;
    MenuItem* getRulesButton() const { return rulesButton_; }
    MenuItem* getBackButton() const { return backButton_; }
    ControlButton* getBuyChipsButton() const { return buyChipsButton_; }
    BvNumberLabel* getMoneyLabel() const { return moneyLabel_; }
    LedLayer* getJackpot() const { return jackpot_; }
    Node* getTicketRow() const { return ticketRow_; }
    Label* getTicketText() const { return ticketText_; }
    Sprite* getFreeMark() const { return freeMark_; }
    Node* getPromoteLight() const { return promoteLight_; }

private:
    PagePictures pictures_;

    void buildDecor(Point centre);
    void buildJackpot(Point centre);
    void buildIcons(Point centre);
    void buildButtons(Size visible, Point centre);
    void buildBottomBar(Size visible);
    void buildTicketRow(Point centre);
    /// Twelve rays around blackjack's icon, turned from a first angle, that breathe between two sizes; the first ring
    /// stands on the glow.
    struct RayRing {
        int firstAngle = 0;
        float start = 1;
        float high = 1;
        float low = 1;
        bool glow = false;
    };
    void addRays(const RayRing& ring, int z);
    void joinBonusTable();

    BackKeyClaim backKey_{*this};

    Ref<Menu> menu_;
    std::array<Ref<MenuItem>, 4> icons_;
    Ref<MenuItem> rulesButton_;
    Ref<MenuItem> backButton_;
    Ref<ControlButton> buyChipsButton_;
    Ref<BvNumberLabel> moneyLabel_;
    Ref<LedLayer> jackpot_;
    Ref<Layer> ticketRow_;
    Ref<Label> ticketText_;
    Ref<Sprite> freeMark_;
    Ref<Layer> promoteLight_;

    /// The one touch followed, and the menu or button that took it.
    std::optional<int> trackedTouch_;
    Weak<Layer> touchHandler_;
};

}  // namespace morvo
