#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "casino/blackjack/BlackJackLayer.h"
#include "casino/blackjack/BlackJackScoreLayer.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "engine/base/Clock.h"
#include "tests/table/scene/TableFixture.h"

namespace blackjack_test {

/// The blackjack page on the stage as the lobby shows it, for the own player with the coins given, and a wall clock
/// that moves only with `wait`.
class BlackJackTest : public table_test::TableTest {
protected:
    using Message = std::pair<morvo::SocketKey, std::string>;

    void SetUp() override {
        TableTest::SetUp();
        engine::setWallClock([this] { return now; });
        listener.observe(morvo::ShowLobbyDialog,
                         [this](morvo::LobbyDialogParam* box) { dialogs.push_back(box->getDialogType()); });
    }

    void TearDown() override {
        page = nullptr;
        scene = nullptr;
        TableTest::TearDown();
    }

    static void setCoins(morvo::Money coins) {
        morvo::GameGlobal::dataModal->profileData->profileParam->setTMoney(coins);
    }

    static morvo::Money ownProfileCoins() {
        return morvo::GameGlobal::dataModal->profileData->profileParam->getTMoney();
    }

    /// The page pushed and shown, with the rules card already seen in this run.
    void openPage(morvo::Money coins) {
        setCoins(coins);
        data().setWillShowBJInfo(false);
        scene = engine::Scene::create();
        engine::director().replaceScene(scene);
        wait(support::kFrame);
        page = morvo::BlackJackLayer::create();
        scene->addChild(page);
        page->viewDidAppear();
        wait(support::kFrame);
        host.clear();
    }

    /// Messages that arrive together, as `GameData` queues them.
    static void arrive(const std::vector<Message>& messages) {
        for (const auto& [key, value] : messages) data().processKeyValue(key, value);
    }

    /// The deal of a hand of 10,000: the player's A and 6, the dealer's 9 and his face-down card, then the turn.
    void dealSoftSeventeen() {
        page->playClick();
        arrive({{morvo::SocketKey::BlackJackPlayerCard, R"(["11",["11"],[1,11]])"}});
        wait(0.5f);
        arrive({{morvo::SocketKey::BlackJackDealerCard, R"(["29",["29"],[9,0],"0"])"},
                {morvo::SocketKey::BlackJackPlayerCard, R"(["36",["11","36"],[7,17]])"},
                {morvo::SocketKey::BlackJackDealerCard, "[]"},
                {morvo::SocketKey::BlackJackTurn, "1"}});
        wait(2);
    }

    /// Runs frames for that long, with the wall clock.
    void wait(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / support::kFrame));
        for (int frame = 0; frame < frames; ++frame) {
            now += support::kFrame;
            TableTest::wait(support::kFrame);
        }
    }

    std::vector<std::string> takeSent() {
        std::vector<std::string> lines = host.sentLines();
        host.clear();
        return lines;
    }

    const morvo::BlackJackScoreLayer::Hand& player() const { return page->getScoreLayer()->getPlayer(); }
    const morvo::BlackJackScoreLayer::Hand& dealer() const { return page->getScoreLayer()->getDealer(); }

    engine::Ref<engine::Scene> scene;
    engine::Ref<morvo::BlackJackLayer> page;
    std::vector<morvo::LobbyDialogType> dialogs;
    double now = 1'000'000;
};

}  // namespace blackjack_test
