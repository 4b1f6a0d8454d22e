/*
 * These helpers read the own profile and the disk for the lobby's data classes, and answer false
 * or empty text when the data model or the profile is absent.
 */
#include "core/data/lobby/LobbyInfoReading.h"

#include <filesystem>

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"

namespace morvo::lobby {

bool isBlackAccount() {
    if (!GameGlobal::dataModal) return false;
    const ProfileParam* profile = GameGlobal::dataModal->profileData->profileParam;
    return profile && profile->getIsBlackAccount();
}

std::string ownAccount() {
    if (!GameGlobal::dataModal) return {};
    const ProfileParam* profile = GameGlobal::dataModal->profileData->profileParam;
    return profile ? std::string(profile->getAccount()) : std::string();
}

bool fileExists(std::string_view path) {
    // The error code overload reports a failed lookup as false instead of throwing, and a folder
    // does not count as a file.
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

}  // namespace morvo::lobby
