/*
 * Accepts a key and its value and keeps nothing of either.
 */
#include "core/data/ProfileData.h"

namespace morvo {

void ProfileData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
