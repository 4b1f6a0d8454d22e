/*
 * Reads one achievement from the server's list and keeps its icon as a PNG file in the writable
 * folder. The picture name leads to both the local path and the download address. `goGetImage`
 * starts a download with this record as its listener, and a successful end is posted so that pages
 * can draw the icon.
 */
#include "core/data/lobby/AchieveParam.h"

#include "core/app/BuildValues.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/lobby/LobbyInfoReading.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/SafeName.h"

namespace morvo {
namespace {

using namespace CodeUtility;
using lobby::textOf;

int intOf(const Json::Value& entry, std::string_view name) {
    return getIntValueByJsonValue(jsonMember(entry, name));
}

/// A reward other than coins: the name of the object that describes it, or nothing.
std::string rewardName(const Json::Value& entry, std::string_view name) {
    // The object is tested first, so a reward that is missing or sent as a plain value gives an
    // empty name.
    const Json::Value& reward = jsonMember(entry, name);
    return reward.isObject() ? textOf(reward, "name") : std::string();
}

}  // namespace

Ref<AchieveParam> AchieveParam::fromJson(const Json::Value& entry) {
    Ref<AchieveParam> param = make<AchieveParam>();
    param->bonus1_ = getLongIntValueByJsonValue(jsonMember(entry, "bonus1"));
    param->bonus2_ = rewardName(entry, "bonus2");
    param->bonus3_ = rewardName(entry, "bonus3");
    param->bonus4_ = rewardName(entry, "bonus4");
    param->bonus5_ = rewardName(entry, "bonus5");
    param->title_ = textOf(entry, "suc_title");
    param->info_ = textOf(entry, "suc_info");
    param->sid_ = intOf(entry, "sid");
    // Kept in eight bits, as the server's tab numbers are; a wider value lands on some type above 3 or wraps.
    param->type_ = static_cast<std::uint8_t>(intOf(entry, "stype"));
    param->rateTimes_ = intOf(entry, "times");
    param->rateNumber_ = intOf(entry, "target_num");
    param->getBonus_ = intOf(entry, "get_bonus") != 0;
    param->complete_ = intOf(entry, "complete") != 0;
    param->isTimeout_ = intOf(entry, "time_out") != 0;
    param->photoString_ = textOf(entry, "icon");
    return param;
}

std::string AchieveParam::iconFolder() {
    // No separator is added here, so the writable path has to end with one.
    return files().getWritablePath() + "AchieveIcon";
}

std::string AchieveParam::iconPath() const {
    // The name comes from the server and becomes part of a path, so one that fails this test gives
    // no path at all.
    if (!isSafePathName(photoString_)) return {};
    return fmt::format("{}/{}.png", iconFolder(), photoString_);
}

bool AchieveParam::haveImage() const {
    return lobby::fileExists(iconPath());
}

void AchieveParam::goGetImage() {
    // The file is looked up last, after the tests that need no disk access. The attempts belong to
    // this record; one read from a newer list starts again at 0.
    if (tries_ >= kMaxTries || photoString_.empty() || haveImage()) return;
    const std::string path = iconPath();
    if (path.empty()) {
        logWarning("An achievement icon named \"{}\" cannot be a file name; it is not fetched", photoString_);
        // Uses up the attempts, so later calls return at the first test and the warning is logged
        // once for a record.
        tries_ = kMaxTries;
        return;
    }
    // Counted when a download starts, not when it fails, so three starts are the limit whatever
    // their results.
    ++tries_;
    const std::string url =
        fmt::format("{}/19_60/store/iapp/achievement/{}.png", build::ContentServer.get(), photoString_);
    NativeInterface::writeFileFromHttpURL(url, path, this, this);
}

void AchieveParam::notifyFileWriteDone(bool succeeded) {
    // A failure posts nothing and starts no new attempt; that takes another call of `goGetImage`.
    if (succeeded) post(GetAchieveImageDone);
}

}  // namespace morvo
