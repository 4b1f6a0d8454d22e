/*
 * Login, session and profile messages from the server arrive at processKeyValue, which hands each
 * to the handler for its key. The login and logout calls go the other way, through NativeInterface
 * to the host platform. Login outcomes reach the registered target through notifyTarget, and
 * beginSession records a session before the loading moves on. The player's profile record is
 * created together with this object.
 */
#include "core/data/session/ProfileData.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {

ProfileData::ProfileData() : profileParam(ProfileParam::create()) {}

ProfileData::~ProfileData() = default;

void ProfileData::processKeyValue(SocketKey key, std::string_view value) {
    switch (key) {
    case SocketKey::LoginElsewhere: return onLoginElsewhere();
    case SocketKey::LoginResult: return onLoginResult(value);
    // Accepted and ignored, just as an unlisted key is.
    case SocketKey::Key004: return;
    case SocketKey::SessionStatus: return onSessionStatus(value);
    case SocketKey::RegisterResult: return onRegisterResult(value);
    case SocketKey::Verify1Result: return onVerify1Result(value);
    case SocketKey::Verify2Result: return onVerify2Result(value);
    case SocketKey::Key009: return onKey009();
    case SocketKey::LoginFacebookResult: return onFacebookResult(value);
    case SocketKey::LoginTwitterResult: return onTwitterResult(value);
    case SocketKey::LoginTrialResult: return onTrialResult(value);
    case SocketKey::TrialToRegularResult: return onTrialToRegularResult(value);
    case SocketKey::ServerMessage: return onServerMessage(value);
    case SocketKey::Key015: return onKey015(value);
    case SocketKey::LoadingStartConnect:
    case SocketKey::LoadingSettings:
    case SocketKey::LoadingServerConnect:
    case SocketKey::LoadingLobbyStep1:
    case SocketKey::LoadingLobbyStep2:
    case SocketKey::LoadingProfile:
    // All seven loading keys share this call, and the key itself says which step was reached.
    case SocketKey::LoadingEnteredLobby: return raiseLoadingStep(key);
    case SocketKey::LobbyMaintenance: return onMaintenance(value);
    case SocketKey::ProfileTMoney: return onTMoney(value);
    case SocketKey::ProfileLevelUp: return onLevelUp(value);
    default: return;
    }
}

void ProfileData::loginFacebook() {
    NativeInterface::loginByFacebook();
}

void ProfileData::logoutFacebook() {
    // The stored session key is reset before the platform is asked to log out.
    FacebookLastOldSessionKey.set({});
    NativeInterface::logoutByFacebook();
}

void ProfileData::loginYahoo() {
    NativeInterface::loginByYahoo();
}

void ProfileData::logoutYahoo() {
    NativeInterface::logoutByYahoo();
}

void ProfileData::loginTwitter() {
    NativeInterface::loginByTwitter();
}

void ProfileData::loginTrial() {
    NativeInterface::loginByTrial();
}

void ProfileData::setOpenApp() {
    appOpened = true;
    // Opening the app also withdraws any pending Facebook or Twitter login.
    pendingFacebookLogin = false;
    pendingTwitterLogin = false;
}

void ProfileData::showLoginFailDialog(std::string_view a, std::string_view b, std::string_view c) {
    NativeInterface::ProfileData_showLoginFailDialog(a, b, c);
}

std::string_view ProfileData::getVerifyName(std::uint8_t level) {
    // Levels 1 to 4 have names of their own; 0 and everything from 5 up read as an ordinary
    // member.
    switch (level) {
    case 1: return localized("認證會員", Table::Common);
    case 2: return localized("金卡會員", Table::Common);
    case 3: return localized("紅卡會員", Table::Common);
    case 4: return localized("黑卡會員", Table::Common);
    default: return localized("一般會員", Table::Common);
    }
}

void ProfileData::notifyTarget(const char* text) const {
    // Without a target the result is dropped, not kept for a later one.
    if (target) target->notifyLoginResult(text);
}

void ProfileData::beginSession(std::string_view key, LoginKind kind) {
    // Key and kind are set before the step is raised, so code that reacts to the step already
    // finds the new session.
    sessionKey = key;
    loginKind = kind;
    raiseLoadingStep(SocketKey::LoadingProfile);
}

}  // namespace morvo
