#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/session/FriendParam.h"

namespace morvo {

/// The friend list in memory is current.
inline constexpr Notification<> GetFriendList{"GetFriendList"};

/// The player's friends. The server's friend messages are not decoded in this game, so the lists stay empty and every
/// request for them goes to the server.
class FriendData {
public:
    FriendData() = default;
    FriendData(const FriendData&) = delete;
    FriendData& operator=(const FriendData&) = delete;

    /// Takes every friend message and keeps nothing of it.
    void processKeyValue(SocketKey key, std::string_view value);

    /// Asks the server for the list again.
    void refreshFriendData();

    /// Announces the list in memory when it is current, or asks the server for it.
    void goGetFriendData();

    const std::vector<Ref<FriendParam>>& getFriendParamArray() const { return friendParamArray_; }
    const std::vector<Ref<FriendParam>>& getFriendWinArray() const { return friendWinArray_; }
    const std::vector<Ref<FriendParam>>& getFriendScoreArray() const { return friendScoreArray_; }
    bool getHaveGetFriendList() const { return haveGetFriendList_; }

private:
    std::vector<Ref<FriendParam>> friendParamArray_;
    std::vector<Ref<FriendParam>> friendWinArray_;
    std::vector<Ref<FriendParam>> friendScoreArray_;
    bool haveGetFriendList_ = false;
};

}  // namespace morvo
