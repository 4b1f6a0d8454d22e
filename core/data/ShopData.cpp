/*
 * Accepts a key and its value and keeps nothing of either.
 */
#include "core/data/ShopData.h"

namespace morvo {

void ShopData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
