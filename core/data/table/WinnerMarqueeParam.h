#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// One message of the winners' ticker.
struct WinnerMarqueeParam : Object {
    static Ref<WinnerMarqueeParam> create() { return make<WinnerMarqueeParam>(); }

    Color color = kWhite;
    std::string text;
};

}  // namespace morvo
