#include <gmock/gmock.h>

#include "core/data/AchieveData.h"
#include "core/data/InviteData.h"
#include "core/data/LobbyAction.h"
#include "core/data/LobbyInfo.h"
#include "tests/core/data/LobbyDataFixture.h"

using namespace morvo;
using namespace lobby_test;

namespace {

std::string times(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

/// What a broken or hostile server might send for any key: shapes that the lobby's keys take, filled with the wrong
/// kinds, cut short, blown up or nested without end.
std::vector<std::string> hostileValues() {
    return {
        // Empty and blank
        "",
        " ",
        "\n",
        // Truncated
        R"([["http://b/1.png", "l"], ["http)",
        R"({"accomplish":1,"new_event":)",
        R"([[1, "t", "c", "a"], 1)",
        "[1, 2",
        "12abc",
        // Wrongly typed
        "null",
        "true",
        "-1",
        "\"text\"",
        "[]",
        "{}",
        "[null, true, \"x\", [], {}, 1.5, -1]",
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
        "\xff\xfe\x80 \xc3",
        // Huge
        "[99999999999999999999999, -99999999999999999999, 1e999, \"" + times("9", 400) + "\"]",
        "[" + times(R"(["http://b/p.png","l"],)", 5000) + "[]]",
        "[" + times(R"({"time":1,"message":"m","serial":"s"},)", 3000) + "{}]",
        "[" + times(R"({"id":"a","pic":"http://b/p.png"},)", 3000) + "{}]",
        "[{}," + times(R"({"sid":1,"stype":1,"icon":"i"},)", 3000) + "{}]",
        "[\"" + times("x", 1 << 17) + "\", \"" + times("y", 1 << 17) + "\", 1, 2, 3, 4]",
        // Deeply nested
        times("[", 100000),
        times("{\"a\":", 50000),
        times("[", 3000) + times("]", 3000),
        "{\"show\":\"lobby_action\",\"a\":{\"result\":" + times("[", 200) + times("]", 200) + "}}",
    };
}

class LobbyRobustness : public LobbyDataTest {
protected:
    /// Every key of the lobby's data classes, each given every hostile value.
    void feedEverything() {
        const std::vector<std::string> values = hostileValues();
        for (int key = 20; key <= 125; ++key) {
            for (const std::string& value : values) {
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
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
        EXPECT_EQ(path.rfind(engine::files().getWritablePath(), 0), 0u) << path;
    }
    // The last lists of each kind are still whole records.
    EXPECT_NE(model().lobbyAction->getStepUpParam(), nullptr);
    for (const Ref<LobbyBannerParam>& banner : model().lobbyInfo->getBannerArray()) EXPECT_NE(banner, nullptr);
}

TEST_F(LobbyRobustness, ARestrictedAccountSurvivesThemToo) {
    makeBlackAccount();
    feedEverything();
}

}  // namespace
