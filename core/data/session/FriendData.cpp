/*
 * Friend list requests go to the server from here, and a list marked as current is announced
 * without asking again.
 */
#include "core/data/session/FriendData.h"

#include "core/bridge/DataProcess.h"

namespace morvo {

void FriendData::processKeyValue(SocketKey, std::string_view) {}

void FriendData::refreshFriendData() {
    DataProcess::sendString("get_friend_list");
    haveGetFriendList_ = false;
}

void FriendData::goGetFriendData() {
    if (haveGetFriendList_) {
        post(GetFriendList);
        return;
    }
    refreshFriendData();
}

}  // namespace morvo
