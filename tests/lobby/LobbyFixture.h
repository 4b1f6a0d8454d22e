#pragma once

#include <string>
#include <vector>

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "lobby/LobbyScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ShownTexts.h"

namespace lobby_test {

/// A started engine with the data model, a recording host and a lobby that has entered the stage.
class LobbyTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        morvo::GameGlobal::initDataModal();
        host.answer("getWebViewIsShowing_", false);
        host.answer("getNetworkStatus_", true);
    }

    void TearDown() override {
        listener.stopObservingAll();
        lobby = nullptr;
        engine::director().replaceScene(engine::Scene::create());
        wait(support::kFrame);
        morvo::GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    /// Enters the lobby from a scene with the given tag.
    void enterLobby(int leavingTag = 0) {
        scene().setTag(leavingTag);
        lobby = engine::Ref<morvo::LobbyScene>(dynamic_cast<morvo::LobbyScene*>(morvo::LobbyScene::scene().get()));
        engine::director().replaceScene(lobby);
        wait(support::kFrame);
    }

    static morvo::ProfileParam& profile() { return *morvo::GameGlobal::dataModal->profileData->profileParam; }

    /// Writes the name of each post of the notification into `heard`, with its text payload if it has one.
    void listen(engine::Notification<> notification) {
        listener.observe(notification, [this, notification](engine::Object* payload) {
            const auto* text = dynamic_cast<engine::Text*>(payload);
            heard.push_back(text ? std::string(notification.name) + " " + text->value : std::string(notification.name));
        });
    }

    /// The texts of the labels under the node that are shown.
    static std::vector<std::string> shownTexts(const engine::Node& node) { return support::shownTexts(node); }

    support::RecordingHost host;
    engine::Ref<morvo::LobbyScene> lobby;
    engine::Observer listener;
    std::vector<std::string> heard;
};

}  // namespace lobby_test
