#pragma once

#include "core/Prelude.h"

namespace morvo {

/// A pay chart over a casino game. While it shows it takes every touch: its close button hears the touches that begin
/// on it, and a tap that begins and ends off its panel closes it, as the back key does.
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
    /// Called once the chart is built: puts its close button in `parent` at `closeAt`, and takes the touches, where
    /// `panel` is what counts as on the chart.
    void takeTouches(Node& panel, Node& parent, Point closeAt, int zOrder);

private:
    Ref<Node> panel_;
    Ref<Menu> closeMenu_;
    bool inside_ = false;
    bool tracking_ = false;
};

}  // namespace morvo
