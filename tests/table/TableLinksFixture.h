#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/app/Seams.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/PlayerData.h"
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "table/chips/ChipSet.h"
#include "table/decor/TableLinks.h"
#include "tests/support/PackageTest.h"

namespace table_test {

/// The controller as the floors below see it: the own seat, and sit-and-go chairs as the identity unless a test maps
/// them.
struct FakeTable final : morvo::seams::PokerTable {
    virtual ~FakeTable() = default;
    int getMyPos() const override { return myPos; }
    int sngTransform(int position) const override {
        const auto mapped = chairs.find(position);
        return mapped == chairs.end() ? position : mapped->second;
    }
    void setIsReplaceRoomFlag(bool replacing) override { replacingRoom = replacing; }
    int getAllPlayersCount() const override { return 0; }
    std::string getAllPlayersID() const override { return {}; }

    int myPos = 0;
    bool replacingRoom = false;
    std::map<int, int> chairs;
};

/// The rest of the table, writing down each call that changes something, in order, as one line.
struct FakeLinks : morvo::TableLinks {
    bool getRemovedLoadingView() const override { return loaded; }
    bool getIsReplaceRoomFlag() const override { return replacingRoom; }
    void nextCmd() override { calls.emplace_back("nextCmd"); }
    void busydone() override { calls.emplace_back("busydone"); }
    void setTipStatus(morvo::GameTipsType status) override {
        calls.push_back(fmt::format("tipStatus {}", static_cast<int>(status)));
    }
    int sngTransformBack(int value) const override { return value; }
    int getCaStatus() const override { return caStatus; }

    bool isPlayerShown(int seat) const override { return seat >= 0 && seat < 9 && shown[seat]; }
    engine::Point getPlayerPosByNum(int display) const override { return {static_cast<float>(40 * display), 30}; }
    void throwChipPlayer(int display, morvo::Money amount) override {
        calls.push_back(fmt::format("throwChipPlayer {} {}", display, amount));
    }
    void plusPlayerChips(morvo::ChipSet& stack, int display) override {
        calls.push_back(fmt::format("plusPlayerChips {} {}", display, stack.getPlayerGotChips()));
    }
    void setPlayerStatus(int seat, int status) override { calls.push_back(fmt::format("status {} {}", seat, status)); }
    void setPlayerWin(int seat) override { calls.push_back(fmt::format("win {}", seat)); }
    bool getIsMeFold() const override { return meFolded; }
    int getTurnRightCountRefence() const override { return turnedRight; }
    int getTurnLeftCountRefence() const override { return turnedLeft; }

    void setDealerIndex(int display) override { calls.push_back(fmt::format("dealerIndex {}", display)); }
    void offNowCard() override { calls.emplace_back("offNowCard"); }
    void setWinCardlist(std::string_view codes) override { calls.push_back(fmt::format("winCards {}", codes)); }
    void showWinCard(int display) override { calls.push_back(fmt::format("showWinCard {}", display)); }
    std::string getBoardCode(int index) const override { return board[index]; }
    bool ownCardsKnown() const override { return ownCards; }

    bool hasControlBar() const override { return controlBar; }
    morvo::MenuTags getMenuC() const override { return menu; }
    void menuSetting(morvo::MenuTags menuTag) override {
        menu = menuTag;
        calls.push_back(fmt::format("menu {}", static_cast<int>(menuTag)));
    }
    void setScore(std::string_view nickname, int category) override {
        calls.push_back(fmt::format("score '{}' {}", nickname, category));
    }

    /// The calls of one kind, by the first word of their line.
    std::vector<std::string> callsOf(std::string_view kind) const {
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.substr(0, call.find(' ')) == kind) found.push_back(call);
        }
        return found;
    }

    bool loaded = true;
    int caStatus = 0;
    bool replacingRoom = false;
    bool shown[9] = {};
    bool meFolded = false;
    int turnedRight = 0, turnedLeft = 0;
    std::string board[5] = {"-1", "-1", "-1", "-1", "-1"};
    bool ownCards = false;
    bool controlBar = true;
    morvo::MenuTags menu{};
    std::vector<std::string> calls;
};

/// A started engine on the built package, with the data model, a recording host, a table with the own player at seat
/// 0, the table's sheets loaded and a scene with a back-key list: the layers of the table can stand on it without the
/// table controller.
class TableLayerTest : public support::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        for (const char* sheet : {"game/gameLayer.plist", "game/cards.plist", "game/game_words.plist"}) {
            engine::SpriteSheet::keepLoaded(sheet);
        }
        morvo::MusicUtility::bCanPlayAllMusic = true;
        morvo::MusicUtility::bReconnectNotPlayAnything = false;
        links = std::make_unique<FakeLinks>();
        table = std::make_unique<FakeTable>();
        stack = engine::make<morvo::PageStackScene>();
        engine::director().replaceScene(stack);
        wait(support::kFrame);
    }

    void TearDown() override {
        stack = nullptr;
        links.reset();
        table.reset();
        PackageTest::TearDown();
    }

    static morvo::GameData& data() { return *morvo::GameGlobal::dataModal->gameData; }
    static morvo::ProfileParam& profile() { return *morvo::GameGlobal::dataModal->profileData->profileParam; }

    /// A table of that type, with its bring-in range, and the own coins.
    static void setTable(int gameType, morvo::Money minimum, morvo::Money maximum, morvo::Money coins) {
        data().processKeyValue(morvo::SocketKey::TableEnter, fmt::format("15 {}", gameType));
        data().processKeyValue(morvo::SocketKey::TableBlinds, fmt::format("100 0 {} {}", minimum, maximum));
        profile().setTMoney(coins);
        data().cleanMessageQueue();
    }

    /// A player at a server seat.
    void seatPlayer(int seat, std::string_view nickname, bool me = false) {
        morvo::PlayerData& record = *data().getPlayerDataByPos(seat);
        record.setNickname(nickname);
        record.isMe = me;
        links->shown[seat] = true;
    }

    /// Writes each post of the notification into `heard`: its name, then what `describe` says of the payload, or
    /// "none" without one.
    template <class Payload, class Describe>
    void listen(engine::Notification<Payload> notification, Describe describe) {
        listener.observe(notification, [this, notification, describe](Payload* payload) {
            heard.push_back(payload ? fmt::format("{} {}", notification.name, describe(*payload))
                                    : fmt::format("{} none", notification.name));
        });
    }

    /// The sounds that played, by file name alone.
    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> names;
        for (const std::string& path : platform.sounds) names.push_back(path.substr(path.rfind('/') + 1));
        return names;
    }

    std::unique_ptr<FakeLinks> links;
    std::unique_ptr<FakeTable> table;
    engine::Ref<morvo::PageStackScene> stack;
    std::vector<std::string> heard;
};

}  // namespace table_test
