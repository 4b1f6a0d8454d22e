#include "desktop/server/OwnEmoticons.h"

#include <array>

namespace desktop::server {
namespace {

constexpr std::array kCampEmoticons{OwnEmoticon{"301", "1", "加油"}, OwnEmoticon{"302", "2", "讚"}};
constexpr std::array kStoreEmoticons{OwnEmoticon{"201", "1", "得意"}, OwnEmoticon{"202", "2", "大哭"},
                                     OwnEmoticon{"203", "3", "生氣"}};

}  // namespace

std::span<const OwnEmoticon> campEmoticons() {
    return kCampEmoticons;
}

std::span<const OwnEmoticon> storeEmoticons() {
    return kStoreEmoticons;
}

}  // namespace desktop::server
