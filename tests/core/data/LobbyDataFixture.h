#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/bridge/HostDownloads.h"
#include "core/data/DataModal.h"
#include "core/data/ProfileData.h"
#include "core/data/ProfileParam.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

namespace lobby_test {

/// One download that the core asked the host for.
struct Download {
    std::string url;
    /// Empty for a download into memory.
    std::string path;
    std::int64_t target = 0, owner = 0;
};

/// A started engine with the data model and a recording host, and a log of the notifications that a test listens to.
class LobbyDataTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        morvo::GameGlobal::initDataModal();
    }
    void TearDown() override {
        // A download that never ends keeps its record; end them all, so that nothing counts as leaked.
        for (const Download& download : downloads()) {
            engine::Bytes none;
            if (download.path.empty()) {
                morvo::downloads::finishRead(download.target, download.owner, none);
            } else {
                morvo::downloads::finishWrite(download.target, download.owner, false);
            }
        }
        listener.stopObservingAll();
        morvo::GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    static morvo::DataModal& model() { return *morvo::GameGlobal::dataModal; }

    static void makeBlackAccount() { model().profileData->profileParam->setIsBlackAccount(true); }

    /// The downloads asked for so far, in order.
    std::vector<Download> downloads() const {
        std::vector<Download> found;
        for (const support::HostCall& call : host.calls()) {
            if (call.method == "readFileFromHttpURL_") {
                found.push_back({call.text(0), {}, call.longInteger(3), call.longInteger(4)});
            } else if (call.method == "writeFileFromHttpURL_") {
                found.push_back({call.text(0), call.text(1), call.longInteger(4), call.longInteger(5)});
            }
        }
        return found;
    }

    /// The paths that downloads into files were asked to write.
    std::vector<std::string> downloadPaths() const {
        std::vector<std::string> paths;
        for (const Download& download : downloads()) paths.push_back(download.path);
        return paths;
    }

    /// A file of the writable folder, created with some content.
    static std::string writableFile(std::string_view name) {
        const std::string path = engine::files().getWritablePath() + std::string(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        engine::files().write(path, "picture");
        return path;
    }

    static std::string writable(std::string_view name) { return engine::files().getWritablePath() + std::string(name); }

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
        listen(notification, [](const engine::Text& text) { return fmt::format("\"{}\"", text.value); });
    }

    support::RecordingHost host;
    engine::Observer listener;
    std::vector<std::string> heard;
};

}  // namespace lobby_test
