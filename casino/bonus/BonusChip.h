#pragma once

#include "core/Prelude.h"
#include "core/widgets/BvNumberLabel.h"

namespace morvo {

/// One chip of the bonus table with its amount written under it.
class BonusChip : public Creatable<BonusChip, Sprite> {
public:
    bool init();

    void setChipValue(Money value);
    Money getChipValue() const { return value_; }
    /// The bonus bet's own face.
    void changeToBonus();

    Sprite* getFace() const { return face_; }
    BvNumberLabel* getLabel() const { return label_; }

private:
    Ref<Sprite> face_;
    Ref<BvNumberLabel> label_;
    Money value_ = 0;
};

}  // namespace morvo
