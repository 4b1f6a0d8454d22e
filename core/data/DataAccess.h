#pragma once

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/table/GameData.h"

namespace morvo {

/// How the scenes reach the data model, which lives as long as the application. Only code that may run before the
/// application has made one (a layer built on its own in a test, a seat asked before the table exists) uses the
/// `IfAny` forms, which answer null instead.
inline DataModal& model() {
    return *GameGlobal::dataModal;
}

/// The tables' messages, their queue and target, and the seats' records.
inline GameData& gameData() {
    return *model().gameData;
}

inline GameData* gameDataIfAny() {
    return GameGlobal::dataModal ? GameGlobal::dataModal->gameData.get() : nullptr;
}

/// The player's own account: his coins, name, level and the rest.
inline ProfileParam& ownProfile() {
    return *model().profileData->profileParam;
}

inline ProfileParam* ownProfileIfAny() {
    return GameGlobal::dataModal ? GameGlobal::dataModal->profileData->profileParam.get() : nullptr;
}

}  // namespace morvo
