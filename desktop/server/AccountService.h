#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/server/CommandTable.h"
#include "desktop/server/Message.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// The accounts beyond signing in: free account names for the registration form, a guest becoming a member, and a
/// member's phone number confirmed by a code sent to it.
class AccountService {
public:
    AccountService(ServerState& state, CommandTable& commands);

    /// The web utility's answer: two free names, "name@ap,name@ap".
    std::string suggestAccountNames();

    /// The text messages sent since the last call, oldest first.
    std::vector<TextMessage> takeTextMessages();

private:
    void becomeMember(std::string_view argument);
    void requestCode(std::string_view argument);
    void checkCode(std::string_view argument);
    std::string freeAccountName();

    /// The number and code of the last request, until the code is confirmed or another is asked for.
    struct PendingCode {
        std::string playerId;
        std::string phone;
        std::string code;
    };

    ServerState& state_;
    std::optional<PendingCode> pending_;
    std::vector<TextMessage> textMessages_;
};

}  // namespace desktop::server
