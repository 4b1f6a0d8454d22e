#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/bridge/HostDownloads.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "tests/core/data/table/GameDataFixture.h"
#include "tests/support/RecordingHost.h"

namespace lobby_test {

/// One download that the core asked the host for.
struct Download {
    std::string url;
    /// Empty for a download into memory.
    std::string path;
    std::int64_t target = 0, owner = 0;
};

/// The data model in a started engine, as the table data's tests have it, with a recording host.
class LobbyDataTest : public gamedata_test::GameDataTest {
protected:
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
        GameDataTest::TearDown();
    }

    static morvo::DataModal& model() { return *morvo::GameGlobal::dataModal; }

    /// Fills the own profile as a session status for that account would.
    static void signIn(std::string_view account, bool restricted = false) {
        Json::Value status(Json::objectValue);
        status["userid"] = std::string(account);
        status["multi_gmoney"] = restricted ? 1 : 0;
        model().profileData->profileParam->readSessionProfile(status);
    }
    /// An account that the server restricts.
    static void makeBlackAccount() { signIn("restricted", true); }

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
        std::string path = engine::files().getWritablePath() + std::string(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        engine::files().write(path, "picture");
        return path;
    }

    static std::string writable(std::string_view name) { return engine::files().getWritablePath() + std::string(name); }

    support::RecordingHost host;
};

}  // namespace lobby_test
