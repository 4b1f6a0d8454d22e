#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/toolbox/MemoryImageFile.h"

namespace morvo {

/// A friend's photo has arrived, or its download failed.
inline constexpr Notification<> GetFriendImageDone{"GetFriendImageDone"};

/// One friend, with the photo fetched into memory.
class FriendParam : public Object, public TargetNotifier {
public:
    /// How often the photo is asked for before the friend goes without one.
    static constexpr int kPhotoTries = 3;

    static Ref<FriendParam> create() { return make<FriendParam>(); }

    const std::string& getNickName() const { return nickName_; }
    void setNickName(std::string_view name) { nickName_ = name; }

    const std::string& getAccount() const { return account_; }
    void setAccount(std::string_view account) { account_ = account; }

    /// The address of the friend's photo.
    const std::string& getPhotoString() const { return photoString_; }
    void setPhotoString(std::string_view address) { photoString_ = address; }

    Money getScore() const { return score_; }
    void setScore(Money score) { score_ = score; }

    int getWinCount() const { return winCount_; }
    void setWinCount(int wins) { winCount_ = wins; }

    bool getIsOnline() const { return isOnline_; }
    void setIsOnline(bool online) { isOnline_ = online; }

    /// The photo, null until one has arrived.
    MemoryImageFile* getPhotoFile() const { return photoFile_.get(); }

    /// Asks the host for the photo, a few times at most.
    void goGetImage();

    void notifyFileReadDone(std::span<const std::uint8_t> bytes) override;

private:
    std::string nickName_;
    std::string account_;
    std::string photoString_;
    Money score_ = 0;
    int winCount_ = 0;
    bool isOnline_ = false;
    std::uint8_t tries_ = 0;
    Ref<MemoryImageFile> photoFile_;
};

}  // namespace morvo
