/*
 * Picks the way back to the login after disconnecting: a login scene that is already running is
 * reused through `loginNodeComeBack`, while any other scene is replaced by a new one.
 */
#include "core/toolbox/LoginReturn.h"

#include "core/app/SceneTag.h"
#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {

void CodeUtility::backToLoginError(const char* text) {
    if (GameGlobal::dataModal) GameGlobal::dataModal->dataProcess->disconnect();
    if (runningSceneTag() == SceneTag::Login) {
        seams::loginNodeComeBack();
    } else {
        director().replaceScene(seams::createLoginScene());
    }
    if (text) platform().showMessageBox(text, "", localized("確認", Table::Common));
}

}  // namespace morvo
