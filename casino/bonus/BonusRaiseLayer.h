#pragma once

#include <array>

#include "core/Prelude.h"
#include "table/controls/ControlItems.h"
#include "table/controls/PanelTouches.h"

namespace morvo {

/// The amount chooser of the ante and the bonus bet: a slider from the minimum to the maximum, three steps of ten,
/// five and one times the minimum, the maximum button and the amount. The controller creates it closed and reads the
/// amount when the bet is placed.
class BonusRaiseLayer : public Creatable<BonusRaiseLayer, Layer> {
public:
    /// Asked before the engine's menus.
    static constexpr int kTouchPriority = -132;

    bool init();

    Money getAmount() const { return amount_; }
    Money getMinimum() const { return minimum_; }
    Money getMaximum() const { return maximum_; }
    const std::array<Money, 3>& getSteps() const { return steps_; }

    /// The range; the amount goes to the minimum.
    void setPnNumber(Money maximum, Money minimum);
    void openRaiseLayer();
    void closeRaiseLayer();
    void resetRaiseLayer();
    void refreshMoneyLabel() const;

    void raiseBtnDownP1() { step(steps_[0]); }
    void raiseBtnDownP2() { step(steps_[1]); }
    void raiseBtnDownP3() { step(steps_[2]); }
    void raiseBtnDownAllin();
    void raiseSliderValueChanged();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void step(Money size);
    void popMoneyLabel() const;

    Money amount_ = 0;
    Money minimum_ = 0;
    Money maximum_ = 0;
    std::array<Money, 3> steps_{};
    bool dragging_ = false;

    RaisePanels panels_;
    PanelTouches touches_;
};

}  // namespace morvo
