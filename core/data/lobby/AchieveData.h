#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/lobby/AchieveParam.h"

namespace morvo {

/// An achievement list has been taken in.
inline constexpr Notification<> FetchAchieveDone{"NotifyFetchAchieveDone"};
/// A reward claim failed; the payload is the text to show.
inline constexpr Notification<Text> PatchAchieveDone{"NotifyPatchAchieveDone"};
/// `AchieveData::getAchieveNum` has changed.
inline constexpr Notification<> SuccessAlert{"NotifySuccess_Alert"};
/// The badge counts of the four tabs, as four numbers.
inline constexpr Notification<Array> UpdateAchieveNumber{"NotifyUpdateAchieveNumber"};

/// The player's achievements, one list for each tab.
class AchieveData {
public:
    static constexpr std::size_t kTypes = 4;

    /// Makes the icon folder.
    AchieveData();

    void processKeyValue(SocketKey key, std::string_view value);

    /// Puts the record into its tab's list, at the end, in place of one with the same id. Null records and those of
    /// no tab are ignored.
    void addAchieveParamToArray(AchieveParam* param);

    /// The list of a tab; an empty one for a type that names none.
    const std::vector<Ref<AchieveParam>>& getAchieveArray(int type) const;

    /// How many achievements wait to be announced.
    int getAchieveNum() const { return achieveNum_; }

private:
    void onList(const Json::Value& value);
    void onBonusResult(const Json::Value& value);
    void onCounts(const Json::Value& value);
    void onNumber(std::string_view value);

    std::array<std::vector<Ref<AchieveParam>>, kTypes> achieveArrays_;
    int achieveNum_ = 0;
};

}  // namespace morvo
