#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "casino/bonus/BonusLayer.h"
#include "casino/bonus/BonusScene.h"
#include "engine/base/Clock.h"
#include "tests/table/scene/TableFixture.h"

namespace bonus_test {

/// The bonus table opened as the lobby opens it, for the own player "me@home" and one other player, with a wall
/// clock that moves only with `wait`, so that the hand's timers and the clocks agree exactly.
class BonusTableTest : public table_test::TableTest {
protected:
    using Message = std::pair<morvo::SocketKey, std::string>;

    void SetUp() override {
        TableTest::SetUp();
        engine::setWallClock([this] { return now; });
    }

    void TearDown() override {
        bonusScene = nullptr;
        TableTest::TearDown();
    }

    void openBonusTable() {
        bonusScene = morvo::BonusScene::scene();
        engine::director().replaceScene(bonusScene);
        wait(support::kFrame);
    }

    /// The seat list with the own player first, and the other player "amy".
    static std::string seats(morvo::Money ownCoins) {
        return fmt::format(
            R"([{{"userid":"{}","nick":"me","tmoney":"{}"}},{{"userid":"amy","nick":"Amy","tmoney":"5000"}}])",
            kOwnAccount, ownCoins);
    }

    /// The table up with the seats and the ante's question open.
    void seatAt(morvo::Money ownCoins) {
        openBonusTable();
        receive(morvo::SocketKey::BonusPlayers, seats(ownCoins));
        receive(morvo::SocketKey::BonusAnteOpen);
        receive(morvo::SocketKey::BonusCountdown, "15");
    }

    /// Messages that arrive together: all are queued before the pump takes the first.
    static void arrive(const std::vector<Message>& messages) {
        for (const auto& [key, value] : messages) data().addNewQueueElement(key, value);
        bonus().notifyNewMessage(0);
    }

    /// Runs frames for that long, with the wall clock.
    void wait(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / support::kFrame));
        for (int frame = 0; frame < frames; ++frame) {
            now += support::kFrame;
            TableTest::wait(support::kFrame);
        }
    }

    static morvo::BonusLayer& bonus() { return *morvo::BonusLayer::bonusLayer(); }

    /// The lines sent since the last call.
    std::vector<std::string> takeSent() {
        std::vector<std::string> lines = host.sentLines();
        host.clear();
        return lines;
    }

    engine::Ref<engine::Scene> bonusScene;
    double now = 1'000'000;
};

}  // namespace bonus_test
