/*
 * Carries each call from the host to the part of the game that handles it, keeping almost no state
 * here. Server messages go through the data model to one of its data classes, and connection,
 * login and ping events go through it to their own members. Download results, notifications and
 * scene commands do not need the model and go straight to their handlers. Whatever needs the model
 * fetches it through one null-checked accessor, so an early or late call is dropped.
 */
#include "core/bridge/Entries.h"

#include "core/app/SceneTag.h"
#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/EntryModel.h"
#include "core/bridge/GetHost.h"
#include "core/bridge/HostDownloads.h"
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

namespace morvo::entries {
namespace {

// Picks the call at compile time by what the receiver's method accepts. A receiver that takes a
// string view gets the value as it came; the others get a C text, since a view need not end in a
// NUL.
template <class Data>
void deliver(Data& data, SocketKey key, std::string_view value) {
    // The value stays a NUL-terminated copy for receivers that read it as a C text.
    if constexpr (requires { data.processKeyValue(key, value); }) {
        data.processKeyValue(key, value);
    } else {
        // The copy dies when this function returns, so a receiver must copy whatever it wants to
        // keep.
        const std::string text(value);
        data.processKeyValue(key, text.c_str());
    }
}

// Both ends belong to the range.
bool within(int key, int first, int last) {
    return key >= first && key <= last;
}

}  // namespace

DataModal* dataModel() {
    static bool reported = false;
    // The flag is exchanged only when the model is null, so the warning is logged at the first
    // such call and later ones stay silent.
    if (!GameGlobal::dataModal && !std::exchange(reported, true)) {
        logWarning("the host called the game while it has no data model");
    }
    return GameGlobal::dataModal;
}

// Keys outside the ranges, such as 33 or 199, fall through to `DesktopData`. No key leads to
// `FriendData`; it is reached only when the caller of `processKeyValue` names that entry itself.
MessageEntry entryForKey(SocketKey socketKey) {
    const int key = static_cast<int>(socketKey);
    if (within(key, 2, 15) || within(key, 21, 27) || within(key, 68, 70)) return MessageEntry::ProfileData;
    if (within(key, 28, 32) || within(key, 34, 42) || key == 45) return MessageEntry::LobbyInfo;
    if (within(key, 43, 44)) return MessageEntry::LobbyAction;
    if (within(key, 46, 47)) return MessageEntry::InviteData;
    if (within(key, 48, 52)) return MessageEntry::SettingData;
    if (within(key, 53, 57)) return MessageEntry::PurchaseData;
    // Key 119 also lies inside the wide 75 to 198 range below, so this test has to come first;
    // otherwise the key would go to `GameData`.
    if (within(key, 58, 60) || key == 119) return MessageEntry::AchieveData;
    if (within(key, 61, 62) || within(key, 65, 67)) return MessageEntry::ShopData;
    if (within(key, 71, 74)) return MessageEntry::CompeteData;
    // Holes in the wide range: 114 gives `GameData`, while 115 gives `DesktopData`.
    const bool decodedByNobody = key == 81 || key == 115 || key == 116 || key == 134;
    if ((within(key, 63, 64) || within(key, 75, 198)) && !decodedByNobody) return MessageEntry::GameData;
    return MessageEntry::DesktopData;
}

// The entry is taken as given and not compared with `entryForKey`, so the caller must pair key and
// entry correctly.
void processKeyValue(MessageEntry entry, int key, std::string_view value) {
    DataModal* data = dataModel();
    if (!data) return;
    const auto socketKey = static_cast<SocketKey>(key);
    // With no default case, a compiler that warns about unhandled enumerators can point out a new
    // entry that lacks its line here.
    switch (entry) {
    case MessageEntry::GameData: deliver(*data->gameData, socketKey, value); return;
    case MessageEntry::AchieveData: deliver(*data->achieveData, socketKey, value); return;
    case MessageEntry::InviteData: deliver(*data->inviteData, socketKey, value); return;
    case MessageEntry::LobbyAction: deliver(*data->lobbyAction, socketKey, value); return;
    case MessageEntry::LobbyInfo: deliver(*data->lobbyInfo, socketKey, value); return;
    case MessageEntry::FriendData: deliver(*data->friendData, socketKey, value); return;
    case MessageEntry::ProfileData: deliver(*data->profileData, socketKey, value); return;
    case MessageEntry::ShopData: deliver(*data->shopData, socketKey, value); return;
    case MessageEntry::SettingData: deliver(*data->settingData, socketKey, value); return;
    case MessageEntry::PurchaseData: deliver(*data->purchaseData, socketKey, value); return;
    case MessageEntry::CompeteData: deliver(*data->competeData, socketKey, value); return;
    case MessageEntry::DesktopData: return;
    }
}

void notifyTargetSocketResult(const char* text) {
    if (DataModal* data = dataModel()) data->dataProcess->notifyTargetSocketResult(text);
}

void notifyTargetLoginResult(const char* text) {
    if (DataModal* data = dataModel()) data->getHost->notifyTargetLoginResult(text);
}

std::string getChangeUrl(std::string_view url) {
    return seams::getChangeURL(url);
}

void notifyTargetUpdateNetwork() {
    if (DataModal* data = dataModel()) data->pingData->notifyTargetUpdateNetwork();
}

void notifyTargetUpdateLag() {
    if (DataModal* data = dataModel()) data->pingData->notifyTargetUpdateLag();
}

void notifyTargetUpdateTimeout() {
    if (DataModal* data = dataModel()) data->pingData->notifyTargetUpdateTimeout();
}

void readFileDone(std::span<const std::uint8_t> data, std::int64_t length, std::int64_t target, std::int64_t owner) {
    // The host's length never reaches past its array.
    const auto size = static_cast<std::size_t>(std::clamp<std::int64_t>(length, 0, std::ssize(data)));
    // An empty result is passed on too, so the download's end is reported even when nothing
    // arrived.
    downloads::finishRead(target, owner, data.first(size));
}

void writeFileDone(int ok, std::int64_t target, std::int64_t owner) {
    downloads::finishWrite(target, owner, ok != 0);
}

void postNotificationMessage(std::string_view name) {
    postNamed(name);
}

void postNotificationMessageWithValue(std::string_view name, const char* value) {
    // Null is tested before the first character is read. An empty text counts as no value, so
    // nothing is posted for it either.
    if (value && *value) postNamed(name, Text::create(value));
}

void datePickerChange(std::string_view date) {
    post(DateChange, date);
}

void countryChange(std::string_view country) {
    post(CountryChange, country);
}

void getVerifySMS(std::string_view code) {
    post(SMSDone, code);
}

void goQuickPlay() {
    post(PurchaseGoQuickPlay);
}

// Writes the global flag directly, so it takes effect even without a data model.
void setIsEnableAutoLogin(int on) {
    GameGlobal::IsEnableAutoLogin = on;
}

void setNeedRefreshLobby(int) {}

void exitGame() {
    director().end();
}

void switchToLobbyScene() {
    // With no running scene the tag is `None`, so the request is ignored then as well.
    if (runningSceneTag() == SceneTag::Login) seams::forceSwitchToLobbyScene();
}

}  // namespace morvo::entries
