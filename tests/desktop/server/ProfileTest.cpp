/*
 * Changes a member's profile, title and dealer by commands and checks both the answers and what is
 * kept. Each test starts logged in as the demo member. Changes that must last are read again after
 * restart(), which calls for a new login, while refused ones are compared with the state before
 * them.
 */
#include "desktop/server/WireJson.h"
#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using desktop::server::urlEncoded;

/// The demo member changing his own profile, titles and dealer from the settings page.
class ProfileTest : public ServerTest {
protected:
    // The base comes first, because the login already needs the server.
    void SetUp() override {
        ServerTest::SetUp();
        loginAsDemo();
    }

    // The login's messages are taken here, so they do not mix with the answers to later commands.
    // The password can be given because one test changes it.
    void loginAsDemo(std::string_view password = "morvo123") {
        server().loginWithAccount("demo", std::string(password));
        answers();
    }

    // The first element of the result is 1 for a change that was made and 0 for a refused one,
    // with the reason in the second.
    Json::Value change(std::string_view command) {
        return valueOf(answersTo(command), SocketKey::SettingUserDataResult);
    }

    Json::Value status() { return valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus); }
};

TEST_F(ProfileTest, TheNicknameEMailAndPasswordChangeAndLastAfterARestart) {
    // The quote, the backslash, the emoji, the blank and the closing brackets would each show a
    // mistake in escaping the text or in finding the end of the JSON.
    const std::string nickname = R"(A"n\n😀 }])";
    Json::Value fields(Json::arrayValue);
    // The command takes eight places, and null leaves a field as it is. Places 0 and 1 are the old
    // and the new password, 2 is the nickname and 7 the e-mail.
    for (int i = 0; i < 8; ++i) fields.append(Json::Value(Json::nullValue));
    fields[2] = nickname;
    EXPECT_EQ(change("set_user_data " + desktop::server::compactJson(fields))[0].asInt(), 1);
    EXPECT_EQ(change(R"(set_user_data [null,null,null,null,null,null,null,"ann@example.com"])")[0].asInt(), 1);
    EXPECT_EQ(change(R"(set_user_data ["morvo123","fresh2026",null,null,null,null,null,null])")[0].asInt(), 1);

    restart();
    server().loginWithAccount("demo", "morvo123");
    // The failed login is checked before the good one, so its result cannot be mistaken for that
    // of the new password.
    EXPECT_EQ(valueOf(answers(), SocketKey::LoginResult)[0].asInt(), 0) << "the old password no longer works";
    loginAsDemo("fresh2026");
    const Json::Value profile = status();
    EXPECT_EQ(profile["nickname"].asString(), nickname);
    EXPECT_EQ(profile["email"].asString(), "ann@example.com");
}

TEST_F(ProfileTest, AChangeThatBreaksARuleIsRefusedWithItsReasonAndChangesNothing) {
    // The cases are an empty nickname, one of eleven characters, a bad address, a wrong old
    // password, a short new one, no change at all, a list of the wrong shape and text that is not
    // JSON.
    for (const std::string_view command : {
             R"(set_user_data [null,null,"",null,null,null,null,null])",
             R"(set_user_data [null,null,"一二三四五六七八九十一",null,null,null,null,null])",
             R"(set_user_data [null,null,null,null,null,null,null,"not-an-address"])",
             R"(set_user_data ["wrong123","fresh2026",null,null,null,null,null,null])",
             R"(set_user_data ["morvo123","short",null,null,null,null,null,null])",
             R"(set_user_data [null,null,null,null,null,null,null,null])",
             R"(set_user_data [1,2,3])",
             R"(set_user_data not json)",
         }) {
        const Json::Value answer = change(command);
        EXPECT_EQ(answer[0].asInt(), 0) << command;
        EXPECT_FALSE(answer[1].asString().empty()) << command;
    }
    EXPECT_EQ(status()["nickname"].asString(), "demo");
}

TEST_F(ProfileTest, TheChosenTitleAndHiredDealerAreKept) {
    EXPECT_EQ(status()["name_title"].asString(), urlEncoded("新手")) << "the demo member's level gives his title";
    answersTo("use_item_socket 7");
    // The second item must have no effect: the title below is still the one that item 7 gave.
    answersTo("use_item_socket 99");
    EXPECT_EQ(status()["name_title"].asString(), urlEncoded("賭神"));

    const Json::Value hired =
        valueOf(answersTo(R"(setGameRoomItems [{"serial":"12026","type":"dealer"}])"), SocketKey::DealerRoomItems);
    EXPECT_EQ(hired["list"]["dealer"].asInt(), 12026);
    EXPECT_EQ(hired["result"].asInt(), 1);
    // Another serial, a wrong type, a serial as a number and text that is not JSON are each
    // refused, and the answer still names the dealer hired before.
    for (const std::string_view refused :
         {R"(setGameRoomItems [{"serial":"12004","type":"dealer"}])",
          R"(setGameRoomItems [{"serial":"12026","type":"table"}])",
          R"(setGameRoomItems [{"serial":12018,"type":"dealer"}])", R"(setGameRoomItems nothing)"}) {
        const Json::Value answer = valueOf(answersTo(refused), SocketKey::DealerRoomItems);
        EXPECT_EQ(answer["result"].asInt(), 0) << refused;
        EXPECT_EQ(answer["list"]["dealer"].asInt(), 12026) << refused;
    }

    restart();
    loginAsDemo();
    EXPECT_EQ(valueOf(answersTo("getMyGameRoomItems"), SocketKey::DealerRoomItems)["list"]["dealer"].asInt(), 12026);
    EXPECT_EQ(status()["name_title"].asString(), urlEncoded("賭神"));
}

}  // namespace
}  // namespace server_test
