#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// An achievement icon has arrived; the pages draw their icons again.
inline constexpr Notification<> GetAchieveImageDone{"GetAchieveImageDone"};

/// One achievement of the player's, with its reward and progress. Its icon is kept in the writable folder's
/// "AchieveIcon" folder.
class AchieveParam : public Object, public TargetNotifier {
public:
    /// A record from one entry of the server's achievement list.
    static Ref<AchieveParam> fromJson(const Json::Value& entry);

    /// The folder of the icons, in the writable folder.
    static std::string iconFolder();

    Money getCompeleteTime() const { return compeleteTime_; }
    /// Coins.
    Money getBonus1() const { return bonus1_; }
    /// The medal's name.
    const std::string& getBonus2() const { return bonus2_; }
    /// The title's name.
    const std::string& getBonus3() const { return bonus3_; }
    /// The item's name.
    const std::string& getBonus4() const { return bonus4_; }
    /// The emoticon's name.
    const std::string& getBonus5() const { return bonus5_; }
    const std::string& getTitle() const { return title_; }
    const std::string& getInfo() const { return info_; }
    int getSid() const { return sid_; }
    /// The tab, 0 to 3; records of any other type are stored nowhere.
    std::uint8_t getType() const { return type_; }
    /// Progress so far, and progress needed.
    int getRateTimes() const { return rateTimes_; }
    int getRateNumber() const { return rateNumber_; }
    /// The reward has been claimed.
    bool getGetBonus() const { return getBonus_; }
    void markBonusClaimed() { getBonus_ = true; }
    bool getComplete() const { return complete_; }
    bool getIsTimeout() const { return isTimeout_; }
    /// The icon's picture name.
    const std::string& getPhotoString() const { return photoString_; }

    /// Where the icon is kept; empty when the picture name cannot name a file.
    std::string iconPath() const;
    bool haveImage() const;

    /// Fetches the icon unless it is there, it has no name or three attempts have been made.
    void goGetImage();

    void notifyFileWriteDone(bool succeeded) override;

private:
    static constexpr std::uint8_t kMaxTries = 3;

    Money compeleteTime_ = 0;
    Money bonus1_ = 0;
    std::string bonus2_;
    std::string bonus3_;
    std::string bonus4_;
    std::string bonus5_;
    std::string title_;
    std::string info_;
    int sid_ = 0;
    std::uint8_t type_ = 0;
    int rateTimes_ = 0;
    int rateNumber_ = 0;
    bool getBonus_ = false;
    bool complete_ = false;
    bool isTimeout_ = false;
    std::uint8_t tries_ = 0;
    std::string photoString_;
};

}  // namespace morvo
