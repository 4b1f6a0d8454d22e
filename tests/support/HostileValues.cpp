/*
 * Supplies a fixed list of malformed and extreme texts with which tests can feed code that reads
 * server values. Nothing is parsed or random here, so a failure can be repeated with the same
 * entry. The long and deeply nested entries are put together by repeating a short piece.
 */
#include "tests/support/HostileValues.h"

namespace support {

// `times` must not be negative, as the cast would turn it into an enormous size to reserve; 0
// gives an empty text.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

std::vector<std::string> hostileValues() {
    // Several entries sit just past a limit: 18446744073709551616 is 2^64, one more than 64
    // unsigned bits hold, -9223372036854775809 is one below the smallest signed 64-bit value, and
    // 1e400 exceeds a double. "%E6%9" stops in the middle of an escape. Some nested entries are
    // closed properly and others not, so both valid and broken depth occur.
    return {
        // Empty and blank
        "",
        " ",
        "\n",
        // Truncated
        R"({"fetch_ok":1,"tmoney":)",
        R"([1,"key)",
        R"([1, 2)",
        "%E6%9",
        R"({"text":"%E6%9"})",
        // Wrongly typed
        "\"text\"",
        "123",
        "-1",
        "true",
        "null",
        "[]",
        "{}",
        "[null]",
        "[1]",
        "[1,null,null]",
        "[1,[],{}]",
        "[{},1,\"x\"]",
        R"(["1","key","account"])",
        "[-1,{},[\"a\"]]",
        R"({"fetch_ok":"1","tmoney":{},"userid":[],"coupon_info":{"0":1},"set_fee_settings":[1],
            "set_fee_settings_fast":{"a":[],"b":1,"c":{"cannot_sit":"x","gametype":"1"}},"title_list":[[],[1],{}],
            "competetime":{"timeleft":[]},"set_can_sit_min_tmoney":"normal","level":"x","expbar":{},"vip3":-1})",
        R"({"fetch_ok":true,"coupon_info":[null,1],"title_list":"x","competetime":"0","photo_info":5})",
        R"({"text":[],"msg":{}})",
        "\xff\xfe\x80 \xc3",
        // Huge
        "99999999999999999999999",
        "-99999999999999999999",
        "1e999",
        repeated("9", 5000),
        repeated("1 ", 20000),
        "[1,\"" + repeated("k", 1 << 16) + "\",\"" + repeated("a", 1 << 16) + "\"]",
        R"({"fetch_ok":1,"tmoney":1e400,"best_win":18446744073709551616,"round":-9223372036854775809,
            "coupon_info":[1e300,1e400,-1e400,"x",99999999999],"level":99999999999,"gametype":300})",
        R"({"fetch_ok":1,"set_fee_settings":{)" + repeated(R"("a":{"smallblind":9},)", 5000) + "\"b\":{}}}",
        R"({"fetch_ok":1,"title_list":[)" + repeated(R"(["1","%41"],)", 10000) + "[]]}",
        // Deeply nested
        repeated("[", 100000),
        repeated("{\"a\":", 50000),
        "[1," + repeated("[", 3000) + repeated("]", 3000) + "]",
        R"({"fetch_ok":1,"coupon_info":)" + repeated("[", 2000) + repeated("]", 2000) + "}",
        R"({"fetch_ok":1,"set_fee_settings":{"a":)" + repeated("{\"cannot_sit\":", 60) + "1" + repeated("}", 60) + "}}",
    };
}

}  // namespace support
