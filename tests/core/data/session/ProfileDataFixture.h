#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/DataModal.h"
#include "core/data/TargetNotifier.h"
#include "core/data/session/ProfileData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

namespace profiledata_test {

/// The login scene as far as `ProfileData` sees it: the login results, null written as "(null)".
struct LoginResults final : morvo::TargetNotifier {
    virtual ~LoginResults() = default;
    void notifyLoginResult(const char* text) override { told.emplace_back(text ? text : "(null)"); }
    std::vector<std::string> told;
};

/// A started engine with the data model and a recording host; `ProfileData` reports to `results`, and the
/// notifications that a test listens to are written into `heard`.
class ProfileDataTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        morvo::GameGlobal::initDataModal();
        data().target = &results;
    }
    void TearDown() override {
        listener.stopObservingAll();
        morvo::GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    static morvo::ProfileData& data() { return *morvo::GameGlobal::dataModal->profileData; }
    static morvo::ProfileParam& profile() { return *data().profileParam; }

    static void receive(morvo::SocketKey key, std::string_view value = {}) { data().processKeyValue(key, value); }

    /// Writes each post of the notification into `heard`: its name, then its payload as `describe` tells it.
    template <class Payload, class Describe>
    void listen(engine::Notification<Payload> notification, Describe describe) {
        listener.observe(notification, [this, notification, describe](Payload* payload) {
            heard.push_back(payload ? fmt::format("{} {}", notification.name, describe(*payload))
                                    : std::string(notification.name));
        });
    }

    void listen(engine::Notification<> notification) {
        listener.observe(notification, [this, notification] { heard.emplace_back(notification.name); });
    }

    void listenToText(engine::Notification<engine::Text> notification) {
        listen(notification, [](const engine::Text& text) { return '"' + text.value + '"'; });
    }

    support::RecordingHost host;
    LoginResults results;
    engine::Observer listener;
    std::vector<std::string> heard;
};

}  // namespace profiledata_test
