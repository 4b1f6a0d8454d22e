#pragma once

#include <string>

#include "core/data/SocketKey.h"

namespace morvo {

/// One table message waiting for the pump of the screen that plays it: the value exactly as it arrived, so that the
/// pump's handler reads it again.
struct KeyValueParam {
    SocketKey key{};
    std::string value;
};

}  // namespace morvo
