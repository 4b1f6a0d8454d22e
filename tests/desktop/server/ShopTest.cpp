/*
 * Exercises the shop by command lines sent as a signed-in guest: listing the store, buying,
 * wearing, extending items and exchanging points. The effects are read back through later
 * commands, the backpack and the session status, and not only from the direct answer. The guest
 * starts with 20,000 coins, on which the expected balances rest. The fixture's wall clock stands
 * still unless a test changes it, so remaining lifetimes can be compared to the second.
 */
#include <set>

#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShopTest : public ServerTest {
protected:
    ShopTest() {
        // The login's answers are not taken separately. They arrive together with the status, and
        // valueOf() picks the status out by its key.
        server().loginAsGuest();
        account = valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus)["userid"].asString();
    }

    Json::Value backpack(std::string_view kinds) {
        return valueOf(answersTo(fmt::format("backpack {}", kinds)), SocketKey::ShopBackpack);
    }

    static std::vector<std::string> serialsOf(const Json::Value& items) {
        std::vector<std::string> serials;
        for (const Json::Value& item : items) serials.push_back(item["serial"].asString());
        return serials;
    }

    // The doubled braces come out as single ones. The item number goes in bare and the recipient
    // in quotes, so buy("5401", account) asks for item 5401 for the guest himself.
    std::vector<Message> buy(std::string_view wid, std::string_view recipients) {
        return answersTo(fmt::format(R"(buy_and_or_mail {{"wid":[{}],"touserid":["{}"],"title":"","content":""}})", wid,
                                     recipients));
    }

    std::string account;
};

TEST_F(ShopTest, TheStoreListsEveryCategoryWithPricesAsText) {
    const Json::Value store = valueOf(answersTo(R"(store ["A","B","C","M","N","U","W"])"), SocketKey::ShopStoreItems);
    ASSERT_TRUE(store["list"].isArray());
    std::set<std::string> categories;
    for (const Json::Value& item : store["list"]) {
        categories.insert(item["store"].asString());
        EXPECT_TRUE(item["tmoney"].isString());
    }
    // Seven categories are asked for and six expected: W yields no items, and asking for it does
    // not spoil the answer.
    EXPECT_EQ(categories, (std::set<std::string>{"A", "B", "C", "M", "N", "U"}));
}

TEST_F(ShopTest, APurchaseCostsItsPriceAndLandsInTheBackpackOnce) {
    EXPECT_THAT(serialsOf(backpack("a,b,g")), IsEmpty());
    EXPECT_THAT(serialsOf(backpack("h")), ElementsAre("medal_welcome")) << "every player has the welcome medal";

    const std::vector<Message> bought = buy("5401", account);
    EXPECT_EQ(valueOf(bought, SocketKey::ShopBuyResult)[0].asInt(), 1);
    // The result comes before the new balance. With 20,000 coins at the start, 17,500 left means a
    // price of 2,500.
    ASSERT_THAT(keysOf(bought), ElementsAre(62, 69));
    EXPECT_EQ(bought[1].value, "17500");
    const Json::Value items = backpack("a,b,g");
    ASSERT_THAT(serialsOf(items), ElementsAre("food_sushi"));
    // The lifetime is told as seconds left, not as a date: seven days are 604,800. A second
    // purchase adds another seven to the same item.
    EXPECT_EQ(items[0]["expire"].asInt(), 7 * 86'400);
    EXPECT_EQ(items[0]["backpack"].asString(), "a");

    // A second purchase lengthens the one he has.
    buy("5401", account);
    EXPECT_EQ(backpack("a,b,g")[0]["expire"].asInt(), 14 * 86'400);
}

TEST_F(ShopTest, RefusedPurchasesTakeNoCoins) {
    server().setCoins(1000);
    answers();
    const std::vector<std::string> refused{R"(buy_and_or_mail {"wid":[5008],"touserid":["ACCOUNT"]})",
                                           R"(buy_and_or_mail {"wid":[9],"touserid":["ACCOUNT"]})",
                                           R"(buy_and_or_mail {"wid":[5401],"touserid":["somebody"]})",
                                           "buy_and_or_mail [1",
                                           R"(buy_and_or_mail {"wid":["5401\""],"touserid":[1]})"};
    // ACCOUNT stands for the guest's id, known only at run time. The broken JSON and the values of
    // the wrong type must be answered as well. A refusal is one message alone; a balance after it
    // would mean that coins had moved.
    for (const std::string& line : refused) {
        std::string request = line;
        if (const std::size_t at = request.find("ACCOUNT"); at != std::string::npos) request.replace(at, 7, account);
        const std::vector<Message> told = answersTo(request);
        ASSERT_THAT(keysOf(told), ElementsAre(62)) << request;
        EXPECT_EQ(valueOf(told, SocketKey::ShopBuyResult)[0].asInt(), 0) << request;
    }
    EXPECT_EQ(valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus)["tmoney"].asString(), "1000");
}

TEST_F(ShopTest, WornItemsAndMedalsReachTheSessionStatus) {
    buy("5401", account);
    answersTo("use_item_socket 5401");
    answersTo("use_item_socket 5901");
    // An item that he does not own is worn by nobody.
    answersTo("use_item_socket 5001");
    // Each item finds its own place: 5401 the accessory, 5901 the medal. The item he does not own
    // must not push out the accessory, and the later reset must leave the medal alone.
    Json::Value status = valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus);
    EXPECT_EQ(status["accessory"].asString(), "food_sushi");
    EXPECT_EQ(status["medal"].asString(), "medal_welcome");
    answersTo("reset_item_socket accessory");
    status = valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus);
    EXPECT_EQ(status["accessory"].asString(), "");
    EXPECT_EQ(status["medal"].asString(), "medal_welcome");
}

TEST_F(ShopTest, AnExtensionAddsAWeekForItsCost) {
    buy("5401", account);
    const Json::Value extensions = valueOf(answersTo("extend_livetime_backpack"), SocketKey::ShopExtendList);
    // Only the bought item is offered, although the backpack also holds the welcome medal.
    ASSERT_EQ(extensions.size(), 1u);
    EXPECT_EQ(extensions[0]["extend_livetime_cost"].asString(), "900");
    const std::vector<Message> extended = answersTo("buy_extend_livetime 5401");
    EXPECT_EQ(valueOf(extended, SocketKey::ShopExtendResult)["code"].asInt(), 1);
    EXPECT_EQ(backpack("a,b,g")[0]["expire"].asInt(), 14 * 86'400);
    // Nothing of his to extend, or the coins fall short.
    EXPECT_EQ(valueOf(answersTo("buy_extend_livetime 5001"), SocketKey::ShopExtendResult)["code"].asInt(), 0);
    server().setCoins(0);
    answers();
    EXPECT_EQ(valueOf(answersTo("buy_extend_livetime 5401"), SocketKey::ShopExtendResult)["code"].asInt(), 0);
}

TEST_F(ShopTest, HundredPointsGiveAMillionCoins) {
    ASSERT_TRUE(server().setPoints(120));
    // No command is sent here: setting the points makes the server send a session status by
    // itself.
    EXPECT_EQ(valueOf(answers(), SocketKey::SessionStatus)["gs_point"].asInt(), 120);
    const std::vector<Message> exchanged = answersTo("gpoint2gmoney [100]");
    EXPECT_EQ(valueOf(exchanged, SocketKey::PurchasePointExchange)[0].asInt(), 1);
    const Json::Value status = valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus);
    EXPECT_EQ(status["tmoney"].asString(), "1020000");
    EXPECT_EQ(status["gs_point"].asInt(), 20);
    // The first exchange left 20 of 120 points, so the same request now asks for more than he has.
    // A negative amount and one that is no number are refused in the same way, with 0 and a text.
    for (const std::string_view refused : {"gpoint2gmoney [100]", "gpoint2gmoney [-5]", "gpoint2gmoney [x]"}) {
        const Json::Value answer = valueOf(answersTo(refused), SocketKey::PurchasePointExchange);
        EXPECT_EQ(answer[0].asInt(), 0) << refused;
        EXPECT_FALSE(answer[1].asString().empty());
    }
}

}  // namespace
}  // namespace server_test
