#include "core/data/session/ProfileParam.h"

#include "core/bridge/NativeInterface.h"
#include "core/data/table/EmoticonParam.h"
#include "core/toolbox/MemoryImageFile.h"

namespace morvo {
namespace {

/// The picture that the server names for a player without a photo; the package draws it instead.
constexpr std::string_view kDefaultPhoto = "personalinfo_pic.gif";

/// The table's messages keep at most this many emoticons in each list.
constexpr std::size_t kEmoticonListCapacity = 10;

}  // namespace

ProfileParam::ProfileParam() : location_("未知") {
    SPEmoticonArray_.reserve(kEmoticonListCapacity);
    storeEmoticonArray_.reserve(kEmoticonListCapacity);
}

ProfileParam::~ProfileParam() = default;

bool ProfileParam::goGetImage() {
    if (photoLoading_ || photoString_.empty()) return false;
    if (photoString_.find(kDefaultPhoto) != std::string::npos) return false;
    // Set for good: the photo is read once an account, until the account changes.
    photoLoading_ = true;
    NativeInterface::readFileFromHttpURL(photoString_, this, this);
    return true;
}

void ProfileParam::resetImage() {
    photoLoading_ = false;
    photoString_.clear();
    photoImage_ = nullptr;
}

void ProfileParam::notifyFileReadDone(std::span<const std::uint8_t> bytes) {
    photoImage_ = MemoryImageFile::fileWithData(bytes);
    if (photoImage_) photoImage_->setFileType(detectImageFormat(bytes));
    // Also after a failed read: the views then draw the default picture.
    post(GetProfileImageDone);
}

}  // namespace morvo
