/*
 * Fetches one banner's picture, with the kind flags choosing where it goes. With no flag set it is
 * read into memory; otherwise it is written to a file whose path getPicturePath builds from the
 * kind and the serial. The flags, serial and address must therefore be set before goGetImage, and
 * the flags must stay unchanged until the callbacks, which test them again.
 */
#include "core/data/lobby/LobbyBannerParam.h"

#include "core/bridge/NativeInterface.h"
#include "core/toolbox/text/SafeName.h"

namespace morvo {

std::string LobbyBannerParam::getPicturePath() const {
    std::string_view prefix;
    if (isBigBanner_) {
        prefix = "bigbanner_";
    } else if (isBackAdBanner_) {
        prefix = "backadbanner_";
    } else if (isLoadingBigBanner_) {
        prefix = "loadingbanner_";
    } else {
        return {};
    }
    if (!isSafePathName(serialString_)) return {};
    // A big banner with serial "12" gets a path ending in bigbanner_12.png; the prefix keeps equal
    // serials of different kinds apart.
    return fmt::format("{}{}{}.png", files().getWritablePath(), prefix, serialString_);
}

void LobbyBannerParam::goGetImage() {
    if (pictureUrl.empty()) return;
    if (!isBigBanner_ && !isBackAdBanner_ && !isLoadingBigBanner_) {
        NativeInterface::readFileFromHttpURL(pictureUrl, this, this);
        return;
    }
    const std::string path = getPicturePath();
    if (path.empty()) {
        logWarning("A banner's serial \"{}\" cannot name a file; its picture is not fetched", serialString_);
        return;
    }
    NativeInterface::writeFileFromHttpURL(pictureUrl, path, this, this);
}

void LobbyBannerParam::notifyFileReadDone(std::span<const std::uint8_t> bytes) {
    image_ = MemoryImageFile::fileWithData(bytes);
    if (image_) image_->setFileType(detectImageFormat(bytes));
    post(isBigBanner_ ? BigBannerImageDone : BannerImageDone);
}

void LobbyBannerParam::notifyFileWriteDone(bool) {
    // Whatever the outcome: the pages look for the file and keep their default picture when it is not there.
    if (isBigBanner_) {
        post(BigBannerDone);
    } else if (isLoadingBigBanner_) {
        IsShowDefaultLodingAD.set(false);
    }
}

}  // namespace morvo
