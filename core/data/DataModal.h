#pragma once

#include <memory>

#include "core/Prelude.h"

namespace morvo {

class GetHost;
class DataProcess;
class PingData;
class ProfileData;
class FriendData;
class LobbyInfo;
class GameData;
class AchieveData;
class SettingData;
class PurchaseData;
class ShopData;
class CompeteData;
class InviteData;
class LobbyAction;
class MotionData;

/// The client's copy of the server's state: the three bridges to the host and the data classes, made in this order
/// and kept for the life of the application.
class DataModal {
public:
    DataModal();
    ~DataModal();
    DataModal(const DataModal&) = delete;
    DataModal& operator=(const DataModal&) = delete;

    const std::unique_ptr<GetHost> getHost;
    const std::unique_ptr<DataProcess> dataProcess;
    const std::unique_ptr<PingData> pingData;
    const std::unique_ptr<ProfileData> profileData;
    const std::unique_ptr<FriendData> friendData;
    const std::unique_ptr<LobbyInfo> lobbyInfo;
    const std::unique_ptr<GameData> gameData;
    const std::unique_ptr<AchieveData> achieveData;
    const std::unique_ptr<SettingData> settingData;
    const std::unique_ptr<PurchaseData> purchaseData;
    const std::unique_ptr<ShopData> shopData;
    const std::unique_ptr<CompeteData> competeData;
    const std::unique_ptr<InviteData> inviteData;
    const std::unique_ptr<LobbyAction> lobbyAction;
    const std::unique_ptr<MotionData> motionData;
};

namespace GameGlobal {

/// The one data model: null before start-up makes it and after the application is gone.
inline DataModal* dataModal = nullptr;

/// Whether the login scene may sign in by itself; only the host changes it.
inline int IsEnableAutoLogin = 1;

/// Makes the data model, once.
void initDataModal();
void destoryDataModal();

}  // namespace GameGlobal
}  // namespace morvo
