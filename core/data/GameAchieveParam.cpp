/*
 * Fetches an achievement's picture; without an icon it reports completion at once, so listeners
 * are not left waiting.
 */
#include "core/data/GameAchieveParam.h"

namespace morvo {

void GameAchieveParam::goGetImage() {
    if (getIcon().empty()) {
        markPicture();
        post(GameAchievePicDownloadDone);
        return;
    }
    findOrDownloadPicture();
}

}  // namespace morvo
