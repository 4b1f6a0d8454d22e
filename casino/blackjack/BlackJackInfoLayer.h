#pragma once

#include <optional>

#include "core/Prelude.h"

namespace morvo {

/// The card of the three hands that pay extra, shown on the first visit of a run. It closes itself after 10 s or at
/// the first finished touch.
class BlackJackInfoLayer : public Creatable<BlackJackInfoLayer, Layer> {
public:
    static constexpr int kTouchPriority = -132;
    static constexpr float kShownSeconds = 10;

    bool init();
    void closeDialog();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    bool isClosing() const { return closing_; }

private:
    Ref<ColorLayer> dim_;
    Ref<NineSlice> card_;
    Ref<Menu> closeMenu_;
    bool inside_ = false;
    bool closing_ = false;
    Weak<Layer> touchHandler_;
    std::optional<int> trackedTouch_;
};

}  // namespace morvo
