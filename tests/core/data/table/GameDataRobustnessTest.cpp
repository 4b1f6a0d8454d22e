/*
 * Feeds broken, mistyped, huge and deeply nested values to the message keys and expects no
 * exception and no message left behind. One test delivers them directly, with a target that
 * empties the queue at once, and repeats the keys that do more while a table is open. The other
 * stores them in the background and lets the replay run them after the return to the foreground.
 */
#include "tests/core/data/table/GameDataFixture.h"
#include "tests/support/HostileValues.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using namespace gamedata_test;

namespace {

using support::repeated;

/// Values that a broken or hostile server might send for any key.
std::vector<std::string> hostileValues() {
    // Several extreme entries are well-formed JSON, so they test more than the rejection of bad
    // syntax: the long seat list ends in {} so that its last comma is legal, and the 3000 brackets
    // are closed again.
    return {
        // Empty and blank
        "",
        " ",
        "     ",
        // Truncated
        R"({"userid":"a","chips":)",
        R"([{"userid":"x"},{"us)",
        R"([1, 2)",
        "1 2",
        "%E6%9",
        // Wrongly typed
        "\"text\"",
        "123",
        "true",
        "null",
        "[]",
        "{}",
        "[null,true,\"x\",[],{},1.5,-1]",
        R"([{"userid":5,"chips":"x","nick":[1],"pic":{},"tmoney":{},"gender":7,"medal":[]}])",
        R"({"res":[1],"awards":"x","title":5,"game_center_relation":3,"userid":[],"rank":{}})",
        R"({"awards":[1],"msg":{},"show_type":[],"v":[1],"FreePlay_1":"x","EventEndTime":{}})",
        R"([["a"],{"serial":{},"count":"x","can_use":[1]},"s"])",
        R"(["serial", "count"])",
        "x [1,2 y",
        R"(1 ["0","1","2"] icon)",
        "1 {} icon",
        "-2147483648 [2147483647,-2147483648] icon",
        "\xff\xfe\x80 \xc3",
        // Huge
        "99999999999999999999999 -99999999999999999999 1e999 nan inf -inf 0x7fffffff",
        repeated("9", 5000),
        repeated("1 ", 20000),
        "[" + repeated(R"({"userid":"u","chips":9223372036854775807},)", 10000) + "{}]",
        R"({"v":")" + repeated("x", 1 << 16) + "\"}",
        R"([1e400,-1e400,18446744073709551616,-9223372036854775809])",
        // Deeply nested
        repeated("[", 100000),
        repeated("{\"a\":", 50000),
        repeated("[", 3000) + repeated("]", 3000),
        "[" + repeated("{\"res\":", 2000) + "1" + repeated("}", 2000) + "]",
    };
}

using GameDataRobustness = GameDataTest;

TEST_F(GameDataRobustness, EveryKeySurvivesEveryHostileValue) {
    // A pump that takes every message at once, as the table's does.
    struct Pump final : TargetNotifier {
        virtual ~Pump() = default;
        void notifyNewMessage(int) override {
            // A null record drops the message, so the large values do not pile up in the queue
            // while the keys are tried.
            while (GameGlobal::dataModal->gameData->popQueuedMessage(nullptr)) {
            }
        }
    } pump;
    data().setTarget(&pump);
    support::RecordingHost host;
    const std::vector<std::string> values = hostileValues();
    const auto receiveAll = [&values](int first, int last) {
        for (int key = first; key <= last; ++key) {
            for (const std::string& value : values) EXPECT_NO_THROW(receive(SocketKey{key}, value)) << "key " << key;
        }
    };
    // Reaches past the keys that have rules: 62, 199 and 200, for example, must be ignored.
    receiveAll(60, 200);
    // The gift, seat-list, event-item and maintenance rules work further while a table is open, whose own seat may
    // have any number.
    for (int own : {3, -1, 9, INT_MAX, INT_MIN}) {
        FakeTable table;
        // 3 is a seat, -1 means standing, 9 is one past the last seat, and the two limits of int
        // can overflow in plain int arithmetic with a seat number.
        table.myPos = own;
        for (SocketKey key : {SocketKey::TableGiftItem, SocketKey::TableGiftPackage, SocketKey::TableSeats,
                              SocketKey::TableEventItem, SocketKey::TableMaintenance})
            receiveAll(static_cast<int>(key), static_cast<int>(key));
    }
    data().setTarget(nullptr);
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
}

TEST_F(GameDataRobustness, HostileValuesKeptInTheBackgroundAreReplayedSafely) {
    post(GameEnterBackground);
    const std::vector<std::string> values = hostileValues();
    for (int key = 75; key <= 198; ++key) {
        for (const std::string& value : values) receive(SocketKey{key}, value);
    }
    EXPECT_EQ(data().getQueuedMessageCount(), 0u) << "nothing is processed in the background";
    post(GameEnterForeground);
    // Gives the replay its time after the return, so an exception from a stored value would
    // surface here.
    EXPECT_NO_THROW(wait(1.1f));
    EXPECT_FALSE(data().getReplayQueue().isInBackground());
    EXPECT_EQ(data().getReplayQueue().getQueuedCount(), 0u);
}

}  // namespace
