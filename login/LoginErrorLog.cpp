/*
 * A posted entry passes through notifyLoginErrorLog, which drops null and reads the clock, to
 * append, which formats the line and adds it to one growing string. init and the destructor switch
 * the host's error logging on and off as a pair.
 */
#include "login/LoginErrorLog.h"

#include "core/bridge/NativeInterface.h"
#include "core/widgets/TmAdLoadingLayer.h"

namespace morvo {
namespace {

constexpr int kYearsFrom = 1900;

}  // namespace

bool LoginErrorLog::init() {
    NativeInterface::DataProcess_ErrorLogEnable(true);
    observe(NotifyLoginErrorLog, [this](Text* entry) { notifyLoginErrorLog(entry); });
    observe(NotifyLoadingTimeout, [this] { notifyLoadingTimeout(); });
    return true;
}

LoginErrorLog::~LoginErrorLog() {
    NativeInterface::DataProcess_ErrorLogEnable(false);
}

void LoginErrorLog::append(std::string_view entry, const std::tm& localTime) {
    // tm counts years from 1900 and months from 0, so tm_year 114 and tm_mon 1 print as 2014-02.
    log_ +=
        fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} : {}\n", localTime.tm_year + kYearsFrom, localTime.tm_mon + 1,
                    localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec, entry);
}

void LoginErrorLog::notifyLoginErrorLog(const Text* entry) {
    if (!entry) return;
    const std::time_t now = static_cast<std::time_t>(wallClock());
    std::tm local{};
    localtime_r(&now, &local);
    append(entry->value, local);
}

}  // namespace morvo
