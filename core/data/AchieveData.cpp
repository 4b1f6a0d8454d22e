/*
 * Discards each message it is given; no state changes and nothing is posted.
 */
#include "core/data/AchieveData.h"

namespace morvo {

void AchieveData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
