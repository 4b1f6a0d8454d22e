#pragma once

#include <array>

#include "core/Prelude.h"
#include "table/controls/ControlItems.h"
#include "table/controls/PanelTouches.h"
#include "table/controls/RaiseRules.h"

namespace morvo {

/// The panel in which the player picks a raise on the own turn: a slider from the minimum raise to the stack, three
/// step buttons sized by the stack, all-in, and OK on the place of the bar's right-most button. It also keeps the
/// figures of the turn and, from them, picks the bar's turn state and the amount to call, again at every change of the
/// own stack until the turn is over. The control bar owns it and creates it hidden.
class RaiseLayer : public Creatable<RaiseLayer, Layer> {
public:
    /// Asked before the engine's menus.
    static constexpr int kTouchPriority = -132;

    bool init();

    bool getIsListenMoneyChange() const { return isListenMoneyChange_; }
    void setIsListenMoneyChange(bool listen) { isListenMoneyChange_ = listen; }
    Money getMyMoney() const { return myMoney_; }
    void setMyMoney(Money money) { myMoney_ = money; }
    Money getMinRaise() const { return minRaise_; }
    void setMinRaise(Money money) { minRaise_ = money; }
    Money getFollowMoney() const { return followMoney_; }
    void setFollowMoney(Money money) { followMoney_ = money; }
    Money getTableMoney() const { return tableMoney_; }
    void setTableMoney(Money money) { tableMoney_ = money; }

    /// The raise total being chosen.
    Money getAmount() const { return amount_; }
    const RaiseSteps& getSteps() const { return steps_; }

    /// While listening: a text replaces the stack; then the bar gets its turn state and amount to call.
    void notifyMoneyChange(const Text* money);
    void notifyUnListenMoneyChange();

    void openRaiseLayer();
    /// The slider back to the bottom, the amount to the minimum raise.
    void resetRaiseLayer();
    /// Sizes the step buttons for a stack and writes their labels.
    void setPnNumber(Money money);
    /// Hides the panel and lets the bar's raise toggle up.
    void closeRaiseLayer();

    void raiseBtnDownP1();
    void raiseBtnDownP2();
    void raiseBtnDownP3();
    void raiseBtnDownAllin();
    void raiseSliderValueChanged();
    /// The chips still to be added: the amount less the own bet in front.
    void refreshMoneyLabel() const;
    /// Sends "raise %lld", or "allin" for the whole stack, and closes.
    void raiseOkTouched();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void buildOkButton();
    void step(Money size);
    void popMoneyLabel(bool grew) const;

    bool isListenMoneyChange_ = false;
    Money myMoney_ = 0;
    Money minRaise_ = 0;
    Money followMoney_ = 0;
    Money tableMoney_ = 0;
    Money amount_ = 0;
    RaiseSteps steps_;
    bool sliderRounding_ = false;

    RaisePanels panels_;
    Ref<MenuItem> okButton_;

    PanelTouches touches_;
    bool inSliderPanel_ = false;
    bool inStepPanel_ = false;
    bool onOk_ = false;
};

}  // namespace morvo
