#pragma once

#include <string>
#include <string_view>

#include <json/value.h>

#include "core/Prelude.h"

namespace morvo {

/// One sit-and-go level that the lobby offers.
class SNGTournamentParam : public Object {
public:
    static Ref<SNGTournamentParam> create() { return make<SNGTournamentParam>(); }

    /// A level as the server lists it; what is missing or of the wrong kind reads as 0 or empty.
    static Ref<SNGTournamentParam> fromJson(const Json::Value& level);

    /// Not 0 when the player may join.
    int getRequireCheck() const { return requireCheck_; }
    void setRequireCheck(int available) { requireCheck_ = available; }

    int getRequireLevel() const { return requireLevel_; }
    void setRequireLevel(int level) { requireLevel_ = level; }

    /// The service fee.
    Money getCharge() const { return charge_; }
    void setCharge(Money coins) { charge_ = coins; }

    /// The entry fee, which the join command names.
    Money getSeatFee() const { return seatFee_; }
    void setSeatFee(Money coins) { seatFee_ = coins; }

    /// The prizes of the first three places.
    Money getPrize1() const { return prize1_; }
    void setPrize1(Money coins) { prize1_ = coins; }
    Money getPrize2() const { return prize2_; }
    void setPrize2(Money coins) { prize2_ = coins; }
    Money getPrize3() const { return prize3_; }
    void setPrize3(Money coins) { prize3_ = coins; }

    const std::string& getMsg() const { return msg_; }
    void setMsg(std::string_view msg) { msg_ = msg; }

private:
    int requireCheck_ = 0;
    int requireLevel_ = 0;
    Money charge_ = 0;
    Money seatFee_ = 0;
    Money prize1_ = 0;
    Money prize2_ = 0;
    Money prize3_ = 0;
    std::string msg_;
};

}  // namespace morvo
