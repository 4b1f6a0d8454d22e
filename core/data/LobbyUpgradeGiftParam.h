#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// The gift of the level just reached, and the next level's.
class LobbyUpgradeGiftParam : public Object {
public:
    static Ref<LobbyUpgradeGiftParam> create() { return make<LobbyUpgradeGiftParam>(); }

    const std::string& getLevel() const { return level; }
    const std::string& getNextLevel() const { return nextLevel; }
    const std::string& getNowGift() const { return nowGift; }
    const std::string& getNextGift() const { return nextGift; }

    /// The server leaves the message's first element empty.
    std::string firstText;
    std::string level;
    std::string nextLevel;
    std::string nowGift;
    std::string nextGift;
    /// The stored-settings key ("account,level") that counts how often this gift was announced.
    std::string countKey;
};

}  // namespace morvo
