/*
 * Downloads the event's picture into its file and posts the record itself when the download ends.
 * The item, address and file path must be set before goGetImage.
 */
#include "core/data/lobby/LobbyEventParam.h"

#include <filesystem>

#include "core/bridge/NativeInterface.h"
#include "core/toolbox/FileTools.h"

namespace morvo {

std::string LobbyEventParam::pictureFolder() {
    return files().getWritablePath() + "event";
}

void LobbyEventParam::goGetImage() {
    if (item_ == 0) return;
    const std::string folder = pictureFolder();
    std::error_code ignored;
    // The error_code overload keeps a failed check from throwing; it then counts as a missing
    // folder.
    if (!std::filesystem::is_directory(folder, ignored) && !CodeUtility::createDirectory(folder.c_str())) {
        logWarning("The event picture folder {} cannot be made", folder);
    }
    NativeInterface::writeFileFromHttpURL(imageURL_, imageAbsolutePath_, this, this);
}

void LobbyEventParam::notifyFileWriteDone(bool) {
    post(DownloadEventImageDone, Ref<LobbyEventParam>(this));
}

}  // namespace morvo
