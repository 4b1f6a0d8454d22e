/*
 * Downloads an event's picture into a folder under the writable path and posts a notification when
 * the download ends.
 */
#include "core/data/LobbyEventParam.h"

#include <filesystem>

#include "core/bridge/NativeInterface.h"

namespace morvo {

std::string LobbyEventParam::pictureFolder() {
    return files().getWritablePath() + "event";
}

void LobbyEventParam::goGetImage() {
    if (item_ == 0) return;
    const std::string folder = pictureFolder();
    // With an error code the folder calls report failure here instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) logWarning("The event picture folder cannot be made: {}", error.message());
    }
    NativeInterface::writeFileFromHttpURL(imageURL_, imageAbsolutePath_, this, this);
}

void LobbyEventParam::notifyFileWriteDone(bool) {
    // Posted after a failed download too.
    post(DownloadEventImageDone, Ref<LobbyEventParam>(this));
}

}  // namespace morvo
