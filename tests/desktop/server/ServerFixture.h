#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <json/json.h>

#include "desktop/server/OfflineServer.h"

namespace server_test {

using desktop::server::Message;
using desktop::server::OfflineServer;
using desktop::server::ServerSettings;
using desktop::server::SocketKey;

inline constexpr std::uint64_t kSeed = 42;
// Long enough for any answer of the session and the lobby to fall due.
inline constexpr double kAnswerTime = 5;
inline constexpr double kNewYear2027 = 1798761600;

inline int keyOf(const Message& message) {
    return static_cast<int>(message.key);
}

inline std::vector<int> keysOf(const std::vector<Message>& messages) {
    std::vector<int> keys;
    keys.reserve(messages.size());
    std::ranges::transform(messages, std::back_inserter(keys), keyOf);
    return keys;
}

/// A data folder of its own, which goes with the test.
struct DataFolder {
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvo-server-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::filesystem::path path;
};

/// The JSON of a message's value; fails the test when it is none.
inline Json::Value parsedJson(const std::string& text) {
    Json::Value value;
    std::istringstream in(text);
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) << text;
    return value;
}

/// A server on a data folder of its own, which outlives restarts of the server and goes with the test.
class ServerTest : public ::testing::Test {
public:
    ~ServerTest() override {
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

protected:
    ServerTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvo-server-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        restart();
    }

    void restart(std::uint64_t seed = kSeed) {
        server_.reset();
        server_ = std::make_unique<OfflineServer>(settings(seed));
    }

    ServerSettings settings(std::uint64_t seed) const {
        return {.dataFolder = folder_, .seed = seed, .wallClock = [this] { return now; }};
    }

    OfflineServer& server() { return *server_; }
    /// What the server's wall clock reads.
    double now = kNewYear2027;
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path playerFile() const { return folder_ / "players.json"; }

    /// Lets the clock run until every answer is due, and takes them.
    std::vector<Message> answers() {
        server_->advance(kAnswerTime);
        return server_->takeMessages();
    }

    std::vector<Message> answersTo(std::string_view commandLine) {
        server_->receive(commandLine);
        return answers();
    }

    /// The value of the one message of that key among the answers; fails the test when there is not exactly one.
    static Json::Value valueOf(const std::vector<Message>& messages, SocketKey key) {
        const Message* found = nullptr;
        for (const Message& message : messages) {
            if (message.key != key) continue;
            EXPECT_EQ(found, nullptr) << "two messages of key " << static_cast<int>(key);
            found = &message;
        }
        if (!found) {
            ADD_FAILURE() << "no message of key " << static_cast<int>(key);
            return {};
        }
        return parse(found->value);
    }

    static Json::Value parse(const std::string& text) {
        Json::Value value;
        std::istringstream in(text);
        std::string errors;
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &value, &errors)) << text;
        return value;
    }

    std::string fileText(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<OfflineServer> server_;
};

}  // namespace server_test
