#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// What the reward pop-up shows; every poster chooses the kind.
struct RewardLayerParam : Object {
    static Ref<RewardLayerParam> create() { return make<RewardLayerParam>(); }

    int showType = 0;
    std::string name;
    std::string value;
    std::string unit;
    std::string message;
    /// Seconds before the pop-up opens.
    float delay = 0;
};

/// Asks the running scene to open the reward pop-up, after the record's delay.
inline constexpr Notification<RewardLayerParam> ShowRewardLayerDelay{"NotifyShowRewardLayerDelay"};

}  // namespace morvo
