#pragma once

#include <string>
#include <string_view>

#include "core/data/shop/ShopPictureRecord.h"

namespace morvo {

/// Posted when an achievement's picture is ready to show.
inline constexpr Notification<> GameAchievePicDownloadDone{"NotifyGameAchievePicDownloadDone"};

/// An achievement reached at the table, as its toast shows it.
class GameAchieveParam : public ShopPictureRecord {
public:
    static Ref<GameAchieveParam> create() { return make<GameAchieveParam>(); }

    GameAchieveParam() : ShopPictureRecord(GameAchievePicDownloadDone) {}

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    /// An achievement without a picture has nothing to wait for, so the toast hears at once that it may show.
    void goGetImage();

private:
    std::string name_;
};

}  // namespace morvo
