#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"
#include "login/LoginLeaveAction.h"

namespace morvo {

/// Opens the server switch screen.
inline constexpr Notification<> ShowChangeURL{"NotifyShowChangeURL"};

/// The lobby sets it when it is first entered: the player has played before.
inline const Setting<bool> LoginToLobby{"LoginToLobby"};
/// The login screen has been shown on this device before; the first showing asks the web utility for an old account.
inline const Setting<bool> ComeToLogin{"ComeToLogin"};

/// The login scene's bottom page, where the player chooses how to sign in: the guest panel (play at once, or go on
/// to the member panel) or the member panel (account, password, registration), and Facebook, Twitter and the
/// forgotten password under both. Two hidden ways lead to the server switch screen: the build's access code typed
/// into the account box, and a tap sequence on two invisible corner buttons.
class LoginLayer : public Creatable<LoginLayer, Layer>, public LayerPushProtocol {
public:
    static constexpr int kTag = 0x10000;
    static constexpr float kPanelFadeSeconds = 0.2f;
    /// Each corner tap must come within this time of the one before.
    static constexpr float kTapWindowSeconds = 1;
    static constexpr int kTapClearTag = 4982;

    bool init();

    /// Where the loading overlay and this page draw the player's avatar.
    static Point getAvatorPosition();

    void menuLoginGuestButtonSelector();
    void menuLoginButtonSelector();
    void menuRegisterButtonSelector();
    void menuLoginFacebookButtonSelector();
    void menuLoginTwitterButtonSelector();
    /// For a host that offers a Yahoo login; no button leads here.
    void menuLoginYahooButtonSelector();
    void menuGoToTollumarLoginSelect();
    void menuBackToGuestSelector();
    void menuForgotButtonSelector();
    void menuTestUrlClicked(MenuItem& corner);

    /// A social login has finished in the host: the game-server login follows.
    void loginNodeGoOutWithLoginAction(LoginLeaveAction action);
    /// The panels stay as they are while a login goes out: the loading overlay covers them.
    void loginNodeGoOut() {}
    /// After a failed or abandoned login: the panels as they should be now.
    void loginNodeComeBack();

    void setAccount(std::string_view account);
    void setPassword(std::string_view password);
    std::string getAccount() const;
    std::string getPassword() const;

    bool isMemberPanelShown() const;
    bool hasBackToGuestButton() const { return backToGuest_ != nullptr; }
    bool isHintWanted() const { return hintWanted_; }
    MenuItem* getCornerButtonA() const { return cornerA_; }
    MenuItem* getCornerButtonB() const { return cornerB_; }

    /// The machine check's answer: a JSON array whose first element lists the account and its detail.
    void accountDataRespone(bool succeeded, std::string_view body);
    /// The addresses that the forgotten-password button and the machine check open, with their random parts.
    static std::string forgotPasswordAddress(std::string_view version, std::string_view bundle,
                                             std::string_view device);
    static std::string machineCheckAddress(std::string_view device, std::string_view bundle, std::string_view version);

private:
    void buildScenery();
    void buildBottomBar();
    void buildPanels();
    void buildMemberPanel();
    void buildGuestPanel();
    void buildSharedButtons();
    void buildGuideOverlay();
    void buildCornerButtons();
    Ref<MenuItem> buildGuestButton();
    void observeNotifications();
    void chooseFirstPanel();

    void hideGuestMenuNode();
    void hideTollumarNode();
    void withdrawGuestPanel();
    void discardGuideOverlay();
    void loginNodeAnimationDone();
    void startAfterAFrame(LoginLeaveAction action);
    void checkOtherAppAccount();
    void notifyLoginAutoAccount(const Text* account);

    Ref<Node> panels_;
    Ref<Node> guestPanel_;
    Ref<Node> memberPanel_;
    Ref<ColorLayer> guideOverlay_;
    Ref<Label> otherWaysLabel_;
    Ref<Menu> menu_;
    std::vector<Ref<MenuItem>> guestItems_;
    std::vector<Ref<MenuItem>> memberItems_;
    Ref<MenuItem> backToGuest_;
    Ref<EditBox> accountBox_;
    Ref<EditBox> passwordBox_;
    LoginLeaveAction leaveAction_ = LoginLeaveAction::Account;
    Ref<MenuItem> cornerA_;
    Ref<MenuItem> cornerB_;
    std::vector<MenuItem*> tapHistory_;
    bool hintWanted_ = false;
    HttpClient machineCheck_;
};

}  // namespace morvo
