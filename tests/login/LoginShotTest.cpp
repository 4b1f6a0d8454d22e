/*
 * Takes pictures of the login screen, first with the guest panel alone and then with the
 * old-account question on top, once for each screen in the list. SetUp prepares the data model,
 * the flags and the host's language answer before it creates the scene.
 */
#include "core/data/DataModal.h"
#include "login/LoginAccountHintLayer.h"
#include "login/LoginScene.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"

using namespace morvo;

namespace {

/// The login panels and the first run's old-account question over the package's own pictures.
class LoginShotTest : public support::ScreenShotTest {
protected:
    void SetUp() override {
        ScreenShotTest::SetUp();
        GameGlobal::initDataModal();
        GameGlobal::IsEnableAutoLogin = 0;
        ComeToLogin.set(true);
        host.answer("getCurrentLanguage", HostValue{std::string("zh")});
        login = LoginScene::create();
        director().replaceScene(login);
        wait(1);
    }

    void TearDown() override {
        // The reference goes before the scene is replaced, and one frame passes before the data
        // model is destroyed, so the scene is gone by then.
        login = nullptr;
        director().replaceScene(Scene::create());
        wait(support::kFrame);
        GameGlobal::destoryDataModal();
        ScreenShotTest::TearDown();
    }

    support::RecordingHost host;
    Ref<LoginScene> login;
};

TEST_P(LoginShotTest, GuestPanelAndTheOldAccountQuestion) {
    shoot("login-guest");
    // Added by hand, so the picture needs no answer from the web.
    login->getLoginLayer()->addChild(LoginAccountHintLayer::create("player88", "Tollumar"), 10);
    shoot("login-hint");
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
