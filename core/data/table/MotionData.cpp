#include "core/data/table/MotionData.h"

#include <array>

#include "core/toolbox/FileTools.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/SafeName.h"

namespace morvo {
namespace {

/// The files that an item's archive unpacks, each named after the item: its picture sheet, motion description, icon,
/// sheet description and animation.
constexpr std::array kItemFiles{"{0}/{0}.png", "{0}/{0}.json", "{0}/{0}_icon.png", "{0}/{0}.plist", "{0}/{0}.sam"};

/// The value that the server sends for an item that the player may use.
constexpr int kUsable = 1;

/// The places of a row of the motion description.
enum MotionColumn : Json::ArrayIndex {
    kAnimationFile,
    kStartSection,
    kFlightSection,
    kHitSection,
    kEndSection,
    kFlightKind,
    kFlightSeconds,
    kMirror,
    kSoundSeconds,
};

void readMotionRow(const Json::Value& row, MotionParam& motion) {
    using namespace CodeUtility;
    motion.animationFile = getStringValueByJsonValue(jsonElement(row, kAnimationFile));
    motion.startSection = getStringValueByJsonValue(jsonElement(row, kStartSection));
    motion.flightSection = getStringValueByJsonValue(jsonElement(row, kFlightSection));
    motion.hitSection = getStringValueByJsonValue(jsonElement(row, kHitSection));
    motion.endSection = getStringValueByJsonValue(jsonElement(row, kEndSection));
    motion.flightKind = getIntValueByJsonValue(jsonElement(row, kFlightKind));
    motion.flightSeconds = getFloatValueByJsonValue(jsonElement(row, kFlightSeconds));
    motion.mirror = getIntValueByJsonValue(jsonElement(row, kMirror)) != 0;
    motion.soundSeconds = getFloatValueByJsonValue(jsonElement(row, kSoundSeconds));
}

}  // namespace

MotionData::MotionData() {
    const std::string emotions = files().getWritablePath() + "emotions";
    CodeUtility::createDirectory(emotions.c_str());
    CodeUtility::createDirectory(fmt::format("{}/{}", emotions, CodeUtility::s_szResourceFolder).c_str());
}

bool MotionData::checkSuperMotionDataExist(std::string_view serial) const {
    if (!isSafePathName(serial)) return false;
    for (const char* pattern : kItemFiles) {
        // Only files in the writable folders resolve to absolute paths.
        if (!files().resolve(fmt::format(fmt::runtime(pattern), serial)).starts_with('/')) return false;
    }
    return true;
}

bool MotionData::checkPlayingMotionParam(std::string_view serial, Point start, Point target) {
    if (checkSuperMotionDataExist(serial)) return true;
    // An unsafe name never arrives, so a throw of it would wait for ever.
    if (!isSafePathName(serial)) return false;
    Ref<MotionParam> pending = MotionParam::create();
    pending->serial = serial;
    pending->startPoint = start;
    pending->targetPoint = target;
    pending_.push_back(pending);
    requestArchive(serial);
    return false;
}

void MotionData::checkPlayerMotionParamArray(std::string_view value) {
    using namespace CodeUtility;
    const std::optional<Json::Value> items = parseJson(value);
    if (!items || !items->isArray()) return;
    for (const Json::Value& item : *items) {
        if (getIntValueByJsonValue(jsonMember(item, "can_use")) != kUsable) continue;
        const std::string serial = getStringValueByJsonValue(jsonMember(item, "serial"));
        if (!serial.empty() && !checkSuperMotionDataExist(serial)) requestArchive(serial);
    }
}

Ref<MotionParam> MotionData::setMotionParam(std::string_view serial, Point, Point) const {
    using namespace CodeUtility;
    Ref<MotionParam> motion = MotionParam::create();
    if (!isSafePathName(serial)) return motion;
    const std::optional<std::string> text = files().readText(fmt::format("{0}/{0}.json", serial));
    if (!text) return motion;
    const std::optional<Json::Value> description = parseJson(*text);
    if (!description) return motion;
    const Json::Value& rows = jsonMember(jsonMember(*description, "motion"), "mobile_motion");
    // Of several rows the last one counts.
    if (rows.isArray() && !rows.empty()) readMotionRow(jsonElement(rows, rows.size() - 1), *motion);
    return motion;
}

void MotionData::requestArchive(std::string_view serial) {
    downloader_.goGetMotionZip(fmt::format("{}.zip", serial));
}

}  // namespace morvo
