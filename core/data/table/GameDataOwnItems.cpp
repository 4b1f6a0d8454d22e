/*
 * Builds the player's lists of throwable items and emoticons from JSON messages. A full list
 * replaces the one before it, while a count message changes or removes a single item in place. A
 * message that cannot be parsed or is empty leaves the lists alone and announces nothing. Store
 * and camp emoticons share one reader, which fills the caller's vector and tells the caller
 * whether to post.
 */
#include "core/data/DataModal.h"
#include "core/data/table/EmoticonParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/MotionData.h"
#include "core/data/table/SuperMotionParam.h"

// What the player owns to use at the table: interactive items to throw, and emoticons from the store or of a camp.

namespace morvo {

using namespace gamedata;

namespace {

/// The pickers show this many emoticons of a list.
constexpr Json::ArrayIndex kEmoticonsShown = 10;

bool canUse(const Json::Value& entry) {
    return intMember(entry, "can_use") == 1;
}

/// Seconds, cut to whole ones; held to the int range.
int wholeSeconds(float seconds) {
    // Stays below the int maximum of 2147483647, since casting a float outside the int range is
    // undefined.
    constexpr float kLargest = 2'000'000'000.0f;
    // NaN is the one value unequal to itself; it would pass through the clamp, so it becomes 0
    // here. 12.9 becomes 12.
    return seconds == seconds ? static_cast<int>(std::clamp(seconds, -kLargest, kLargest)) : 0;
}

}  // namespace

void GameData::readMotionList(const Message& message) {
    // The motion data gets the raw value first, so it sees even a message that the checks below
    // turn away.
    GameGlobal::dataModal->motionData->checkPlayerMotionParamArray(message.value);
    const std::optional<Json::Value> list = CodeUtility::parseJson(message.value);
    if (!list || list->empty()) return;
    ownedMotions.clear();
    if (list->isArray() || list->isObject()) {
        // Iterating a JSON object visits its member values, so items keyed by name are read just
        // like an array.
        for (const Json::Value& entry : *list) {
            // Items that cannot be used are left out, which is why each one kept is marked usable
            // below.
            if (!entry.isObject() || !canUse(entry)) continue;
            Ref<SuperMotionParam> item = SuperMotionParam::create();
            item->setRemainCount(intMember(entry, "count"));
            item->setSerial(textMember(entry, "serial"));
            item->setDescription(textMember(entry, "description"));
            item->setHowToGet(textMember(entry, "how_to_get"));
            item->setCanUse(true);
            ownedMotions.push_back(item);
        }
    }
    post(GetMotionList);
}

// The message is a pair of serial and remaining count. With ["A", 3] the item "A" shows 3 left;
// with ["A", 0] it leaves the list.
void GameData::readMotionCount(const Message& message) {
    const std::optional<Json::Value> pair = CodeUtility::parseJson(message.value);
    if (!pair || pair->empty()) return;
    const std::string serial = CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(*pair, 0));
    const int count = CodeUtility::getIntValueByJsonValue(CodeUtility::jsonElement(*pair, 1));
    const auto found =
        std::find_if(ownedMotions.begin(), ownedMotions.end(),
                     [&serial](const Ref<SuperMotionParam>& item) { return item->getSerial() == serial; });
    if (found != ownedMotions.end()) {
        if (count == 0) {
            ownedMotions.erase(found);
        } else {
            (*found)->setRemainCount(count);
        }
    }
    // Posted even when no item has the serial, so listeners must cope with an unchanged list.
    post(GetMotionList);
}

// False means that the list was not touched; true means that it was replaced, even if no entry was
// fit to keep.
bool GameData::readEmoticons(std::string_view value, std::vector<Ref<EmoticonParam>>& list, EmoticonList kind) {
    const std::optional<Json::Value> entries = CodeUtility::parseJson(value);
    if (!entries || entries->empty()) return false;
    list.clear();
    // The limit counts positions, not emoticons kept: if one of the first ten entries is not an
    // object, nine are kept and the eleventh is not drawn in.
    for (Json::ArrayIndex i = 0; i < kEmoticonsShown; ++i) {
        const Json::Value& entry = CodeUtility::jsonElement(*entries, i);
        if (!entry.isObject()) continue;
        Ref<EmoticonParam> emoticon = EmoticonParam::create();
        emoticon->setSerial(textMember(entry, "serial"));
        emoticon->setWid(textMember(entry, "wid"));
        emoticon->setDescription(textMember(entry, "description"));
        // Unlike the interactive items, an emoticon that cannot be used stays in the list with its
        // flag off.
        emoticon->setCanUse(canUse(entry));
        if (kind == EmoticonList::Store) {
            emoticon->setHowToGet(textMember(entry, "how_to_get"));
            emoticon->setExpireTime(
                wholeSeconds(CodeUtility::getFloatValueByJsonValue(CodeUtility::jsonMember(entry, "expire"))));
        }
        list.push_back(emoticon);
    }
    return true;
}

}  // namespace morvo
