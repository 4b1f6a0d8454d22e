#pragma once

#include "core/data/DataModal.h"
#include "core/data/session/OwnProfile.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/table/GameData.h"

namespace morvo {

/// How the table reaches the data model, which lives as long as the application.
inline DataModal& model() {
    return *GameGlobal::dataModal;
}

/// The table's messages, their queue and the seats' records.
inline GameData& gameData() {
    return *model().gameData;
}

/// The same, or null while no data model exists: the seat layer and the control bar are also built and asked on
/// their own, before the application has made one.
inline GameData* gameDataIfAny() {
    return GameGlobal::dataModal ? GameGlobal::dataModal->gameData.get() : nullptr;
}

/// The own account, or null while no data model exists.
inline ProfileParam* ownProfileIfAny() {
    return GameGlobal::dataModal ? GameGlobal::dataModal->profileData->profileParam.get() : nullptr;
}

}  // namespace morvo
