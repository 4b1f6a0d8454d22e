/*
 * Accepts a key and its value and keeps nothing of either.
 */
#include "core/data/SettingData.h"

namespace morvo {

void SettingData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
