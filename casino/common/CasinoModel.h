#pragma once

#include "core/data/DataModal.h"
#include "core/data/session/OwnProfile.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/table/GameData.h"

namespace morvo {

/// How the casino's games reach the data model, which lives as long as the application.
inline DataModal& model() {
    return *GameGlobal::dataModal;
}

/// The games' messages, their queue and target, and what the slot machines were last told.
inline GameData& gameData() {
    return *model().gameData;
}

/// The own account, or null while no data model exists: the seats of the bonus table are also built on their own.
inline ProfileParam* ownProfileIfAny() {
    return GameGlobal::dataModal ? GameGlobal::dataModal->profileData->profileParam.get() : nullptr;
}

}  // namespace morvo
