#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The pay table of the bonus side bet: the seven hole-card hands with their odds, on a panel that closes by its
/// button, by a tap outside it or by the back key.
class BonusRateLayer : public Creatable<BonusRateLayer, Layer> {
public:
    bool init();

    void closeDialog();
    /// Heard only where the owner switches the back key on.
    void keyBackClicked() override { closeDialog(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    Node* getPanel() const { return panel_; }

private:
    void buildRows();

    Ref<Node> panel_;
    Ref<Node> background_;
    Ref<Menu> closeMenu_;
    bool inside_ = false;
    bool tracking_ = false;
};

}  // namespace morvo
