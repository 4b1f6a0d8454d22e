/*
 * Accepts a key and its value and keeps nothing of either.
 */
#include "core/data/MotionData.h"

namespace morvo {

void MotionData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
