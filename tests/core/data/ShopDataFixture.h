#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataModal.h"
#include "core/data/SocketKey.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

namespace shopdata_test {

/// A started engine with the data model and a recording host, and a log of the notifications that a test listens to.
class DataModalTest : public support::EngineTest {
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

    static morvo::DataModal& model() { return *morvo::GameGlobal::dataModal; }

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

    support::RecordingHost host;
    engine::Observer listener;
    std::vector<std::string> heard;
};

}  // namespace shopdata_test
