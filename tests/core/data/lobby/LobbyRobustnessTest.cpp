/*
 * Feeds malformed, oversized and wrongly typed values to the four lobby data classes and checks
 * that nothing throws. The values combine a shared list with shapes made for the lobby, and every
 * value goes to every class under every key of a range. The model is not reset between values, so
 * each message meets whatever state the earlier ones left. Afterwards the recorded download paths
 * and the remaining records are examined.
 */
#include <gmock/gmock.h>

#include "core/data/lobby/AchieveData.h"
#include "core/data/lobby/InviteData.h"
#include "core/data/lobby/LobbyAction.h"
#include "core/data/lobby/LobbyInfo.h"
#include "tests/core/data/lobby/LobbyDataFixture.h"
#include "tests/support/HostileValues.h"

using namespace morvo;
using namespace lobby_test;

namespace {

using support::repeated;

/// The shapes that the lobby's keys take, filled with the wrong kinds, cut short or blown up, on top of the values
/// that any key may be given.
std::vector<std::string> hostileValues() {
    std::vector<std::string> values = support::hostileValues();
    // Entries such as "../up" and "/abs" try to steer a file path, which the path check after the
    // feeding looks for. The repeated rows each end in a comma, so the closing [] or {} keeps
    // those lists well formed and the parser has to read them to the end. The two long texts have
    // 131072 characters each.
    const std::string lobbyShapes[] = {
        R"([["http://b/1.png", "l"], ["http)",
        R"({"accomplish":1,"new_event":)",
        R"([[1, "t", "c", "a"], 1)",
        "12abc",
        "\n",
        R"([[null, {}, []], {"a":1}, ["../x", "..", "/etc/passwd"]])",
        R"({"show":{}, "lobby_action":[], "a":{"name":[], "status":{}, "result":{"x":1}}, "b":{"result":"[1,2]"}})",
        R"({"accomplish":"x","new_event":[],"show":{},"item":"../../x"})",
        R"({"accomplish":1,"new_event":1,"show":1,"item":-2147483648})",
        R"([{"id":{},"pic":[],"type":"x","link":null}, {"id":"../up","pic":"http://p"}])",
        R"([{"time":"x","message":[],"serial":{}}, {"time":1e300,"message":"m","serial":"s\n2"}])",
        R"({"msg":"%zz%","R":-1,"G":1e99,"B":"x"})",
        R"({"result":"1","id":[],"type":"2","success_alert":{}})",
        R"({"result":1,"id":1,"type":-1,"success_alert":99999999999})",
        R"([{}, {"sid":"x","stype":-1,"bonus1":1e400,"bonus2":{"name":{}},"icon":["x"]}, {"stype":3,"icon":"/abs"}])",
        "[99999999999999999999999, -99999999999999999999, 1e999, \"" + repeated("9", 400) + "\"]",
        "[" + repeated(R"(["http://b/p.png","l"],)", 5000) + "[]]",
        "[" + repeated(R"({"time":1,"message":"m","serial":"s"},)", 3000) + "{}]",
        "[" + repeated(R"({"id":"a","pic":"http://b/p.png"},)", 3000) + "{}]",
        "[{}," + repeated(R"({"sid":1,"stype":1,"icon":"i"},)", 3000) + "{}]",
        "[\"" + repeated("x", 1 << 17) + "\", \"" + repeated("y", 1 << 17) + "\", 1, 2, 3, 4]",
        R"({"show":"lobby_action","a":{"result":)" + repeated("[", 200) + repeated("]", 200) + "}}",
    };
    values.insert(values.end(), std::begin(lobbyShapes), std::end(lobbyShapes));
    return values;
}

class LobbyRobustness : public LobbyDataTest {
protected:
    /// Every key of the lobby's data classes, each given every hostile value.
    void feedEverything() {
        const std::vector<std::string> values = hostileValues();
        // Both ends are included, which makes 106 keys. Each class gets all of them, also those it
        // does not handle, and must take them quietly.
        for (int key = 20; key <= 125; ++key) {
            for (const std::string& value : values) {
                // The braces turn a plain number into a key, whether or not the enumeration names
                // it.
                const SocketKey socketKey{key};
                EXPECT_NO_THROW(model().lobbyInfo->processKeyValue(socketKey, value)) << key;
                EXPECT_NO_THROW(model().lobbyAction->processKeyValue(socketKey, value)) << key;
                EXPECT_NO_THROW(model().inviteData->processKeyValue(socketKey, value)) << key;
                EXPECT_NO_THROW(model().achieveData->processKeyValue(socketKey, value)) << key;
            }
        }
    }
};

TEST_F(LobbyRobustness, EveryKeySurvivesEveryHostileValue) {
    feedEverything();
    // Nothing that came from outside reached a path beyond its folder.
    for (const std::string& path : downloadPaths()) {
        if (path.empty()) continue;  // into memory
        // Any ".." fails, even inside a file name, which is stricter than resolving the path.
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the path begins with the writable folder.
        EXPECT_EQ(path.rfind(engine::files().getWritablePath(), 0), 0u) << path;
    }
    // The last lists of each kind are still whole records.
    EXPECT_NE(model().lobbyAction->getStepUpParam(), nullptr);
    for (const Ref<LobbyBannerParam>& banner : model().lobbyInfo->getBannerArray()) EXPECT_NE(banner, nullptr);
}

TEST_F(LobbyRobustness, ARestrictedAccountSurvivesThemToo) {
    // Must come before the feeding, so that every message is handled under the restriction. Here
    // only the absence of exceptions is checked.
    makeBlackAccount();
    feedEverything();
}

}  // namespace
