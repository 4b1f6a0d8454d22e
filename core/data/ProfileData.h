#pragma once

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

namespace morvo {

/// The session status has been read: money, level and names are current.
inline constexpr Notification<> SessionStatusDone{"SessionStatusDone"};

class ProfileData {
public:
    void processKeyValue(SocketKey key, std::string_view value);
};

}  // namespace morvo
