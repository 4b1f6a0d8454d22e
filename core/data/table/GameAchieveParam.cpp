/*
 * Lets an achievement without an icon count as ready at once; others look for their picture.
 */
#include "core/data/table/GameAchieveParam.h"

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
