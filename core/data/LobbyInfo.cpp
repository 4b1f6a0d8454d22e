/*
 * Accepts a key and its value and keeps nothing of either.
 */
#include "core/data/LobbyInfo.h"

namespace morvo {

void LobbyInfo::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
