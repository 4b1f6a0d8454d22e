/*
 * Takes any key and value and returns at once, without side effects.
 */
#include "core/data/LobbyAction.h"

namespace morvo {

void LobbyAction::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
