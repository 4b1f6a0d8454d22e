#pragma once

#include "core/Prelude.h"

namespace morvo {

/// A pay chart over a casino game. While it shows it takes every touch: its close button hears the touches that begin
/// on it, and a touch off its panel closes it, as the back key does.
class ChartLayer : public Layer {
public:
    /// Takes the chart off the game.
    void closeDialog();
    /// Heard only where the owner switches the back key on.
    void keyBackClicked() override { closeDialog(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Which touches off the panel close the chart: one that begins there, or only one that also ends there.
    enum class OutsideClose { WhenBegunOutside, WhenBegunAndEndedOutside };

    /// Called once the chart is built: puts its close button in `parent` at `closeAt`, and takes the touches, where
    /// `panel` is what counts as on the chart.
    void takeTouches(Node& panel, Node& parent, Point closeAt, int zOrder,
                     OutsideClose outsideClose = OutsideClose::WhenBegunAndEndedOutside);

private:
    Ref<Node> panel_;
    Ref<Menu> closeMenu_;
    bool inside_ = false;
    bool tracking_ = false;
    OutsideClose outsideClose_ = OutsideClose::WhenBegunAndEndedOutside;
};

}  // namespace morvo
