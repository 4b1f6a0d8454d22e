#include "core/data/DataModal.h"

#include <filesystem>

#include "core/bridge/DataProcess.h"
#include "core/bridge/GetHost.h"
#include "core/bridge/PingData.h"
#include "core/data/AchieveData.h"
#include "core/data/CompeteData.h"
#include "core/data/FriendData.h"
#include "core/data/GameData.h"
#include "core/data/InviteData.h"
#include "core/data/LobbyAction.h"
#include "core/data/LobbyInfo.h"
#include "core/data/MotionData.h"
#include "core/data/ProfileData.h"
#include "core/data/PurchaseData.h"
#include "core/data/SettingData.h"
#include "core/data/ShopData.h"

namespace morvo {
namespace {

/// The data classes keep their picture caches below the writable folder, so it must exist before the first of them.
bool makeWritableFolder() {
    std::error_code ignored;
    std::filesystem::create_directories(files().getWritablePath(), ignored);
    return true;
}

std::unique_ptr<DataModal>& theDataModal() {
    static std::unique_ptr<DataModal> model;
    return model;
}

}  // namespace

DataModal::DataModal()
    : getHost((makeWritableFolder(), std::make_unique<GetHost>())),
      dataProcess(std::make_unique<DataProcess>()),
      pingData(std::make_unique<PingData>()),
      profileData(std::make_unique<ProfileData>()),
      friendData(std::make_unique<FriendData>()),
      lobbyInfo(std::make_unique<LobbyInfo>()),
      gameData(std::make_unique<GameData>()),
      achieveData(std::make_unique<AchieveData>()),
      settingData(std::make_unique<SettingData>()),
      purchaseData(std::make_unique<PurchaseData>()),
      shopData(std::make_unique<ShopData>()),
      competeData(std::make_unique<CompeteData>()),
      inviteData(std::make_unique<InviteData>()),
      lobbyAction(std::make_unique<LobbyAction>()),
      motionData(std::make_unique<MotionData>()) {}

DataModal::~DataModal() = default;

void GameGlobal::initDataModal() {
    if (dataModal) return;
    theDataModal() = std::make_unique<DataModal>();
    dataModal = theDataModal().get();
}

void GameGlobal::destoryDataModal() {
    // The pointer reads as null while the data classes go, so that none of them reaches a half-destroyed sibling.
    dataModal = nullptr;
    theDataModal().reset();
}

}  // namespace morvo
