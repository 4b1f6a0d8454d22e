#include "login/LoginScene.h"

#include "core/app/SceneTag.h"
#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/GetHost.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "login/LoginEntranceLayer.h"
#include "login/LoginErrorLog.h"
#include "login/LoginLayer.h"
#include "login/RegisterLayer.h"
#include "login/RegisterLicenceLayer.h"

namespace morvo {
namespace {

constexpr int kEntranceZ = 1000;
/// Over the login panels, and inside their page, so that it slides away with them when a page comes on top.
constexpr int kChangeURLZ = 500;
constexpr std::string_view kForceSwitchTimer = "login.switch";
/// The host tells the player to update the app by itself; the line stays open for it.
constexpr std::string_view kNeedUpdate = "NeedUpdate";

/// What each kind of login tells the analytics and stores as the profile's login flag.
struct LoginKindInfo {
    std::string_view status;
    LoginFlag flag;
};

constexpr LoginKindInfo kLoginKinds[] = {
    {"Tollumar", LoginFlag::Account}, {"FB", LoginFlag::Facebook},     {"Yahoo", LoginFlag::Yahoo},
    {"Guest", LoginFlag::Guest},      {"Twitter", LoginFlag::Twitter}, {"Register", LoginFlag::Account},
};

/// The message box of a failed login: the texts are keys of the common table.
struct Failure {
    std::string_view result;
    bool logged;
    std::string_view message;
    std::string_view title;
};

constexpr Failure kFailures[] = {
    {"unknow", true, "請檢查網路是否連線再重新登入！", "登入失敗"},
    {"fail", false, "使用者名稱或密碼輸入錯誤 請重新輸入。", "登入失敗"},
    {"disconnect", true, "連線中斷，請檢查網路是否連線再重新連線。", "連線錯誤"},
    {"fixed", true, "伺服器發生錯誤 請稍候再試。", "連線錯誤"},
    {"MultipleLogin", false, "多重登入", "連線錯誤"},
};

/// The entrance plays once per run.
bool entranceShown = false;

std::string_view common(std::string_view key) {
    return localized(key, Table::Common);
}

void showMessage(std::string_view message, std::string_view title) {
    platform().showMessageBox(message, title, common("確認"));
}

}  // namespace

Ref<Scene> LoginScene::scene() {
    return create();
}

LoginScene* LoginScene::live() {
    return liveInstance<LoginScene>().get();
}

bool LoginScene::init() {
    logLine("LoginScene::initFirst");
    setSceneTag(*this, SceneTag::Login);
    liveInstance<LoginScene>() = this;
    errorLog_ = LoginErrorLog::create();
    errorLog_->setVisible(false);
    addChild(errorLog_);
    observe(LoginEntranceDone, [this] { onEnterDone(); });
    observe(NotifyLoadingDone, [this] { notifyLoadingDone(); });
    observe(ShowChangeURL, [this] {
        if (changeURLLayer_) changeURLLayer_->setVisible(true);
    });
    return true;
}

LoginScene::~LoginScene() {
    // A scene that goes by another way than the lobby must not stay anyone's listener.
    becomeTarget(false);
}

void LoginScene::becomeTarget(bool listening) {
    DataModal* model = GameGlobal::dataModal;
    if (!model) return;
    for (TargetNotifier** target :
         {&model->dataProcess->target, &model->getHost->target, &model->profileData->target}) {
        if (listening) {
            *target = this;
        } else if (*target == this) {
            *target = nullptr;
        }
    }
}

void LoginScene::onEnter() {
    PageStackScene::onEnter();
    textures().removeUnused();
    sheet_ = SpriteSheet(kSheet);
    seams::prefetchLobbySheet();
    loginLayer_ = LoginLayer::create();
    setFirstPage(loginLayer_);
    changeURLLayer_ = LoginChangeURLLayer::create();
    changeURLLayer_->setVisible(false);
    addAtVisibleOrigin(*loginLayer_, changeURLLayer_, kChangeURLZ);
    becomeTarget(true);

    std::string account;
    std::string password;
    NativeInterface::getAccount(account);
    NativeInterface::getPassword(password);
    if (!account.empty()) loginLayer_->setAccount(account);
    if (!password.empty()) loginLayer_->setPassword(password);
    // The next lobby opens on its home page.
    if (GameGlobal::dataModal) GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(0);

    if (entranceShown) return onEnterDone();
    entranceShown = true;
    addChild(LoginEntranceLayer::create(), kEntranceZ);
}

Ref<Layer> LoginScene::buildPage(PushLayer code) {
    switch (code) {
    case PushLayer::Register: return RegisterLayer::create();
    case PushLayer::RegisterLicence: return RegisterLicenceLayer::create();
    default: return nullptr;
    }
}

void LoginScene::onExit() {
    sheet_ = SpriteSheet();
    PageStackScene::onExit();
}

std::optional<LoginLeaveAction> LoginScene::chooseAutoLogin() const {
    const ProfileData& profile = *GameGlobal::dataModal->profileData;
    if (profile.pendingFacebookLogin) return LoginLeaveAction::Facebook;
    if (profile.pendingTwitterLogin) return LoginLeaveAction::Twitter;
    if (!bFirstAutoLogin) return std::nullopt;
    if (!loginLayer_->getAccount().empty() && !loginLayer_->getPassword().empty()) return LoginLeaveAction::Account;
    std::string token;
    NativeInterface::getFBToken(token);
    if (!token.empty()) return LoginLeaveAction::Facebook;
    return std::nullopt;
}

void LoginScene::onEnterDone() {
    if (!GameGlobal::dataModal || !loginLayer_) return;
    std::optional<LoginLeaveAction> action;
    if (GameGlobal::IsEnableAutoLogin != 0) {
        action = chooseAutoLogin();
        if (!action) {
            (void)InstallGameFlag.get();
            GameGlobal::IsEnableAutoLogin = 0;
        }
    }
    bFirstAutoLogin = false;
    ProfileData& profile = *GameGlobal::dataModal->profileData;
    profile.setOpenApp();
    if (!action) return loginLayer_->loginNodeComeBack();
    callFuncStartLogin(std::nullopt, *action);
    CodeUtility::addBigLoadingView(true, true);
    profile.processKeyValue(SocketKey::LoadingStartConnect, "");
}

void LoginScene::startLoginAction(LoginLeaveAction action) {
    if (LoginScene* scene = live()) scene->callFuncStartLogin(std::nullopt, action);
}

void LoginScene::callFuncStartLogin(std::optional<std::string> payload, LoginLeaveAction action) {
    DataModal* model = GameGlobal::dataModal;
    if (!model) return;
    errorLog_->clearAll();
    leaveAction_ = action;
    GetHost& host = *model->getHost;
    switch (action) {
    case LoginLeaveAction::Facebook: host.loginByFacebook(); break;
    case LoginLeaveAction::Yahoo: host.loginByYahoo(); break;
    case LoginLeaveAction::Guest: model->profileData->loginTrial(); break;
    case LoginLeaveAction::Twitter: host.loginByTwitter(); break;
    case LoginLeaveAction::Register:
        if (payload) host.registerByString(*payload);
        break;
    default: host.loginByAccountAndPassword(loginLayer_->getAccount(), loginLayer_->getPassword()); break;
    }
    const auto index = static_cast<std::size_t>(action);
    LoginFlag flag = LoginFlag::Account;
    if (index < std::size(kLoginKinds)) {
        analytics::logEvent("login", {{"login_status", std::string(kLoginKinds[index].status)}});
        flag = kLoginKinds[index].flag;
    }
    model->profileData->profileParam->setLoginFlag(flag);
}

void LoginScene::notifyLoginResult(const char* text) {
    const std::string_view result = text ? text : "";
    // A finished login changes nothing here: the lobby follows once the overlay's bar is full.
    if (result == "Socket_Done" || result == "Register_Done") return;
    CodeUtility::removeLoadingView();
    showFailure(result);
    NativeInterface::DataProcess_disconnect();
    if (loginLayer_) loginLayer_->loginNodeComeBack();
}

void LoginScene::showFailure(std::string_view result) {
    if (result.empty()) return;
    for (const Failure& failure : kFailures) {
        if (failure.result != result) continue;
        if (failure.logged) errorLog_->sendLog();
        return showMessage(common(failure.message), common(failure.title));
    }
    // The server's own refusal, as it sent it.
    showMessage(CodeUtility::getURLDecodedString(result), "");
}

void LoginScene::notifySocketResult(const char* text) {
    const std::string_view result = text ? text : "";
    CodeUtility::removeLoadingView();
    if (result == kNeedUpdate) return;
    if (result == "disconnect") {
        errorLog_->sendLog();
        showMessage(common("連線中斷，請檢查網路是否連線再重新連線。"), common("連線錯誤"));
        if (loginLayer_) loginLayer_->loginNodeComeBack();
        return;
    }
    // A social login finished in the host: the game-server login follows.
    const std::pair<std::string_view, LoginLeaveAction> social[] = {
        {"FBLogin", LoginLeaveAction::Facebook},
        {"YHLogin", LoginLeaveAction::Yahoo},
        {"TWLogin", LoginLeaveAction::Twitter},
    };
    for (const auto& [name, action] : social) {
        if (result == name && loginLayer_) return loginLayer_->loginNodeGoOutWithLoginAction(action);
    }
}

void LoginScene::notifyLoadingDone() {
    CodeUtility::removeLoadingView();
    if (leaveAction_ == LoginLeaveAction::Account && loginLayer_) {
        NativeInterface::updateIDPW(loginLayer_->getAccount(), loginLayer_->getPassword());
    } else if (leaveAction_ == LoginLeaveAction::Register) {
        post(RegisterLoginDone);
    }
    const Ref<Scene> lobby = seams::createLobbyScene();
    if (!lobby) {
        logWarning("the lobby cannot be built: the login scene stays");
        if (loginLayer_) loginLayer_->loginNodeComeBack();
        return;
    }
    if (DataModal* model = GameGlobal::dataModal) {
        model->getHost->target = nullptr;
        model->profileData->target = nullptr;
    }
    director().replaceScene(lobby);
}

void LoginScene::forceSwitchToLobbyScene() {
    schedule(kForceSwitchTimer, kForceSwitchInterval, [this](float) { waitForSwitchToLobbyScene(); });
}

void LoginScene::waitForSwitchToLobbyScene() {
    if (director().isPaused()) return;
    unschedule(kForceSwitchTimer);
    notifyLoginResult("Socket_Done");
}

void LoginScene::keyBackClicked() {
    if (!isSlideIdle()) return;
    if (getPageCount() <= 1) return NativeInterface::showIsExitGameDialog();
    pushToLayerByFlag(PushLayer::Pop, false, true);
}

}  // namespace morvo
