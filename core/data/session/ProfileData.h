#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/TargetNotifier.h"
#include "core/data/session/ProfileParam.h"

namespace morvo {

/// The whole profile has been read again: every page that shows money, level or names refreshes.
inline constexpr Notification<> SessionStatusDone{"SessionStatusDone"};
/// The answers of the verification and conversion pages: no payload on success, the server's refusal otherwise.
inline constexpr Notification<Text> Verify1Done{"NotifyVerify1Done"};
inline constexpr Notification<Text> Verify2Done{"NotifyVerify2Done"};
inline constexpr Notification<Text> TrialToRegularDone{"NotifyTrialToRegularDone"};
/// A refused guest login named the guest account that the device already has.
inline constexpr Notification<Text> LoginAutoAccount{"NotifyLoginAutoAccount"};

// Stored by the session; the host reads the first two.
/// The session key of the last Facebook login; empty after a Facebook logout.
inline const Setting<std::string> FacebookLastOldSessionKey{"FacebookLastOldSessionKey"};
/// 0 once a guest login has succeeded.
inline const Setting<int> AndroidFakeMacAddress{"AndroidFakeMacAddress"};
/// The guest account that this device signs in with.
inline const Setting<std::string> TrialLoginAccount{"TrialLoginAccount"};
/// 1 once this device's guest account has become a member account (a guest login is then refused with -1).
inline const Setting<int> TrialConverted{"ttred"};

/// The login that waits for its session status.
enum class LoginKind : std::uint8_t {
    None = 0,
    Login = 1,
    Register = 2,
    Verify = 3,
    TrialToRegular = 4,
    Guest = 100,
};

/// The player's session: the key that the server hands out at login, the kind of login under way and the own profile.
/// It decodes the login and session messages, asks for the profile after every login and reports the outcome to its
/// target.
class ProfileData {
public:
    ProfileData();
    ~ProfileData();
    ProfileData(const ProfileData&) = delete;
    ProfileData& operator=(const ProfileData&) = delete;

    /// The one listener for login results: the scene that has entered the stage. Never owned.
    TargetNotifier* target = nullptr;
    /// The current login's key; the host reads and writes it. Never logged.
    std::string sessionKey;
    const Ref<ProfileParam> profileParam;
    LoginKind loginKind = LoginKind::None;
    /// A social login finished before the login scene was up; the scene resumes it.
    bool pendingFacebookLogin = false;
    bool pendingTwitterLogin = false;
    bool appOpened = false;

    /// One server message of the login and session family; other keys are ignored.
    void processKeyValue(SocketKey key, std::string_view value);

    void loginFacebook();
    void logoutFacebook();
    void loginYahoo();
    void logoutYahoo();
    void loginTwitter();
    /// The host's guest login.
    void loginTrial();

    /// The login scene is up: social logins report to it from now on.
    void setOpenApp();

    /// The host's own dialog for a refused account login.
    void showLoginFailDialog(std::string_view a, std::string_view b, std::string_view c);

    /// The member title of a verification level.
    static std::string_view getVerifyName(std::uint8_t level);

private:
    void notifyTarget(const char* text) const;
    void raiseLoadingStep(SocketKey step);
    /// A login reply succeeded: the key and kind are kept and the profile is about to be asked for.
    void beginSession(std::string_view key, LoginKind kind);

    void onLoginElsewhere();
    void onLoginResult(std::string_view value);
    void onSessionStatus(std::string_view value);
    void onRegisterResult(std::string_view value);
    void onVerify1Result(std::string_view value);
    void onVerify2Result(std::string_view value);
    void onFacebookResult(std::string_view value);
    void onTwitterResult(std::string_view value);
    void onTrialResult(std::string_view value);
    void onTrialToRegularResult(std::string_view value);
    void onKey009();
    void onKey015(std::string_view value);
    void onServerMessage(std::string_view value);
    void onMaintenance(std::string_view value);
    void onTMoney(std::string_view value);
    void onLevelUp(std::string_view value);

    void completeLogin();
};

}  // namespace morvo
