#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// One prize of a tournament or a sit-and-go, as the table's result dialogs show it.
class RacePrizeParam : public Object {
public:
    static Ref<RacePrizeParam> create() { return make<RacePrizeParam>(); }

    const std::string& getPrizeTitle() const { return prizeTitle_; }
    void setPrizeTitle(std::string_view title) { prizeTitle_ = title; }

    Money getPrizeTmoney() const { return prizeTmoney_; }
    void setPrizeTmoney(Money coins) { prizeTmoney_ = coins; }

    const std::string& getPrizeName() const { return prizeName_; }
    void setPrizeName(std::string_view name) { prizeName_ = name; }

    int getPrizeDiamond() const { return prizeDiamond_; }
    void setPrizeDiamond(int diamonds) { prizeDiamond_ = diamonds; }

    /// The finishing place in a sit-and-go; 0 for a tournament.
    int getSngRank() const { return sngRank_; }
    void setSngRank(int rank) { sngRank_ = rank; }

private:
    std::string prizeTitle_;
    Money prizeTmoney_ = 0;
    std::string prizeName_;
    int prizeDiamond_ = 0;
    int sngRank_ = 0;
};

}  // namespace morvo
