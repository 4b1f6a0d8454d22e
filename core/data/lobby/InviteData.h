#pragma once

#include <string>
#include <string_view>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

namespace morvo {

inline constexpr Notification<> InviteMeDone{"NotifyInviteMeDone"};
/// Payload 1 when the friend's code was accepted, 0 when it was not.
inline constexpr Notification<Number> InviteEnterDone{"NotifyInviteEnterDone"};

/// The player's own invitation code and counts, and the result of entering a friend's code.
class InviteData {
public:
    void processKeyValue(SocketKey key, std::string_view value);

    const std::string& getInviteCode() const { return inviteCode_; }
    /// The text to share with the code.
    const std::string& getInviteMessage() const { return inviteMessage_; }
    /// The page for entering a friend's code is offered.
    bool getNeedShowEnterTap() const { return needShowEnterTap_; }
    /// The invitation feature is shown: the player has a code.
    bool getNeedShowInvit() const { return needShowInvit_; }
    int getInvitedPeople() const { return invitedPeople_; }
    int getCanInvitedCount() const { return canInvitedCount_; }
    /// The coins that each side receives for an invitation.
    int getGetMoney() const { return getMoney_; }

private:
    void onInviteMe(const Json::Value& value);
    void onEnterResult(const Json::Value& value);

    static constexpr int kDefaultReward = 111;

    std::string inviteCode_;
    std::string inviteMessage_;
    bool needShowEnterTap_ = false;
    bool needShowInvit_ = false;
    int invitedPeople_ = 0;
    int canInvitedCount_ = 0;
    int getMoney_ = kDefaultReward;
};

}  // namespace morvo
