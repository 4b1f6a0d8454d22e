#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/pagestack/PageStackScene.h"
#include "login/LoginChangeURLLayer.h"
#include "login/LoginErrorLog.h"
#include "login/LoginLayer.h"
#include "login/LoginLeaveAction.h"

namespace morvo {

/// Posted when the lobby is reached after a registration.
inline constexpr Notification<> RegisterLoginDone{"NotifyRegisterLoginDone"};
/// Read when no automatic login starts; kept by the host's installer.
inline const Setting<int> InstallGameFlag{"InstallGameFlag"};

/// The scene that every logout, lost connection and refused login leads back to. Its bottom page is the login panels;
/// it plays the entrance once per run, decides about the automatic login, starts each login through the host, turns
/// the results into messages or the next step, and hands over to the lobby when the loading overlay is full.
class LoginScene : public Creatable<LoginScene, PageStackScene>, public TargetNotifier {
public:
    /// The saved account and Facebook token log in automatically only on the first showing in a run.
    static inline bool bFirstAutoLogin = true;
    static constexpr float kForceSwitchInterval = 1.0f / 60;
    /// The scene's frames, which all lie on the one picture "login/login.png" beside the list.
    static constexpr std::string_view kSheet = "login/login.plist";

    /// Null when the scene cannot be set up.
    static Ref<Scene> scene();
    /// The login scene that runs now, or null.
    static LoginScene* live();

    ~LoginScene() override;

    bool init();
    void onEnter() override;
    void onExit() override;

    /// The host has switched to the lobby itself: once the director runs again, that counts as a finished login.
    void forceSwitchToLobbyScene();
    /// Starts a login of the kind; a registration sends the payload's text.
    void callFuncStartLogin(std::optional<std::string> payload, LoginLeaveAction action);
    static void startLoginAction(LoginLeaveAction action);

    void notifyLoginResult(const char* text) override;
    void notifySocketResult(const char* text) override;
    void notifyLoadingDone();
    void keyBackClicked() override;

    LoginLayer* getLoginLayer() const { return loginLayer_; }
    /// Hidden until the login panels ask for it.
    LoginChangeURLLayer* getChangeURLLayer() const { return changeURLLayer_; }
    LoginErrorLog* getErrorLog() const { return errorLog_; }
    LoginLeaveAction getLeaveAction() const { return leaveAction_; }

protected:
    Ref<Layer> buildPage(PushLayer code) override;

private:
    void onEnterDone();
    /// The kind of login that the decision starts, if any.
    std::optional<LoginLeaveAction> chooseAutoLogin() const;
    void waitForSwitchToLobbyScene();
    void becomeTarget(bool listening);
    void showFailure(std::string_view result);

    LoginLeaveAction leaveAction_ = LoginLeaveAction::Account;
    Ref<LoginErrorLog> errorLog_;
    Ref<LoginLayer> loginLayer_;
    Ref<LoginChangeURLLayer> changeURLLayer_;
    SpriteSheet sheet_;
};

}  // namespace morvo
