#include "core/data/table/PlayerData.h"

#include "core/bridge/NativeInterface.h"
#include "core/toolbox/text/SafeName.h"

namespace morvo {
namespace {

/// What the seat shows where the server names no place.
constexpr std::string_view kUnknownLocation = "未知";

/// The own player's photo text: the profile holds that photo, so the seat downloads nothing.
constexpr std::string_view kOwnPhoto = "profileImage";

}  // namespace

/// Stands for the record in one photo download, so that the record can disown a download that a reset outdated.
class PlayerData::PhotoRequest : public Object, public TargetNotifier {
public:
    explicit PhotoRequest(PlayerData* record) : record_(record) {}

    void notifyFileReadDone(std::span<const std::uint8_t> bytes) override {
        if (PlayerData* record = record_) record->notifyFileReadDone(bytes);
    }

private:
    Weak<PlayerData> record_;
};

Ref<PlayerData> PlayerData::create() {
    return make<PlayerData>();
}

PlayerData::PlayerData() {
    resetData();
}

void PlayerData::resetData() {
    nickname_.clear();
    account_.clear();
    title_.clear();
    location_ = kUnknownLocation;
    photoString_.clear();
    tMoney_ = 0;
    tableChips_ = 0;
    itemMedal_.clear();
    itemAccessory_.clear();
    level_ = 0;
    diamond_ = 0;
    exp_ = 0;
    nowBaseExp_ = 0;
    nextBaseExp_ = 0;
    isMale_ = true;
    winScore_ = 0;
    loseScore_ = 0;
    skillRate_ = 0;
    bestWin_ = 0;
    bestCard_.clear();
    round_ = 0;
    detailDone = false;
    isMe = false;
    isFriend = false;
    isFollow = false;
    isHate = false;
    willVisibleFlag_ = 0;
    loading_ = false;
    photoTries_ = 0;
    photo_ = nullptr;
    request_ = nullptr;
}

void PlayerData::goGetImage() {
    if (loading_) return;
    // From here on the record asks nothing more unless an answer or a reset clears the flag.
    loading_ = true;
    if (photoTries_ >= kPhotoRequests || photoString_.empty() || photoString_ == kOwnPhoto || photo_) return;
    if (!isSafeDownloadAddress(photoString_)) {
        logWarning("A seat's photo address is not fetched: {}", photoString_);
        return;
    }
    ++photoTries_;
    request_ = make<PhotoRequest>(this);
    NativeInterface::readFileFromHttpURL(photoString_, request_, request_);
}

void PlayerData::notifyFileReadDone(std::span<const std::uint8_t> bytes) {
    loading_ = false;
    request_ = nullptr;
    photo_ = MemoryImageFile::fileWithData(bytes, ImageFormat::Unknown);
    if (photo_) photo_->setFileType(detectImageFormat(bytes));
    post(GetPlayerImageDone);
}

}  // namespace morvo
