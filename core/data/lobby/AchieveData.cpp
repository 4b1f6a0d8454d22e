#include "core/data/lobby/AchieveData.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/bridge/DataProcess.h"
#include "core/data/lobby/LobbyInfoReading.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// The host writes the downloads as this app's own user; nobody else may replace them.
constexpr auto kIconFolderPermissions = std::filesystem::perms::owner_all;

/// The first element of a list describes the list, not an achievement.
constexpr Json::ArrayIndex kFirstAchievement = 1;

const std::vector<Ref<AchieveParam>> kNoAchievements;

}  // namespace

AchieveData::AchieveData() {
    const std::string folder = AchieveParam::iconFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) std::filesystem::permissions(folder, kIconFolderPermissions, error);
    if (error) logWarning("The achievement icon folder cannot be made: {}", error.message());
}

void AchieveData::processKeyValue(SocketKey key, std::string_view value) {
    if (key == SocketKey::AchieveNumber) {
        onNumber(value);
        return;
    }
    if (key != SocketKey::AchieveList && key != SocketKey::AchieveBonusResult && key != SocketKey::AchieveCounts) {
        return;
    }
    const std::optional<Json::Value> json = parseJson(value);
    if (!json) return;
    switch (key) {
    case SocketKey::AchieveList: onList(*json); break;
    case SocketKey::AchieveBonusResult: onBonusResult(*json); break;
    default: onCounts(*json); break;
    }
}

void AchieveData::addAchieveParamToArray(AchieveParam* param) {
    if (!param || param->getType() >= kTypes) return;
    std::vector<Ref<AchieveParam>>& list = achieveArrays_[param->getType()];
    const auto same =
        std::ranges::find_if(list, [&](const Ref<AchieveParam>& kept) { return kept->getSid() == param->getSid(); });
    if (same != list.end()) list.erase(same);
    list.emplace_back(param);
}

const std::vector<Ref<AchieveParam>>& AchieveData::getAchieveArray(int type) const {
    if (type < 0 || static_cast<std::size_t>(type) >= kTypes) return kNoAchievements;
    return achieveArrays_[static_cast<std::size_t>(type)];
}

void AchieveData::onList(const Json::Value& value) {
    if (!value.isArray()) return;
    for (Json::ArrayIndex i = kFirstAchievement; i < value.size(); ++i) {
        Ref<AchieveParam> param = AchieveParam::fromJson(value[i]);
        param->goGetImage();
        addAchieveParamToArray(param);
    }
    // Even a list without a single entry is news to the page, which stops waiting for it.
    post(FetchAchieveDone);
}

void AchieveData::onBonusResult(const Json::Value& value) {
    if (!value.isObject() || value.empty()) return;
    if (getIntValueByJsonValue(jsonMember(value, "result")) != 0) {
        const int type = getIntValueByJsonValue(jsonMember(value, "type"));
        const int id = getIntValueByJsonValue(jsonMember(value, "id"));
        const std::vector<Ref<AchieveParam>>& list = getAchieveArray(type);
        const auto claimed =
            std::ranges::find_if(list, [id](const Ref<AchieveParam>& kept) { return kept->getSid() == id; });
        if (claimed != list.end()) (*claimed)->markBonusClaimed();
        // The reward changed the coins; the session status brings the new profile.
        DataProcess::sendString("session_status [1]");
    } else {
        post(PatchAchieveDone, localized("領取失敗，請稍候再試", Table::Common));
    }
    achieveNum_ = getIntValueByJsonValue(jsonMember(value, "success_alert"));
    post(SuccessAlert);
}

void AchieveData::onCounts(const Json::Value& value) {
    if (!lobby::hasElements(value, kTypes)) return;
    Ref<Array> counts = Array::create();
    for (Json::ArrayIndex i = 0; i < kTypes; ++i) {
        counts->items.emplace_back(Number::create(getIntValueByJsonValue(value[i])));
    }
    post(UpdateAchieveNumber, counts);
}

void AchieveData::onNumber(std::string_view value) {
    if (value.empty()) return;
    // The leading decimal number, as the C library reads it: "12abc" is 12, "abc" is 0. `strtol` cut to an int is
    // what `atoi` does, without its undefined overflow.
    constexpr int kDecimal = 10;
    achieveNum_ = static_cast<int>(std::strtol(std::string(value).c_str(), nullptr, kDecimal));
    post(SuccessAlert);
}

}  // namespace morvo
