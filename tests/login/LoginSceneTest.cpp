/*
 * Tests the login scene between host and panels: how it answers results from the server, which
 * host method each kind of login calls, when it logs in by itself, and how it hands over to the
 * lobby. Input comes as direct calls with result texts or as posted notifications, and the
 * recording host shows what the scene sent out. Global flags and the data model decide what
 * `enter` does, so tests set them before it. Calls pile up in the host, and tests that compare
 * steps clear it in between.
 */
#include "core/app/SceneTag.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/GetHost.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileParam.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "login/LoginErrorLog.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/HostileValues.h"

using namespace morvo;
using login_test::LoginTest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LoginSceneTest = LoginTest;

TEST_F(LoginSceneTest, ResultsShowTheirMessageDropTheLineAndBringThePanelsBack) {
    struct Case {
        const char* result;
        std::vector<std::string> alerts;
        bool dropsLine;
    };
    // The two "Done" results say nothing and keep the line. Every other row drops it, even the
    // empty and the null result, which have no message to show.
    const Case cases[] = {
        {"Socket_Done", {}, false},
        {"Register_Done", {}, false},
        {"fail", {"使用者名稱或密碼輸入錯誤 請重新輸入。"}, true},
        {"fixed", {"伺服器發生錯誤 請稍候再試。"}, true},
        {"MultipleLogin", {"多重登入"}, true},
        // The server's own refusal comes URL-encoded and is shown decoded.
        {"%E5%B8%B3%E8%99%9F%E5%B7%B2%E5%81%9C%E7%94%A8", {"帳號已停用"}, true},
        {"", {}, true},
        {nullptr, {}, true},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result ? c.result : "(null)");
        platform.alerts.clear();
        // Cleared for each row, so the count of disconnects below is 0 or 1 for this result alone.
        host.clear();
        login->notifyLoginResult(c.result);
        EXPECT_EQ(platform.alerts, c.alerts);
        EXPECT_EQ(callsTo("disconnect_"), c.dropsLine ? 1u : 0u);
    }
    // Whatever else the host reports, the scene shows at most one message and stays usable.
    for (const std::string& text : support::hostileValues()) {
        platform.alerts.clear();
        login->notifyLoginResult(text.c_str());
        login->notifySocketResult(text.c_str());
        // Two reports are made per text, and each may show one message.
        EXPECT_LE(platform.alerts.size(), 2u);
    }
    EXPECT_EQ(engine::director().getRunningScene(), login.get());
}

TEST_F(LoginSceneTest, ConnectionResultsWarnOrContinueTheSocialLogin) {
    enter();
    // An update notice and a null result both pass without a message here.
    login->notifySocketResult("NeedUpdate");
    login->notifySocketResult(nullptr);
    EXPECT_THAT(platform.alerts, IsEmpty());

    login->notifySocketResult("disconnect");
    EXPECT_THAT(platform.alerts, ElementsAre("連線中斷，請檢查網路是否連線再重新連線。"));
    // The line is already down: nothing is dropped again.
    EXPECT_EQ(callsTo("disconnect_"), 0u);

    // This result carries on a Twitter login that was waiting for the connection; the call to the
    // host follows within some frames.
    login->notifySocketResult("TWLogin");
    wait(support::kFrame * 2);
    EXPECT_EQ(callsTo("loginByTwitter_"), 1u);
    EXPECT_EQ(login->getLeaveAction(), LoginLeaveAction::Twitter);
}

TEST_F(LoginSceneTest, EachKindOfLoginCallsItsHostMethodAndStoresItsFlag) {
    struct Case {
        LoginLeaveAction action{};
        std::optional<std::string> payload;
        const char* method{};
        LoginFlag flag{};
    };
    // The method is the host call expected, null where none may happen. The last row is a value
    // outside the enumeration, which falls back to the account login.
    const Case cases[] = {
        {LoginLeaveAction::Account, {}, "loginByAccountAndPassword_", LoginFlag::Account},
        {LoginLeaveAction::Facebook, {}, "loginByFacebook_", LoginFlag::Facebook},
        {LoginLeaveAction::Yahoo, {}, "loginByYahoo_", LoginFlag::Yahoo},
        {LoginLeaveAction::Guest, {}, "loginByTrial_", LoginFlag::Guest},
        {LoginLeaveAction::Twitter, {}, "loginByTwitter_", LoginFlag::Twitter},
        {LoginLeaveAction::Register, "[\"form\"]", "regisiterByString_", LoginFlag::Account},
        // A registration without its form sends nothing.
        {LoginLeaveAction::Register, {}, nullptr, LoginFlag::Account},
        {static_cast<LoginLeaveAction>(9), {}, "loginByAccountAndPassword_", LoginFlag::Account},
    };
    remember("player", "secret");
    GameGlobal::IsEnableAutoLogin = 0;
    enter();
    ProfileParam& profile = *GameGlobal::dataModal->profileData->profileParam;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        host.clear();
        // Starts from a flag that differs from the expected one, so a login that forgets to store
        // its flag fails here.
        profile.setLoginFlag(c.flag == LoginFlag::Guest ? LoginFlag::Facebook : LoginFlag::Guest);
        login->callFuncStartLogin(c.payload, c.action);
        const std::vector<std::string> methods = host.methods();
        if (c.method) {
            EXPECT_THAT(methods, testing::Contains(c.method));
        } else {
            // Nothing reaches the host, yet the flag is still checked below: it is stored even
            // when the form is missing.
            EXPECT_THAT(methods, IsEmpty());
        }
        EXPECT_EQ(profile.getLoginFlag(), c.flag);
    }
    // The host is cleared for each row, so this holds the calls of the last row alone: the unknown
    // action logs in with the remembered account and password.
    const std::vector<support::HostCall> accountLogins = host.callsTo("loginByAccountAndPassword_");
    ASSERT_EQ(accountLogins.size(), 1u);
    EXPECT_EQ(accountLogins[0].text(0), "player");
    EXPECT_EQ(accountLogins[0].text(1), "secret");
}

TEST_F(LoginSceneTest, ASavedAccountLogsInByItselfOnlyOnTheFirstShowing) {
    remember("player", "secret");
    enter();
    // The fixture leaves both switches on, the automatic login and the first showing; with a
    // remembered account that is enough for a login.
    EXPECT_EQ(callsTo("loginByAccountAndPassword_"), 1u);
    EXPECT_FALSE(LoginScene::bFirstAutoLogin);

    // Back at the login scene later in the same run: the panels, and no login.
    host.clear();
    enter();
    EXPECT_EQ(callsTo("loginByAccountAndPassword_"), 0u);
    // The second showing also turns the automatic login off for whatever comes after it.
    EXPECT_EQ(GameGlobal::IsEnableAutoLogin, 0);
}

TEST_F(LoginSceneTest, APendingSocialLoginResumesEvenAfterTheFirstShowing) {
    // A pending login does not depend on this flag, unlike the saved account above. It is used up
    // by the one attempt.
    LoginScene::bFirstAutoLogin = false;
    GameGlobal::dataModal->profileData->pendingFacebookLogin = true;
    enter();
    EXPECT_EQ(callsTo("loginByFacebook_"), 1u);
    EXPECT_FALSE(GameGlobal::dataModal->profileData->pendingFacebookLogin);
}

TEST_F(LoginSceneTest, NothingToLogInWithTurnsTheAutomaticLoginOff) {
    // Any value other than 0 will do: entering the login scene has to reset the page that the
    // lobby would open.
    GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(3);
    enter();
    EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage(), 0);
    EXPECT_THAT(host.methods(), testing::Not(testing::Contains("loginByAccountAndPassword_")));
    EXPECT_EQ(GameGlobal::IsEnableAutoLogin, 0);
}

TEST_F(LoginSceneTest, AFullBarRemembersTheAccountAndHandsOverToTheLobby) {
    remember("player", "secret");
    enter();
    post(NotifyLoadingDone);
    EXPECT_EQ(callsTo("updateRememberedAccountPassword_"), 1u);
    // The scene lets go of the data model in the same call, before the lobby replaces it one frame
    // later, so no late answer reaches a scene on its way out.
    EXPECT_EQ(GameGlobal::dataModal->profileData->target, nullptr);
    EXPECT_EQ(GameGlobal::dataModal->getHost->target, nullptr);
    wait(support::kFrame);
    EXPECT_EQ(runningSceneTag(), SceneTag::Lobby);
}

TEST_F(LoginSceneTest, AFullBarAfterARegistrationTellsTheForm) {
    GameGlobal::IsEnableAutoLogin = 0;
    enter();
    countPosts(RegisterLoginDone);
    login->callFuncStartLogin("[]", LoginLeaveAction::Register);
    post(NotifyLoadingDone);
    EXPECT_EQ(posts, 1);
    // After a registration the scene stores no account itself; it posts RegisterLoginDone and
    // leaves the storing to the form.
    EXPECT_EQ(callsTo("updateRememberedAccountPassword_"), 0u);
}

TEST_F(LoginSceneTest, TheSceneStopsListeningWhenItGoes) {
    enter();
    // Makes sure the scene was registered at all, or the null checks below would prove nothing.
    ASSERT_EQ(GameGlobal::dataModal->dataProcess->target, login.get());
    // The fixture's own reference would keep the scene alive after the replacement, so it goes
    // first.
    login = nullptr;
    engine::director().replaceScene(engine::Scene::create());
    wait(support::kFrame);
    EXPECT_EQ(GameGlobal::dataModal->dataProcess->target, nullptr);
    EXPECT_EQ(GameGlobal::dataModal->getHost->target, nullptr);
    EXPECT_EQ(GameGlobal::dataModal->profileData->target, nullptr);
}

TEST_F(LoginSceneTest, TheBackKeyAsksToLeaveAndPagesThatCannotBeBuiltChangeNothing) {
    GameGlobal::IsEnableAutoLogin = 0;
    enter();
    login->keyBackClicked();
    EXPECT_EQ(host.messages().size(), 1u);
    // These codes need data or pages that are not there: with one page on the stack, nothing can
    // be popped. The stack must stay idle with its one page, ready for the next push.
    for (PushLayer code : {PushLayer::RegisterConvert, PushLayer::Verify, PushLayer::PopTwo, PushLayer::Pop}) {
        login->pushToLayerByFlag(code, false, true);
        EXPECT_TRUE(login->isSlideIdle());
        EXPECT_EQ(login->getPageCount(), 1u);
    }
    login->pushToLayerByLayer(nullptr, false, true);
    EXPECT_TRUE(login->isSlideIdle());
}

TEST_F(LoginSceneTest, TheErrorLogStampsEachEntryAndEmptiesAtEveryLogin) {
    enter();
    LoginErrorLog& log = *login->getErrorLog();
    std::tm at{};
    // std::tm counts years from 1900 and months from 0, so 114 and 1 stand for February 2014.
    at.tm_year = 2014 - 1900;
    at.tm_mon = 1;
    at.tm_mday = 3;
    at.tm_hour = 9;
    at.tm_min = 5;
    at.tm_sec = 7;
    log.append("Loading=開始連線..", at);
    // Single digits are padded to two, and each entry ends in a line break, which the count below
    // relies on.
    EXPECT_EQ(log.getLog(), "2014-02-03 09:05:07 : Loading=開始連線..\n");
    post(NotifyLoginErrorLog, "second");
    // A null entry adds no line: the first entry and "second" make the two counted below.
    log.notifyLoginErrorLog(nullptr);
    EXPECT_EQ(std::count(log.getLog().begin(), log.getLog().end(), '\n'), 2);

    // A new login of any kind starts with an empty log, so the log covers one attempt.
    login->callFuncStartLogin(std::nullopt, LoginLeaveAction::Guest);
    EXPECT_THAT(log.getLog(), IsEmpty());
}

}  // namespace
