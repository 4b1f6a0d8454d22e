/*
 * Builds a picture's path on disk and its address on the server from the same name and resource
 * folder, and lets a record find its picture or fetch it. A file already there settles `havePic_`
 * during the call; otherwise the host's answer does so later.
 */
#include "core/data/shop/ShopPictureRecord.h"

#include <filesystem>

#include "core/app/BuildValues.h"
#include "core/bridge/NativeInterface.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/SafeName.h"

namespace morvo {
namespace {

// An empty file counts as missing and is fetched again. The overload with an error code turns a
// missing file into false instead of an exception.
bool isFileWithContent(const std::string& path) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(path, failed);
    return !failed && size > 0;
}

}  // namespace

std::string shopPicturePath(std::string_view name) {
    return fmt::format("{}shop/{}/{}.png", files().getWritablePath(), CodeUtility::s_szResourceFolder, name);
}

std::string shopPictureAddress(std::string_view name) {
    return fmt::format("{}/morvo9/store/iapp/download/multi/{}/{}.png", build::ContentServer.get(),
                       CodeUtility::s_szResourceFolder, name);
}

void ShopPictureRecord::findOrDownloadPicture() {
    if (!isSafePathName(icon_)) {
        logWarning("A picture named \"{}\" is not looked for", icon_);
        havePic_ = false;
        return;
    }
    const std::string path = shopPicturePath(icon_);
    if (isFileWithContent(path)) {
        // Nothing is posted on this path, so the caller has to look at `getHavePic` after the
        // call.
        havePic_ = true;
        return;
    }
    havePic_ = false;
    NativeInterface::writeFileFromHttpURL(shopPictureAddress(icon_), path, this, this);
}

void ShopPictureRecord::notifyFileWriteDone(bool succeeded) {
    if (!succeeded) return;
    // Set before the post, so that a listener that asks `getHavePic` at once gets true.
    havePic_ = true;
    post(arrived_);
}

}  // namespace morvo
