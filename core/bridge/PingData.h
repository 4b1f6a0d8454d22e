#pragma once

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// The bridge to the host's ping, which the signal bars listen to.
class PingData {
public:
    /// The newest round trip in milliseconds; 1000 when the host cannot tell.
    int getNetMS() const;

    // The host's reports, passed on to the target if there is one.
    void notifyTargetUpdateNetwork() const;
    void notifyTargetUpdateLag() const;
    void notifyTargetUpdateTimeout() const;

    /// Whoever listens now: the signal bars set themselves on entering and clear it on leaving.
    TargetNotifier* target = nullptr;
};

}  // namespace morvo
