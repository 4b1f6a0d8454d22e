/*
 * Lets messages pass without effect: nothing is parsed, queued or posted.
 */
#include "core/data/GameData.h"

namespace morvo {

void GameData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
