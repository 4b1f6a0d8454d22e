#pragma once

#include <string>
#include <vector>

#include "casino/slots/SlotLayer.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/pagestack/PageStackScene.h"
#include "tests/table/scene/TableFixture.h"

namespace slot_test {

/// A page stack that records what the machine asks of it.
class RecordingStack : public morvo::PageStackScene {
public:
    void pushToLayerByFlag(morvo::PushLayer code, bool, bool) override { asked.push_back(static_cast<int>(code)); }
    std::vector<int> asked;
};

/// A slot machine page on a stack of its own, for the own player "me@home", who has 100,000 coins and no tickets.
class SlotTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        sheet = engine::SpriteSheet("slot/slot.plist");
        stack = engine::make<RecordingStack>();
        engine::director().replaceScene(stack);
        wait(support::kFrame);
        listener.observe(morvo::ShowLobbyDialog, [this](morvo::LobbyDialogParam* param) {
            if (param) dialogs.push_back(param->getDialogString());
        });
    }

    void TearDown() override {
        page = nullptr;
        stack = nullptr;
        sheet = {};
        TableTest::TearDown();
    }

    template <class Machine = morvo::SlotLayer_A>
    Machine& open() {
        engine::Ref<Machine> made = Machine::create();
        page = made;
        stack->addChild(page, engine::visibleOrigin());
        wait(support::kFrame);
        host.clear();
        return *made;
    }

    morvo::SlotMachine& machine() const { return *page; }

    static void setCoins(morvo::Money coins) {
        morvo::GameGlobal::dataModal->profileData->profileParam->setTMoney(coins);
    }
    static morvo::Money coins() { return morvo::GameGlobal::dataModal->profileData->profileParam->getTMoney(); }

    /// The server's answer to the spin: machine, stops, win, result type and the stake.
    static void answer(int machineNumber, std::string_view stops, morvo::Money win, int type) {
        receive(morvo::SocketKey::SlotSpinResult, fmt::format("{} {} {} {} 1", machineNumber, stops, win, type));
    }

    /// The lines sent since the last call, without the jackpot counter's polls, which keep their own time.
    std::vector<std::string> takeSent() {
        std::vector<std::string> lines = host.sentLines();
        std::erase(lines, "slot9_jackpot");
        host.clear();
        return lines;
    }

    engine::SpriteSheet sheet;
    engine::Ref<RecordingStack> stack;
    engine::Ref<morvo::SlotMachine> page;
    std::vector<std::string> dialogs;
};

}  // namespace slot_test
