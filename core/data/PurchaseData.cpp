/*
 * Accepts a key and its value and keeps nothing of either.
 */
#include "core/data/PurchaseData.h"

namespace morvo {

void PurchaseData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
