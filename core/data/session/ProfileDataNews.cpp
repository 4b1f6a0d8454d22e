#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

#include "core/app/SceneTag.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/toolbox/LoginReturn.h"
#include "core/toolbox/TmAdBigLoadingParam.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"

// The loading overlay's steps, and what the server says outside any login: a second login elsewhere, notices,
// maintenance, coins and level.

namespace morvo {
namespace {

using namespace CodeUtility;

struct LoadingStep {
    SocketKey key;
    std::string_view text;
    /// How far the bar fills, and in how many seconds.
    float fraction;
    float seconds;
};

// The bar's last step completes it, which lets the overlay go.
constexpr std::array kLoadingSteps{
    LoadingStep{SocketKey::LoadingStartConnect, "開始連線..", 0.3f, 4},
    LoadingStep{SocketKey::LoadingSettings, "載入設定..", 0.4f, 1},
    LoadingStep{SocketKey::LoadingServerConnect, "伺服器連線..", 0.6f, 0.5f},
    LoadingStep{SocketKey::LoadingLobbyStep1, "連線到大廳(1/2)..", 0.7f, 0.5f},
    LoadingStep{SocketKey::LoadingLobbyStep2, "連線到大廳(2/2)..", 0.8f, 0.5f},
    LoadingStep{SocketKey::LoadingProfile, "讀取個人資料..", 0.9f, 0.5f},
    LoadingStep{SocketKey::LoadingEnteredLobby, "成功進入大廳..", 1.0f, 0.35f},
};

/// The reward pop-up's kind for a new level, and how long it waits for the table's own animations.
constexpr int kLevelReward = 1;
constexpr float kLevelRewardDelay = 0.5f;

/// A decimal number as the C library reads it (blanks before it, digits up to the first other character), held to
/// 64 bits where the server's text overflows.
Money decimalOf(std::string_view value) {
    return std::strtoll(std::string(value).c_str(), nullptr, 10);
}

int intDecimalOf(std::string_view value) {
    return static_cast<int>(std::clamp<Money>(decimalOf(value), INT_MIN, INT_MAX));
}

/// A member of an object message, URL-decoded.
std::string decodedMember(std::string_view value, std::string_view name) {
    const std::optional<Json::Value> message = parseJson(value);
    return message ? getURLDecodedString(getStringValueByJsonValue(jsonMember(*message, name))) : std::string();
}

}  // namespace

void ProfileData::raiseLoadingStep(SocketKey step) {
    for (const LoadingStep& loading : kLoadingSteps) {
        if (loading.key != step) continue;
        post(UpdataLoading,
             TmAdBigLoadingParam::create(localized(loading.text, Table::Common), loading.fraction, loading.seconds));
        return;
    }
}

void ProfileData::onLoginElsewhere() {
    CodeUtility::backToLoginError(std::string(localized("多重登入", Table::Common)).c_str());
}

void ProfileData::onServerMessage(std::string_view value) {
    const std::string text = decodedMember(value, "text");
    if (!text.empty()) post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::Notice, text.c_str()));
}

void ProfileData::onMaintenance(std::string_view value) {
    const std::string text = decodedMember(value, "msg");
    // Only the lobby shows it, with or without a text; elsewhere the table's own notices cover maintenance.
    if (runningSceneTag() != SceneTag::Lobby) return;
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::Maintenance, text.c_str()));
}

void ProfileData::onTMoney(std::string_view value) {
    if (value.empty()) return;
    profileParam->setTMoney(decimalOf(value));
    post(SetTMoney);
}

void ProfileData::onLevelUp(std::string_view value) {
    if (value.empty()) return;
    profileParam->setLevel(intDecimalOf(value));
    Ref<RewardLayerParam> reward = RewardLayerParam::create();
    reward->showType = kLevelReward;
    reward->value = value;
    reward->delay = kLevelRewardDelay;
    post(ShowRewardLayerDelay, reward);
}

}  // namespace morvo
