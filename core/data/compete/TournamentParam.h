#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"

namespace morvo {

/// The prize of one of the first three places.
struct TournamentRankValue {
    int coins = 0;
    int diamonds = 0;
};

/// One scheduled tournament of the lobby's list.
class TournamentParam : public Object {
public:
    /// The bits of `getRequireCheck`: each is set when the tournament does not ask for that requirement.
    enum RequireCheck : int {
        kNoLevelCheck = 1 << 0,
        kNoMoneyCheck = 1 << 1,
        kNoDiamondCheck = 1 << 2,
        kNoDiamondClassCheck = 1 << 3,
    };

    static Ref<TournamentParam> create() { return make<TournamentParam>(); }

    /// A tournament as the server lists it; what is missing or of the wrong kind reads as 0 or empty.
    static Ref<TournamentParam> fromJson(const Json::Value& tournament);

    int getCanJoin() const { return canJoin_; }
    void setCanJoin(int canJoin) { canJoin_ = canJoin; }

    std::uint8_t getGameType() const { return gameType_; }
    void setGameType(std::uint8_t type) { gameType_ = type; }

    int getRequireLevel() const { return requireLevel_; }
    void setRequireLevel(int level) { requireLevel_ = level; }

    int getRequireDiamond() const { return requireDiamond_; }
    void setRequireDiamond(int diamonds) { requireDiamond_ = diamonds; }

    const std::string& getRequireDiamondClass() const { return requireDiamondClass_; }
    void setRequireDiamondClass(std::string_view diamondClass) { requireDiamondClass_ = diamondClass; }

    Money getRequireMoney() const { return requireMoney_; }
    void setRequireMoney(Money coins) { requireMoney_ = coins; }

    int getRequireCheck() const { return requireCheck_; }
    void setRequireCheck(int bits) { requireCheck_ = bits; }

    Money getBringIn() const { return bringIn_; }
    void setBringIn(Money coins) { bringIn_ = coins; }

    Money getSeatFee() const { return seatFee_; }
    void setSeatFee(Money coins) { seatFee_ = coins; }

    /// When it is played, as the lobby shows it.
    const std::string& getCompeteTime() const { return competeTime_; }
    void setCompeteTime(std::string_view text) { competeTime_ = text; }

    const std::string& getJoinKey() const { return joinKey_; }
    void setJoinKey(std::string_view key) { joinKey_ = key; }

    /// The prizes of the first places, best first; at most three.
    std::vector<TournamentRankValue> rewardInfo;

private:
    int canJoin_ = 0;
    std::uint8_t gameType_ = 0;
    int requireLevel_ = 0;
    int requireDiamond_ = 0;
    std::string requireDiamondClass_;
    Money requireMoney_ = 0;
    int requireCheck_ = 0;
    Money bringIn_ = 0;
    Money seatFee_ = 0;
    std::string competeTime_;
    std::string joinKey_;
};

}  // namespace morvo
