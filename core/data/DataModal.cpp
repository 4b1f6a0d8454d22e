#include "core/data/DataModal.h"

#include <filesystem>

#include "core/bridge/DataProcess.h"
#include "core/bridge/GetHost.h"
#include "core/bridge/PingData.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/lobby/AchieveData.h"
#include "core/data/lobby/InviteData.h"
#include "core/data/lobby/LobbyAction.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/FriendData.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/data/shop/ShopData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/MotionData.h"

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
