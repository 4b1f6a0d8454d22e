/*
 * Drops incoming messages: neither argument is read and no notification follows.
 */
#include "core/data/FriendData.h"

namespace morvo {

void FriendData::processKeyValue(SocketKey, std::string_view) {}

}  // namespace morvo
