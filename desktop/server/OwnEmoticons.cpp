/*
 * Serves two tables of emoticons fixed at compile time and maps the basic ones between number and
 * name. The lookups by wid and by serial share one search that returns a pointer into those
 * tables, so a result stays valid for the whole run and needs no freeing.
 */
#include "desktop/server/OwnEmoticons.h"

#include <algorithm>
#include <array>

#include "desktop/server/CommandTable.h"

namespace desktop::server {
namespace {

constexpr std::array kCampEmoticons{OwnEmoticon{"301", "1", "加油"}, OwnEmoticon{"302", "2", "讚"}};
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// One for a month, one for a few days and one that runs out within the hour.
constexpr std::array kStoreEmoticons{OwnEmoticon{"201", "1", "得意", 30 * kDay},
                                     OwnEmoticon{"202", "2", "大哭", 3 * kDay + 5 * kHour},
                                     OwnEmoticon{"203", "3", "生氣", 45 * kMinute}};

constexpr std::string_view kMoodPrefix = "mood";

// `field` chooses the column to compare, so one linear search serves wid and serial alike. The
// first match wins.
const OwnEmoticon* findIn(std::span<const OwnEmoticon> emoticons, std::string_view OwnEmoticon::*field,
                          std::string_view wanted) {
    const auto found = std::find_if(emoticons.begin(), emoticons.end(),
                                    [&](const OwnEmoticon& emoticon) { return emoticon.*field == wanted; });
    return found == emoticons.end() ? nullptr : &*found;
}

}  // namespace

std::span<const OwnEmoticon> campEmoticons() {
    return kCampEmoticons;
}

std::span<const OwnEmoticon> storeEmoticons() {
    return kStoreEmoticons;
}

bool isBasicMood(std::string_view name) {
    // Only the part after the prefix is parsed. The upper bound is exclusive: a parsed 9 passes, a
    // parsed 10 does not.
    const std::optional<std::int64_t> number =
        name.starts_with(kMoodPrefix) ? numberOf(name.substr(kMoodPrefix.size())) : std::nullopt;
    return number && *number >= 0 && *number < kBasicMoods;
}

std::string basicMoodName(int number) {
    // The number is not checked here: 12 would give "mood12", which isBasicMood refuses.
    return std::string(kMoodPrefix).append(std::to_string(number));
}

const OwnEmoticon* campEmoticonOfItem(std::string_view wid) {
    return findIn(kCampEmoticons, &OwnEmoticon::wid, wid);
}

const OwnEmoticon* storeEmoticon(std::string_view serial) {
    return findIn(kStoreEmoticons, &OwnEmoticon::serial, serial);
}

}  // namespace desktop::server
