#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <json/json.h>

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/text/CommandLine.h"
#include "table/scene/GameLayer.h"
#include "table/scene/GameScene.h"
#include "tests/support/PackageTest.h"

namespace table_test {

/// A started engine with the data model, a recording host and the own profile "me@home" with 100000 coins, in
/// which a test opens the poker table.
class TableTest : public support::PackageTest {
protected:
    static constexpr std::string_view kOwnAccount = "me@home";

    void SetUp() override {
        PackageTest::SetUp();
        host.answer("getNetworkStatus_", true);
        Json::Value status;
        status["userid"] = std::string(kOwnAccount);
        status["tmoney"] = Json::Int64{100'000};
        morvo::GameGlobal::dataModal->profileData->profileParam->readSessionProfile(status);
    }

    void TearDown() override {
        table = nullptr;
        PackageTest::TearDown();
    }

    /// Opens a ring table of the game type, entered as the server enters one.
    void openTable(int gameType = morvo::GameData::kBasicTable) {
        receive(morvo::SocketKey::TableEnter, fmt::format("15 {}", gameType));
        table = engine::Ref<morvo::GameScene>(dynamic_cast<morvo::GameScene*>(morvo::GameScene::scene().get()));
        engine::director().replaceScene(table);
        wait(support::kFrame);
    }

    static morvo::GameData& data() { return *morvo::GameGlobal::dataModal->gameData; }
    static morvo::GameLayer& controller() { return *morvo::GameLayer::gameLayer(); }

    static void receive(morvo::SocketKey key, std::string_view value = {}) { data().processKeyValue(key, value); }

    /// Messages that arrive together: all are queued before the pump takes the first.
    static void burst(const std::vector<std::pair<morvo::SocketKey, std::string>>& messages) {
        for (const auto& [key, value] : messages) data().addNewQueueElement(key, value);
        controller().nextCmd();
    }

    /// The own player takes a seat and the seat list comes, with the own player and one opponent at "other".
    void sitDown(int seat, int other) {
        receive(morvo::SocketKey::TableMySeat, std::to_string(seat));
        receive(morvo::SocketKey::TableSeats, seatList(seat, other));
        wait(1);
    }

    static std::string seatList(int own, int other) {
        Json::Value seats(Json::arrayValue);
        for (int seat = 0; seat < 9; ++seat) {
            Json::Value entry(Json::objectValue);
            entry["userid"] = seat == own ? std::string(kOwnAccount) : seat == other ? "amy" : "";
            entry["nick"] = seat == own ? "me" : "amy";
            entry["chips"] = 5000;
            seats.append(entry);
        }
        return morvo::CodeUtility::jsonText(seats);
    }

    /// Writes the name of each post of the notification into `heard`.
    template <class Payload>
    void listen(engine::Notification<Payload> notification) {
        listener.observe(notification, [this, notification](Payload*) { heard.emplace_back(notification.name); });
    }

    engine::Ref<morvo::GameScene> table;
    std::vector<std::string> heard;
};

}  // namespace table_test
