#pragma once

#include <string>
#include <vector>

#include "core/app/SceneTag.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopData.h"
#include "core/pagestack/LayerPushScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ShownTexts.h"

namespace shop_test {

/// A started engine with the data model and a recording host, on a scene of the given tag, for the own player "me".
class ShopTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        morvo::GameGlobal::initDataModal();
        runScene(morvo::SceneTag::Lobby);
        sessionStatus(50, 0);
    }

    void TearDown() override {
        listener.stopObservingAll();
        engine::director().replaceScene(engine::Scene::create());
        wait(support::kFrame);
        morvo::GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    void runScene(morvo::SceneTag tag) {
        engine::Ref<morvo::LayerPushScene> running = engine::make<morvo::LayerPushScene>();
        morvo::setSceneTag(*running, tag);
        engine::director().replaceScene(running);
        wait(support::kFrame);
    }

    /// The own profile as a session status of the server gives it; it also posts "SessionStatusDone".
    static void sessionStatus(morvo::Money coins, int points, bool blackListed = false) {
        morvo::GameGlobal::dataModal->profileData->processKeyValue(
            morvo::SocketKey::SessionStatus,
            fmt::format(R"({{"fetch_ok":1,"userid":"me","tmoney":"{}","gs_point":{},"multi_gmoney":{}}})", coins,
                        points, blackListed ? 1 : 0));
    }

    static morvo::ProfileParam& profile() { return *morvo::GameGlobal::dataModal->profileData->profileParam; }
    static morvo::ShopData& shop() { return *morvo::GameGlobal::dataModal->shopData; }

    /// Store items of one category, named "item0" ..., with wids from 100 and serials "pic0" ...
    static std::string storeList(int count, std::string_view category = "A", morvo::Money price = 50) {
        std::string items;
        for (int i = 0; i < count; ++i) {
            items += fmt::format(R"({}{{"name":"item{}","wid":"{}","serial":"pic{}","tmoney":"{}","store":"{}"}})",
                                 i == 0 ? "" : ",", i, 100 + i, i, price, category);
        }
        return fmt::format(R"({{"list":[{}]}})", items);
    }

    std::vector<std::string> takeSent() {
        std::vector<std::string> lines = host.sentLines();
        host.clear();
        return lines;
    }

    static std::vector<std::string> shownTexts(const engine::Node& node) { return support::shownTexts(node); }

    support::RecordingHost host;
    engine::Observer listener;
};

}  // namespace shop_test
