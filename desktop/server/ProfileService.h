#pragma once

#include <string_view>

#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// What a player changes of himself on the settings page: his nickname, e-mail address and password, the title that
/// he wears, and whether he hears of offers.
class ProfileService {
public:
    ProfileService(ServerState& state, CommandTable& commands);

private:
    void setUserData(std::string_view argument);
    void wearTitle(std::string_view argument);

    ServerState& state_;
};

}  // namespace desktop::server
