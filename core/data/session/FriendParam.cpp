/*
 * A friend's photo is requested from the host, and the bytes that come back are kept in memory
 * with a format judged by their first bytes.
 */
#include "core/data/session/FriendParam.h"

#include <algorithm>
#include <array>

#include "core/bridge/NativeInterface.h"
#include "core/toolbox/text/SafeName.h"

namespace morvo {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 2> kJpegStart{0xff, 0xd8};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    // The size is checked first, because taking more bytes than the span holds is undefined.
    return bytes.size() >= prefix.size() && std::ranges::equal(bytes.first(prefix.size()), prefix);
}

ImageFormat formatOf(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, kPngSignature)) return ImageFormat::Png;
    if (startsWith(bytes, kJpegStart)) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

}  // namespace

void FriendParam::goGetImage() {
    if (tries_ >= kPhotoTries) return;
    if (!isSafeDownloadAddress(photoString_)) {
        logWarning("A friend's photo at \"{}\" is not downloaded", photoString_);
        return;
    }
    // A try counts when the request goes out, not when it succeeds. A refused address returns
    // earlier and uses none.
    ++tries_;
    NativeInterface::readFileFromHttpURL(photoString_, this, this);
}

void FriendParam::notifyFileReadDone(std::span<const std::uint8_t> bytes) {
    photoFile_ = MemoryImageFile::fileWithData(bytes);
    // No image may have come of the bytes, so the pointer is checked; the notification below is
    // posted either way.
    if (photoFile_) photoFile_->setFileType(formatOf(bytes));
    post(GetFriendImageDone);
}

}  // namespace morvo
