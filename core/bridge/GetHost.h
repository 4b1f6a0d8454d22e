#pragma once

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

class GetHost {
public:
    /// Whoever listens now: the running scene sets itself on entering and clears it on leaving.
    TargetNotifier* target = nullptr;
};

}  // namespace morvo
