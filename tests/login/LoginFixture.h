#pragma once

#include <string>

#include "core/app/BuildValues.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "login/LoginLayer.h"
#include "login/LoginScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

namespace login_test {

/// A started engine with the data model and a recording host, on which `enter` puts a login scene. The device has
/// shown the login screen before, unless a test says otherwise, and its web utilities answer nothing.
class LoginTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        morvo::GameGlobal::initDataModal();
        morvo::GameGlobal::IsEnableAutoLogin = 1;
        morvo::LoginScene::bFirstAutoLogin = true;
        morvo::ComeToLogin.set(true);
        // A closed port: the first run's web request is refused at once.
        morvo::build::WebServer.set("http://127.0.0.1:9");
    }

    void TearDown() override {
        listener.stopObservingAll();
        login = nullptr;
        engine::director().replaceScene(engine::Scene::create());
        wait(support::kFrame);
        morvo::GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    /// The host remembers this account and password.
    void remember(std::string account, std::string password) {
        host.answer("getRememberedAccount_", morvo::HostValue{std::move(account)});
        host.answer("getRememberedPassword_", morvo::HostValue{std::move(password)});
    }

    /// Enters a new login scene and lets the entrance curtain, if any, rise.
    void enter() {
        login = morvo::LoginScene::create();
        engine::director().replaceScene(login);
        wait(1);
    }

    morvo::LoginLayer& panels() const { return *login->getLoginLayer(); }
    std::size_t callsTo(std::string_view method) const { return host.callsTo(method).size(); }

    void countPosts(engine::Notification<> notification) {
        listener.observe(notification, [this] { ++posts; });
    }

    support::RecordingHost host;
    engine::Ref<morvo::LoginScene> login;
    engine::Observer listener;
    int posts = 0;
};

}  // namespace login_test
