/*
 * Builds a message box's record, testing the text first because a string_view must not be made
 * from null.
 */
#include "core/data/lobby/LobbyDialogParam.h"

namespace morvo {

Ref<LobbyDialogParam> LobbyDialogParam::create(LobbyDialogType type, const char* text) {
    Ref<LobbyDialogParam> param = make<LobbyDialogParam>();
    param->setDialogType(type);
    if (text) param->setDialogString(text);
    return param;
}

}  // namespace morvo
