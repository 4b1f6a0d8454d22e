/*
 * Consumes a message without reading it, storing nothing and telling no one.
 */
#include "core/data/InviteData.h"

namespace morvo {

void InviteData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
