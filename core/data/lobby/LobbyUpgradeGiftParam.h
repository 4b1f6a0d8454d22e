#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// The gift of the level just reached, and the next level's; the lobby data fills it.
class LobbyUpgradeGiftParam : public Object {
public:
    static Ref<LobbyUpgradeGiftParam> create() { return make<LobbyUpgradeGiftParam>(); }

    const std::string& getLevel() const { return level_; }
    const std::string& getNextLevel() const { return nextLevel_; }
    const std::string& getNowGift() const { return nowGift_; }
    const std::string& getNextGift() const { return nextGift_; }
    /// The stored-settings key ("account,level") that counts how often this gift was announced.
    const std::string& getCountKey() const { return countKey_; }

private:
    friend class LobbyInfo;

    // The server leaves the message's first element empty, and it is never read.
    std::string firstText_;
    std::string level_;
    std::string nextLevel_;
    std::string nowGift_;
    std::string nextGift_;
    std::string countKey_;
};

}  // namespace morvo
