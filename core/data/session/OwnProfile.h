#pragma once

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"

namespace morvo {

/// The player's own account: his coins, name, level and the rest. The data model holds it for as long as the
/// application runs; only code that may run without one checks `GameGlobal::dataModal` first.
inline ProfileParam& ownProfile() {
    return *GameGlobal::dataModal->profileData->profileParam;
}

}  // namespace morvo
