/*
 * Fetches a banner's picture by one of two routes. With none of the three kind flags set, the
 * bytes are read into memory and notifyFileReadDone makes the image; otherwise they are written to
 * the file that getPicturePath names. The flags choose both the route and the closing
 * notification, so they must be set before goGetImage and stay as they are until the answer.
 */
#include "core/data/LobbyBannerParam.h"

#include <algorithm>
#include <array>

#include "core/bridge/NativeInterface.h"
#include "core/toolbox/SafeName.h"

namespace morvo {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 2> kJpegStart{0xFF, 0xD8};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    // The size test must come first, because first() on a shorter span is undefined.
    return bytes.size() >= prefix.size() && std::ranges::equal(bytes.first(prefix.size()), prefix);
}

}  // namespace

LobbyBannerParam::~LobbyBannerParam() = default;

std::string LobbyBannerParam::getPicturePath() const {
    // The first flag set wins: a big banner with serial 12 gives bigbanner_12.png, whatever the
    // other flags say.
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
    image_ = MemoryImageFile::fileWithData(bytes, ImageFormat::Unknown);
    if (image_) {
        // Data matching neither signature keeps the Unknown format.
        if (startsWith(bytes, kPngSignature)) {
            image_->setFileType(ImageFormat::Png);
        } else if (startsWith(bytes, kJpegStart)) {
            image_->setFileType(ImageFormat::Jpeg);
        }
    }
    // Posted even when no image could be made, so listeners must check for one.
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
