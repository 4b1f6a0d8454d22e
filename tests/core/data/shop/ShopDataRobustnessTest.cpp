/*
 * Pushes a table of malformed, oversized and deeply nested texts through the settings, purchase,
 * shop, competition and friend data and expects no exception from them. The values go in one after
 * another without a reset, so each handler also meets whatever state the earlier values left
 * behind. Afterwards the shop lists are walked for null records, and a competition index just past
 * the end is joined to see that no join line reaches the host.
 */
#include "core/data/compete/CompeteData.h"
#include "core/data/session/FriendData.h"
#include "core/data/session/SettingData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/data/shop/ShopData.h"
#include "tests/core/data/shop/ShopDataFixture.h"

using namespace morvo;
using namespace shopdata_test;

namespace {

// Zero or negative `times` gives an empty text.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

/// Values of the wrong shape for each of the keys, as a broken or hostile server might send them.
std::vector<std::string> hostileValues() {
    // The long lists repeat a piece that ends in a comma, so the closing `{}` supplies the last
    // element and keeps the JSON well formed: 5000 pieces make 5001 elements. The runs of `[` and
    // `{"list":` without closing brackets are deep and truncated at once.
    return {
        // Empty and blank
        "",
        " ",
        // Truncated
        R"({"list":[{"name":)",
        R"([1, "a)",
        R"({"fee":[{"awards":[{"tmoney":)",
        "%E6%9",
        // Wrongly typed
        "null",
        "true",
        "-7",
        "\"text\"",
        "[]",
        "{}",
        "[null,true,\"x\",[],{},1.5,-1]",
        R"({"list":{"dealer":[]},"result":{},"code":[1],"backpack":1})",
        R"({"list":"x","fee":{"a":1},"error_msg":5,"sng_rank":"x","awards":{},"ranking":"abc"})",
        R"({"error_msg":null,"fee":[null,1,"x",{"awards":"x","charge":{}}]})",
        R"({"is_show":[],"dealer_data":{"serial":12001}})",
        R"({"is_show":1,"dealer_data":[1,"x",[],{"serial":"12004","fee":{}},{"serial":[12018]}]})",
        R"([{"backpack":{},"name":[],"serial":{},"tmoney":"x","expire":[]},{"backpack":"h"}])",
        R"([[1,2,3],["a"],{},null,"x"])",
        R"([{"require_check":"x","compete_time_info":{"a":"b"},"reward_info":{"tmoney":1},"gametype":-1}])",
        R"({"sng_rank":99999999999,"awards":[{"tmoney":1e300}],"ranking":[[],{},null]})",
        "\xff\xfe\x80 \xc3",
        // Huge
        R"([1e400,-1e400,18446744073709551616,-9223372036854775809])",
        R"({"sng_rank":3,"ranking":[")" + repeated("%41", 1 << 14) + "\"]}",
        "[" + repeated(R"({"serial":"s","name":"n","tmoney":9223372036854775807},)", 5000) + "{}]",
        "{\"list\":[" + repeated(R"({"serial":"s"},)", 5000) + "{}]}",
        repeated("9", 5000),
        // Deeply nested
        repeated("[", 100000),
        repeated("{\"list\":", 50000),
        repeated("[", 3000) + repeated("]", 3000),
        "{\"fee\":[" + repeated("{\"awards\":[", 2000) + "1" + repeated("]}", 2000) + "]}",
    };
}

using ShopDataRobustness = DataModalTest;

TEST_F(ShopDataRobustness, EveryKeyOfTheShopSettingsPurchasesAndCompetitionsSurvivesHostileValues) {
    DataModal& data = model();
    // The sit-and-go rank opens the end-rank dialog to every value.
    data.competeData->processKeyValue(SocketKey::CompeteSitAndGoPrize, R"({"sng_rank":3})");
    // Built once, since some of these texts run to 100000 characters and more and are used again
    // for each key.
    const std::vector<std::string> values = hostileValues();
    // Covers 41 key numbers, 40 and 80 included. Every class gets every key, also those that
    // belong to one of the others.
    for (int key = 40; key <= 80; ++key) {
        const SocketKey socketKey{key};
        for (const std::string& value : values) {
            EXPECT_NO_THROW({
                data.settingData->processKeyValue(socketKey, value);
                data.purchaseData->processKeyValue(socketKey, value);
                data.shopData->processKeyValue(socketKey, value);
                data.competeData->processKeyValue(socketKey, value);
                data.friendData->processKeyValue(socketKey, value);
            }) << "key "
               << key;
        }
    }
    // Whatever arrived, the lists hold only whole records, and a place past the levels joins nothing.
    for (int type = 0; type < kShopListCount; ++type) {
        // An empty list passes; what must not appear is a null `Ref`, because readers of these
        // lists dereference the items without a check.
        for (const Ref<ShopParam>& item : data.shopData->getShopItemArrayByType(ShopType{type})) EXPECT_TRUE(item);
    }
    // The size is the first index past the end: with two levels, 0 and 1 exist and 2 is asked for.
    // Only the join command is looked for, as the replies above may have made the host send other
    // lines.
    data.competeData->joinSNGbyIndex(static_cast<int>(data.competeData->getSNGTournamentArray().size()));
    for (const std::string& line : host.sentLines()) EXPECT_FALSE(line.starts_with("joinSitAndGoP")) << line;
}

}  // namespace
