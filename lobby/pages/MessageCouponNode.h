#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The lobby's coupon bubble: the hours, minutes and seconds that the own coupon has left, or the server's own message
/// over them. A coupon that runs out takes the bubble away and marks the profile as having none.
class MessageCouponNode : public Creatable<MessageCouponNode, Node> {
public:
    /// Pops the bubble in from scale 0.
    void show();
    void close();

    Label* getHoursLabel() const { return timeLabels_[0]; }
    Label* getMinutesLabel() const { return timeLabels_[1]; }
    Label* getSecondsLabel() const { return timeLabels_[2]; }

    bool init();

private:
    void scheduleUpdateTimeLabel();

    SpriteSheet sheet_{"lobby/lobby.plist"};
    std::array<Ref<Label>, 3> timeLabels_;
    bool expired_ = false;
};

}  // namespace morvo
