#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileDataReply.h"
#include "core/toolbox/text/StringTables.h"

// The server's answers to the login, registration, verification and guest commands.

namespace morvo {
namespace {

/// Asks for the whole profile, which completes a login.
constexpr std::string_view kFullSessionStatus = "session_status [1]";
/// The same without the arguments, after a registration.
constexpr std::string_view kSessionStatus = "session_status";

// Positions in a login reply.
constexpr Json::ArrayIndex kSessionKey = 1;
constexpr Json::ArrayIndex kMessage = 1;
constexpr Json::ArrayIndex kTrialAccount = 2;

/// Replies that carry a result and a session key or message; the rest carry at least a result.
constexpr Json::ArrayIndex kKeyedReply = 2;
constexpr Json::ArrayIndex kFlagReply = 1;

/// The guest login's answer when the guest account has already become a member account.
constexpr int kTrialConverted = -1;

/// The fewest characters of a guest account worth keeping.
constexpr std::size_t kLeastTrialAccount = 2;

/// The pages read a notification without payload as success, so a refusal always carries a text.
Ref<Text> refusalText(const ProfileDataReply& reply) {
    std::string text = reply.text(kMessage);
    if (text.empty()) text = localized("伺服器發生錯誤 請稍候再試。", Table::Common);
    return Text::create(text);
}

}  // namespace

void ProfileData::onLoginResult(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::LoginResult, value, kKeyedReply);
    if (!reply) return;
    if (reply->succeeded()) {
        beginSession(reply->text(kSessionKey), LoginKind::Login);
        DataProcess::sendString(kFullSessionStatus);
        return;
    }
    notifyTarget(nullptr);
    showLoginFailDialog(reply->text(1), reply->text(2), reply->text(3));
}

void ProfileData::onRegisterResult(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::RegisterResult, value, kKeyedReply);
    if (!reply) return;
    if (reply->succeeded()) {
        beginSession(reply->text(kSessionKey), LoginKind::Register);
        DataProcess::sendString(kSessionStatus);
        return;
    }
    notifyTarget(reply->text(kMessage).c_str());
}

void ProfileData::onVerify1Result(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::Verify1Result, value, kFlagReply);
    if (!reply) return;
    if (reply->succeeded()) return post(Verify1Done);
    post(Verify1Done, refusalText(*reply));
}

void ProfileData::onVerify2Result(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::Verify2Result, value, kFlagReply);
    if (!reply) return;
    if (!reply->succeeded()) return post(Verify2Done, refusalText(*reply));
    // The second step gives no session key, and the overlay has no step for it.
    loginKind = LoginKind::Verify;
    DataProcess::sendString(kFullSessionStatus);
}

void ProfileData::onKey009() {
    loginKind = LoginKind::Login;
    raiseLoadingStep(SocketKey::LoadingProfile);
    DataProcess::sendString(kSessionStatus);
}

void ProfileData::onFacebookResult(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::LoginFacebookResult, value, kKeyedReply);
    if (!reply) return;
    // The host hands the last key back to Facebook's next login, also after a refusal.
    FacebookLastOldSessionKey.set(reply->text(kSessionKey));
    if (!reply->succeeded()) {
        logoutFacebook();
        return notifyTarget(reply->text(kMessage).c_str());
    }
    beginSession(reply->text(kSessionKey), LoginKind::Login);
    NativeInterface::updateFacebook();
    DataProcess::sendString(kFullSessionStatus);
}

void ProfileData::onTwitterResult(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::LoginTwitterResult, value, kKeyedReply);
    if (!reply) return;
    if (!reply->succeeded()) {
        NativeInterface::logoutByTwitter();
        return notifyTarget(reply->text(kMessage).c_str());
    }
    beginSession(reply->text(kSessionKey), LoginKind::Login);
    DataProcess::sendString(kFullSessionStatus);
}

void ProfileData::onTrialResult(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::LoginTrialResult, value, kKeyedReply);
    if (!reply) return;
    const std::string account = reply->text(kTrialAccount);
    const bool accountKept = utf8::length(account) >= kLeastTrialAccount;
    if (reply->succeeded()) {
        AndroidFakeMacAddress.set(0);
        sessionKey = reply->text(kSessionKey);
        loginKind = LoginKind::Guest;
        if (accountKept) TrialLoginAccount.set(account);
        raiseLoadingStep(SocketKey::LoadingProfile);
        DataProcess::sendString(kFullSessionStatus);
        return;
    }
    if (reply->result() == kTrialConverted) TrialConverted.set(1);
    if (accountKept) {
        TrialLoginAccount.set(account);
        post(LoginAutoAccount, account);
    }
    notifyTarget(reply->text(kMessage).c_str());
}

void ProfileData::onTrialToRegularResult(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::TrialToRegularResult, value, kFlagReply);
    if (!reply) return;
    if (reply->succeeded()) {
        loginKind = LoginKind::TrialToRegular;
        DataProcess::sendString(kFullSessionStatus);
        return;
    }
    if (reply->size() > kMessage) return post(TrialToRegularDone, reply->text(kMessage));
    post(TrialToRegularDone, localized("轉換失敗，請稍候再試", Table::Common));
}

void ProfileData::onKey015(std::string_view value) {
    const auto reply = ProfileDataReply::read(SocketKey::Key015, value, kKeyedReply);
    if (!reply) return;
    if (!reply->succeeded()) return notifyTarget(reply->text(kMessage).c_str());
    beginSession(reply->text(kSessionKey), LoginKind::Guest);
    DataProcess::sendString(kFullSessionStatus);
}

}  // namespace morvo
