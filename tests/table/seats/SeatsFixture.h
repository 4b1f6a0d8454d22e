#pragma once

#include <string>
#include <vector>

#include "core/data/DataModal.h"
#include "core/data/SocketKey.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/PlayerData.h"
#include "table/cards/PokerCard.h"
#include "table/cards/PokersLayer.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatLinks.h"
#include "tests/support/PackageTest.h"

namespace seats_test {

/// The rest of the table as the seats and cards see it: the own seat and the control bar's state are the test's to
/// choose, and every call that reaches the pump or another layer is written down.
struct FakeLinks final : morvo::SeatLinks {
    int getMyPos() const override { return myPos; }
    int sngTransform(int display) const override { return display; }
    int sngTransformBack(int display) const override { return display; }
    void busydone() override { calls.emplace_back("busydone"); }
    void nextCmd() override { calls.emplace_back("nextCmd"); }
    void prebusydoneDelay(float seconds) override { calls.push_back(fmt::format("prebusydoneDelay {}", seconds)); }
    void setIsTurnBusy(bool busy) override { calls.push_back(fmt::format("setIsTurnBusy {}", busy)); }
    void notifyPlayersTurnDone() override { calls.emplace_back("notifyPlayersTurnDone"); }
    morvo::GameTipsType getTipStatus() const override { return tipStatus; }
    void setTipStatus(morvo::GameTipsType status) override { tipStatus = status; }
    void setHadShowNeedPay(bool) override {}
    bool getIsSentSeeTable() const override { return sentSeeTable; }
    void setIsSentSeeTable(bool sent) override { sentSeeTable = sent; }
    void setCAVisible(bool shown) override { calls.push_back(fmt::format("setCAVisible {}", shown)); }
    void setCaLayerFold(bool folded) override { calls.push_back(fmt::format("setCaLayerFold {}", folded)); }
    bool getWasClickSit() const override { return wasClickSit; }
    void setWasClickSit(bool clicked) override { wasClickSit = clicked; }
    void sitsLayerProcess() override { calls.emplace_back("sitsLayerProcess"); }
    void openReplaceButton() override { calls.emplace_back("openReplaceButton"); }
    void openStandButton() override { calls.emplace_back("openStandButton"); }
    bool getRemovedLoadingView() const override { return true; }
    std::string getFinish1ArrayStr() const override { return finish; }
    void setFinish1ArrayStr(std::string_view cards) override { finish = cards; }
    morvo::Money readPlusMoneyArray(int display) const override { return bets[static_cast<std::size_t>(display)]; }
    void shiftChipSets(int steps, float seconds) override {
        calls.push_back(fmt::format("shiftChipSets {} {}", steps, seconds));
    }
    void sitProcess() override { calls.emplace_back("sitProcess"); }
    void checkStand(bool seated) override { calls.push_back(fmt::format("checkStand {}", seated)); }
    bool hasControlBar() const override { return true; }
    morvo::MenuTags getMenuC() const override { return bar; }
    void menuSetting(morvo::MenuTags state) override { bar = state; }
    void allowEmoticons() override {}
    void showGameTips(morvo::GameTipsType type) override {
        calls.push_back(fmt::format("showGameTips {}", static_cast<int>(type)));
    }
    engine::Ref<engine::Node> createTurnTimer() override { return engine::Node::create(); }
    void startTurnTimer(engine::Node&, float total, float left, bool own) override {
        calls.push_back(fmt::format("startTurnTimer {} {} {}", total, left, own));
    }
    void stopTurnTimer(engine::Node&) override {}
    void initTurnTimer(engine::Node&) override {}

    /// The calls that reached the pump, oldest first; the list is empty afterwards.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    int myPos = 0;
    morvo::MenuTags bar = morvo::MenuTags::PreAction;
    morvo::GameTipsType tipStatus = morvo::GameTipsType::Hide;
    bool sentSeeTable = false;
    bool wasClickSit = false;
    std::string finish;
    std::array<morvo::Money, 9> bets{};
    std::vector<std::string> calls;
};

/// A started engine with the data model, the own player "me", and the seats and cards of a table on the stage.
class SeatsTest : public support::PackageTest {
protected:
    SeatsTest() : PackageTest("HD") {}

    void SetUp() override {
        PackageTest::SetUp();
        morvo::GameGlobal::dataModal->profileData->processKeyValue(morvo::SocketKey::SessionStatus,
                                                                   R"({"fetch_ok":1,"userid":"me","tmoney":1000})");
        links = std::make_unique<FakeLinks>();
        seats = scene().addChild(morvo::PlayersLayer::create());
        cards = scene().addChild(morvo::PokersLayer::create());
        wait(support::kFrame);
    }

    void TearDown() override {
        links.reset();
        PackageTest::TearDown();
    }

    static morvo::GameData& data() { return *morvo::GameGlobal::dataModal->gameData; }
    static morvo::PlayerData& record(int seat) { return *data().getPlayerDataByPos(seat); }

    /// Sits players down: "me" at each seat named "me", the others under their names with 1,000 chips each.
    static void seatPlayers(std::initializer_list<std::pair<int, std::string_view>> taken) {
        std::array<std::string, 9> entries;
        entries.fill("{}");
        for (const auto& [seat, account] : taken)
            entries[static_cast<std::size_t>(seat)] =
                fmt::format(R"({{"userid":"{}","nick":"{}","chips":1000}})", account, account);
        data().processKeyValue(morvo::SocketKey::TableSeats, fmt::format("[{}]", fmt::join(entries, ",")));
    }

    /// The seat list as the pump hands it to the seats.
    void showSeats() {
        seats->setPlayerDatas();
        wait(1);
    }

    /// The display position at which a card stands, by its place on the screen.
    static int displayOfCard(const morvo::PokerCard& card) {
        for (int display = 0; display < 9; ++display) {
            const int place =
                morvo::PokersLayer::getCardPositionNumByPos(display, card.getTag() == morvo::kSeatLeftCardTag ? 0 : 1);
            if (card.getBasePoint() == morvo::PokerCard::getCardPosition(place)) return display;
        }
        return -1;
    }

    /// Writes each post of the notification into `heard`, with its text payload if it has one.
    template <class Payload>
    void listen(engine::Notification<Payload> notification) {
        listener.observe(notification, [this, notification](engine::Object* payload) {
            const auto* text = dynamic_cast<engine::Text*>(payload);
            heard.push_back(
                text ? fmt::format("{} {}", notification.name, text->value)
                     : std::string(payload ? fmt::format("{} with a payload", notification.name) : notification.name));
        });
    }

    std::unique_ptr<FakeLinks> links;
    morvo::PlayersLayer* seats = nullptr;
    morvo::PokersLayer* cards = nullptr;
    std::vector<std::string> heard;
};

}  // namespace seats_test
