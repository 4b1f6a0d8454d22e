/*
 * Ignores both key and value, so a message leaves no trace here.
 */
#include "core/data/CompeteData.h"

namespace morvo {

void CompeteData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
