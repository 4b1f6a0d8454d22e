/*
 * Shows a picture from the writable folder, and fetches it first when it cannot be read from
 * there. `init` tries the stored file, then puts up the placeholder, and asks the native side for
 * a download only if both the name and the address pass their checks. `notifyFileWriteDone` ends
 * the wait: it drops the spinner and tries the same file again. `picture_` holds either the
 * placeholder or the picture, and `shown_` turns true only for the latter.
 */
#include "core/widgets/PictureDownload.h"

#include "core/bridge/NativeInterface.h"
#include "core/toolbox/text/SafeName.h"
#include "core/widgets/TmAdLoadingLayer.h"

namespace morvo {
namespace {

constexpr float kSpinnerShare = 0.5f;

}  // namespace

std::string downloadedPicturePath(std::string_view folder, std::string_view name) {
    if (!isSafePathName(name)) {
        logWarning("A picture named \"{}\" is neither fetched nor opened", name);
        return {};
    }
    return fmt::format("{}{}/{}.png", files().getWritablePath(), folder, name);
}

Ref<PictureDownload> PictureDownload::create(std::string_view address, std::string_view folder, std::string_view name,
                                             Size size, std::string_view placeholder) {
    Ref<PictureDownload> picture = make<PictureDownload>();
    return picture->init(address, folder, name, size, placeholder) ? picture : nullptr;
}

bool PictureDownload::init(std::string_view address, std::string_view folder, std::string_view name, Size size,
                           std::string_view placeholder) {
    setAnchorPoint(anchor::Center);
    setContentSize(size);
    setCascadeOpacity(true);
    placeholder_ = placeholder;
    path_ = downloadedPicturePath(folder, name);
    if (!path_.empty() && showPicture()) return true;
    showPlaceholder();
    // A refused name or address still counts as a successful init, so the caller gets a node of
    // the asked size.
    if (path_.empty()) return true;
    if (!isSafeDownloadAddress(address)) {
        logWarning("A picture is not fetched from \"{}\"", address);
        return true;
    }
    spinner_ = TmLoadingSprite::create();
    // The spinner takes half the shorter side: in an 80 by 60 picture it is 30 wide, so a 40-wide
    // spinner is scaled by 0.75. One without width keeps its scale, which avoids a division by
    // zero.
    const float side = std::min(size.width, size.height) * kSpinnerShare;
    if (spinner_->getContentSize().width > 0) spinner_->setScale(side / spinner_->getContentSize().width);
    addChild(spinner_, size.center(), 1);
    spinner_->start();
    // Asked last, so that the spinner is already in place for `notifyFileWriteDone` to remove.
    NativeInterface::writeFileFromHttpURL(address, path_, this, this);
    return true;
}

bool PictureDownload::showPicture() {
    // A failed download may leave an empty or broken file behind, which reads as no picture.
    Ref<Sprite> sprite = files().exists(path_) ? Sprite::createFromFile(path_) : nullptr;
    if (!sprite) return false;
    sprite->scaleToSize(getContentSize());
    if (picture_) picture_->removeFromParent();
    picture_ = sprite;
    addChild(picture_, getContentSize().center());
    shown_ = true;
    return true;
}

void PictureDownload::showPlaceholder() {
    if (placeholder_.empty() || picture_) return;
    Ref<Sprite> sprite = Sprite::create(placeholder_);
    sprite->scaleToSize(getContentSize());
    picture_ = sprite;
    addChild(picture_, getContentSize().center());
}

void PictureDownload::notifyFileWriteDone(bool succeeded) {
    if (spinner_) {
        spinner_->removeFromParent();
        spinner_ = nullptr;
    }
    if (succeeded && !showPicture()) logWarning("The picture fetched into {} cannot be shown", path_);
}

}  // namespace morvo
