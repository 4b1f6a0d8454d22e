#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/TargetNotifier.h"
#include "core/data/session/DealerParam.h"

namespace morvo {

/// The player's birth date and e-mail have arrived.
inline constexpr Notification<> GetUserDataDone{"GetUserDataDone"};
/// A change of the user data has been answered: no text when it worked, else the reason to show.
inline constexpr Notification<Text> SetUserDataDone{"SetUserDataDone"};
inline constexpr Notification<> ChangePasswordSuccessful{"ChangePasswordSuccessful"};
/// A new trial account has its dealers: the lobby starts quick play.
inline constexpr Notification<> GoQuickPlay{"GoQuickPlay"};
/// A dealer has been hired: the hiring dialog disables its button, and the table redraws its dealer.
inline constexpr Notification<> DisableHireDealerButton{"NotifyDisableHireDealerButton"};
inline constexpr Notification<> ChangeDealerSprite{"NotifyChangeDealerSprite"};

/// The cached dealer list, below the writable folder: the line of the server's last list, which the lobby feeds back
/// at the next start so that the dealers show before the server answers.
inline constexpr std::string_view kDealerInfoFile = "dealerInfo.txt";

/// The settings page's data: the player's birth date and e-mail, the answers to user-data changes, and the dealers.
class SettingData : public TargetNotifier {
public:
    SettingData();
    SettingData(const SettingData&) = delete;
    SettingData& operator=(const SettingData&) = delete;
    virtual ~SettingData();

    void processKeyValue(SocketKey key, std::string_view value);

    const std::string& getNewNickName() const { return newNickName_; }
    void setNewNickName(std::string_view name) { newNickName_ = name; }

    const std::string& getEmail() const { return email_; }
    void setEmail(std::string_view email) { email_ = email; }

    int getYear() const { return year_; }
    void setYear(int year) { year_ = year; }
    int getMonth() const { return month_; }
    void setMonth(int month) { month_ = month; }
    int getDay() const { return day_; }
    void setDay(int day) { day_ = day; }

    DealerParam* getDealerParam() const { return dealerParam_.get(); }

private:
    void readUserData(const Json::Value& value);
    static void readUserDataResult(const Json::Value& value);
    void readDealerList(std::string_view line, const Json::Value& value);
    void readDealer(const Json::Value& dealer);
    void readHiredDealer(const Json::Value& value);
    void hire(int serial);

    std::string newNickName_;
    std::string email_;
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    const std::unique_ptr<DealerParam> dealerParam_;
};

}  // namespace morvo
