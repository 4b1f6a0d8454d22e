#pragma once

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

namespace morvo {

class LobbyInfo {
public:
    void processKeyValue(SocketKey key, std::string_view value);
};

}  // namespace morvo
