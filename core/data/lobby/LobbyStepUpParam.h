#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The reward ladder for playing on consecutive days.
class LobbyStepUpParam : public Object {
public:
    static Ref<LobbyStepUpParam> create() { return make<LobbyStepUpParam>(); }

    /// 1 when the ladder should pop up.
    int getShowActive() const { return showActive_; }
    void setShowActive(int show) { showActive_ = show; }
    /// Days played in a row.
    int getContiDays() const { return contiDays_; }
    void setContiDays(int days) { contiDays_ = days; }
    /// Today's reward.
    Money getWinMoney() const { return winMoney_; }
    void setWinMoney(Money money) { winMoney_ = money; }
    const std::string& getStartTime() const { return startTime_; }
    void setStartTime(std::string_view time) { startTime_ = time; }
    const std::string& getEndTime() const { return endTime_; }
    void setEndTime(std::string_view time) { endTime_ = time; }
    int getShowIcon() const { return showIcon_; }
    void setShowIcon(int show) { showIcon_ = show; }

private:
    int showActive_ = 0;
    int contiDays_ = 0;
    Money winMoney_ = 0;
    std::string startTime_;
    std::string endTime_;
    int showIcon_ = 0;
};

}  // namespace morvo
