#pragma once

#include "casino/common/ChartLayer.h"
#include "core/Prelude.h"

namespace morvo {

/// The pay table of the bonus side bet: the seven hole-card hands with their odds, on a panel that closes by its
/// button, by a touch that begins outside it or by the back key.
class BonusRateLayer : public Creatable<BonusRateLayer, ChartLayer> {
public:
    bool init();

    Node* getPanel() const { return panel_; }

private:
    void buildRows();

    Ref<Node> panel_;
};

}  // namespace morvo
