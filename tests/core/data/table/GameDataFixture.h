#pragma once

#include <string>
#include <vector>

#include "core/app/Seams.h"
#include "core/data/DataModal.h"
#include "core/data/TargetNotifier.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/TmDataQueue.h"
#include "tests/support/EngineTest.h"

namespace gamedata_test {

/// A screen that writes down what `GameData` tells it of queued messages.
struct RecordingTarget final : morvo::TargetNotifier {
    virtual ~RecordingTarget() = default;
    void notifyNewMessage(int value) override {
        told.push_back(value);
        if (morvo::MusicUtility::bReconnectNotPlayAnything) toldSilently.push_back(value);
    }
    std::vector<int> told;
    /// Those told while sound and vibration were held back.
    std::vector<int> toldSilently;
};

/// A table whose own seat the test chooses; sit-and-go chairs are the display positions plus 10, to tell them apart.
struct FakeTable final : morvo::seams::PokerTable {
    virtual ~FakeTable() = default;
    int getMyPos() const override { return myPos; }
    int sngTransform(int position) const override { return position + 10; }
    void setIsReplaceRoomFlag(bool replacing) override { replacingRoom = replacing; }
    int getAllPlayersCount() const override { return 0; }
    std::string getAllPlayersID() const override { return {}; }

    int myPos = 3;
    bool replacingRoom = false;
};

/// A started engine with the data model, and a log of the notifications that a test listens to.
class GameDataTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        morvo::GameGlobal::initDataModal();
    }
    void TearDown() override {
        listener.stopObservingAll();
        morvo::GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    static morvo::GameData& data() { return *morvo::GameGlobal::dataModal->gameData; }

    static void receive(morvo::SocketKey key, std::string_view value) { data().processKeyValue(key, value); }

    /// Writes each post of the notification into `heard`: its name, and its payload as `describe` tells it.
    template <class Payload, class Describe>
    void listen(engine::Notification<Payload> notification, Describe describe) {
        listener.observe(notification, [this, notification, describe](Payload* payload) {
            heard.push_back(payload ? fmt::format("{} {}", notification.name, describe(*payload))
                                    : std::string(notification.name));
        });
    }

    template <class Payload>
    void listen(engine::Notification<Payload> notification) {
        listener.observe(notification, [this, notification](Payload* payload) {
            heard.push_back(payload ? fmt::format("{} with a payload", notification.name)
                                    : std::string(notification.name));
        });
    }

    void listenToText(engine::Notification<engine::Text> notification) {
        listen(notification, [](const engine::Text& text) { return text.value; });
    }

    /// The queued messages, oldest first, as "key value"; the queue is empty afterwards.
    static std::vector<std::string> drainQueue() {
        std::vector<std::string> messages;
        morvo::KeyValueParam message;
        while (data().popQueuedMessage(&message))
            messages.push_back(fmt::format("{} {}", static_cast<int>(message.key), message.value));
        return messages;
    }

    engine::Observer listener;
    std::vector<std::string> heard;
};

}  // namespace gamedata_test
