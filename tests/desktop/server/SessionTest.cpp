/*
 * Drives an OfflineServer through sign-in, registration, lost connections, logout, restarts and
 * purchases, and checks which messages it sends back and what they hold. A test calls the server
 * or hands it a command line, then lets the fixture move the clock five seconds and takes what has
 * fallen due. Messages are compared by the numbers of their keys, in order, so an extra or
 * misplaced one fails the test. What is on its way stays queued until it is taken, so a test
 * empties the queue after a login before it looks at later answers.
 */
#include <functional>
#include <limits>

#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using desktop::server::SocialNetwork;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// These come in this order ahead of the result of a login, whether it succeeds or is refused. The
// tests below that spell out 22, 23, 24, 25 repeat this list and must change with it.
constexpr int kLoadingSteps[] = {22, 23, 24, 25};

// Builds the request as an array of ten elements: the three arguments, a null in fourth place,
// then six fixed strings. An array carries no field names, so only the position tells the server
// which value is which.
std::string registration(std::string_view account, std::string_view password, std::string_view nickname) {
    Json::Value form(Json::arrayValue);
    for (const std::string_view field : {account, password, nickname}) form.append(std::string(field));
    form.append(Json::Value());
    for (const char* field : {"f", "1990", "5", "17", "ann@example.com", "desktop"}) form.append(field);
    return Json::writeString(Json::StreamWriterBuilder(), form);
}

std::string registrationOf(std::string_view account) {
    return registration(account, "secret123", "安妮");
}

// One way to sign in and the answer it should give. The name becomes part of the test's name, so
// GoogleTest needs it unique and free of spaces and punctuation. The size counts every element of
// the answer, with the success flag and the session key among them: a guest's three are the flag,
// the key and the account's id.
struct LoginCase {
    std::string_view name;
    std::function<void(OfflineServer&)> login;
    SocketKey answer;
    std::size_t answerSize;
};

// GoogleTest builds a new fixture for each case, so each login meets a fresh server on an empty
// folder and none sees an account left by another.
class LoginTest : public ServerTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(LoginTest, AnswersWithLoadingStepsThenASessionKeyAndACompleteStatus) {
    GetParam().login(server());
    // The queue is taken before the clock moves, so an answer sent at once would show up here.
    EXPECT_THAT(server().takeMessages(), IsEmpty()) << "a login is answered on a later frame";
    const std::vector<Message> login = answers();
    std::vector<int> expected(std::begin(kLoadingSteps), std::end(kLoadingSteps));
    expected.push_back(static_cast<int>(GetParam().answer));
    // The whole list has to match before anything is read by index: four loading steps, then the
    // one result key of this case.
    ASSERT_EQ(keysOf(login), expected);
    const Json::Value result = valueOf(login, GetParam().answer);
    ASSERT_EQ(result.size(), GetParam().answerSize);
    EXPECT_EQ(result[0].asInt(), 1);
    EXPECT_EQ(result[1].asString().size(), 32u) << "the session key";

    const Json::Value status = valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus);
    EXPECT_EQ(status["fetch_ok"].asInt(), 1);
    // Json::Value compares type as well as content, so a balance sent as the number 20000 would
    // fail here.
    EXPECT_EQ(status["tmoney"], Json::Value("20000")) << "the welcome gift, as text";
    EXPECT_TRUE(status["muid"].isString());
    EXPECT_FALSE(status["userid"].asString().empty());
    EXPECT_FALSE(status["nickname"].asString().empty());
}

// Yahoo answers under the same key and with the same size as an account login, while Facebook and
// Twitter have keys of their own and two elements. Registration stands among the logins because it
// opens a session too: the status that follows is answered without another sign-in.
INSTANTIATE_TEST_SUITE_P(
    EachKind, LoginTest,
    ::testing::Values(LoginCase{"guest", [](OfflineServer& s) { s.loginAsGuest(); }, SocketKey::LoginTrialResult, 3},
                      LoginCase{"account", [](OfflineServer& s) { s.loginWithAccount("demo", "morvo123"); },
                                SocketKey::LoginResult, 4},
                      LoginCase{"facebook", [](OfflineServer& s) { s.loginWithSocial(SocialNetwork::Facebook); },
                                SocketKey::LoginFacebookResult, 2},
                      LoginCase{"yahoo", [](OfflineServer& s) { s.loginWithSocial(SocialNetwork::Yahoo); },
                                SocketKey::LoginResult, 4},
                      LoginCase{"twitter", [](OfflineServer& s) { s.loginWithSocial(SocialNetwork::Twitter); },
                                SocketKey::LoginTwitterResult, 2},
                      LoginCase{"registration",
                                [](OfflineServer& s) { s.registerAccount(registrationOf("annie77@an")); },
                                SocketKey::RegisterResult, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTest, TheSessionStatusCarriesTheProfileAndBothRoomListsAsTheGameReadsThem) {
    server().registerAccount(registrationOf("annie77@an"));
    answers();
    const Json::Value status = valueOf(answersTo("session_status"), SocketKey::SessionStatus);
    // Registered as annie77@an, the player is known as annie77: the part from the @ on does not
    // belong to the id.
    EXPECT_EQ(status["userid"].asString(), "annie77");
    EXPECT_EQ(status["nickname"].asString(), "安妮");
    EXPECT_EQ(status["email"].asString(), "ann@example.com");
    EXPECT_EQ(status["verifying"].asInt(), 0) << "a member is no guest";
    EXPECT_THAT(status["photo_info"].asString(), HasSubstr("personalinfo_pic.gif"));
    for (const char* figure : {"win", "lost", "best_win", "round", "suggested_blind"}) {
        EXPECT_TRUE(status[figure].isString()) << figure;
    }
    EXPECT_FALSE(status["title_list"].empty());
    EXPECT_FALSE(status["name_title"].asString().empty());

    // Both lists keep the same rules: the big blind is twice the small one, as in 100/200, and the
    // least buy-in lies strictly below the greatest.
    for (const char* list : {"set_fee_settings", "set_fee_settings_fast"}) {
        const Json::Value& levels = status[list];
        ASSERT_TRUE(levels.isObject()) << list;
        ASSERT_FALSE(levels.empty()) << list;
        for (const std::string& name : levels.getMemberNames()) {
            const Json::Value& level = levels[name];
            EXPECT_EQ(level["bigblind"].asInt64(), 2 * level["smallblind"].asInt64()) << name;
            EXPECT_LT(level["min_bring_in"].asInt64(), level["max_bring_in"].asInt64()) << name;
            EXPECT_THAT(level["gametype"].asInt(), ::testing::AnyOf(0, 1)) << name;
            EXPECT_FALSE(level["name"].asString().empty()) << name;
        }
    }
    // A new player has the coins for the lowest table but neither the coins nor the level for the highest.
    const Json::Value& levels = status["set_fee_settings"];
    // JsonCpp returns member names in sorted order, so the prefixes such as a04 and a07 put the
    // lowest table first and the highest last. The check above that the list is not empty is what
    // makes front() and back() valid.
    const std::vector<std::string> names = levels.getMemberNames();
    // This field changes its type: an empty string when the player may sit, an object with a code
    // when he may not. Code 2 is expected both at the highest table and where the level is too
    // low.
    EXPECT_EQ(levels[names.front()]["cannot_sit"], Json::Value(""));
    EXPECT_EQ(levels[names.back()]["cannot_sit"]["res"].asInt(), 2);
    EXPECT_EQ(levels["a07_高級場"]["cannot_sit"]["res"].asInt(), 2);
    EXPECT_EQ(levels["a04_初級場"]["cannot_sit"], Json::Value("")) << "4,000 coins buy into 100/200";
    EXPECT_EQ(levels["a05_中級場"]["cannot_sit"]["res"].asInt(), 2) << "level 3 is needed";
}

TEST_F(ServerTest, AGuestIsMarkedAsOneAndKeepsHisRecordOnThisDevice) {
    server().loginAsGuest();
    const Json::Value first = valueOf(answers(), SocketKey::LoginTrialResult);
    const Json::Value status = valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus);
    EXPECT_EQ(status["verifying"].asInt(), 7);
    EXPECT_EQ(status["userid"].asString(), first[2].asString());

    // The second login comes without a logout. It must find the same account, yet hand out a fresh
    // session key; the Facebook login after it replaces the guest with another account.
    server().loginAsGuest();
    const Json::Value second = valueOf(answers(), SocketKey::LoginTrialResult);
    EXPECT_EQ(second[2], first[2]) << "the same guest account";
    EXPECT_NE(second[1], first[1]) << "a new session key";
    server().loginWithSocial(SocialNetwork::Facebook);
    answers();
    EXPECT_NE(valueOf(answersTo("session_status"), SocketKey::SessionStatus)["userid"], first[2]);
}

TEST_F(ServerTest, RefusesAWrongPasswordOrAnUnknownAccountWithTheLoginResult) {
    for (const auto& [account, password] :
         {std::pair{"demo", "morvo124"}, std::pair{"nobody", "morvo123"}, std::pair{"demo", ""}}) {
        // A refusal runs through the same loading steps as a success and differs in the result
        // alone: 0 in first place, then a text for the player where the session key would be.
        server().loginWithAccount(account, password);
        const std::vector<Message> login = answers();
        EXPECT_THAT(keysOf(login), ElementsAre(22, 23, 24, 25, 3));
        const Json::Value result = valueOf(login, SocketKey::LoginResult);
        EXPECT_EQ(result[0].asInt(), 0) << account << " / " << password;
        EXPECT_FALSE(result[1].asString().empty());
    }
    EXPECT_THAT(keysOf(answersTo("session_status [1]")), ElementsAre(14)) << "no session was opened";
}

TEST_F(ServerTest, RefusesARegistrationThatBreaksARule) {
    server().registerAccount(registrationOf("taken1"));
    answers();
    // Each well-formed request breaks one rule and keeps the rest valid, so the refusal can be put
    // down to that rule. The account taken1 is registered first to make its second registration a
    // duplicate.
    const std::pair<std::string, std::string_view> cases[] = {
        {"not json", "incomplete"},
        {"[\"short\"]", "incomplete"},
        {registrationOf("ab"), "account too short"},
        {registrationOf("ann ie"), "account with a space"},
        {registrationOf("taken1"), "account taken"},
        {registrationOf("demo"), "the demo account"},
        {registration("annie78", "short1", "安妮"), "password too short"},
        {registration("annie78", "secret123", ""), "no nickname"},
        {registration("annie78", "secret123", "一二三四五六七八九十一"), "nickname of eleven characters"},
    };
    for (const auto& [request, fault] : cases) {
        server().registerAccount(request);
        const Json::Value result = valueOf(answers(), SocketKey::RegisterResult);
        EXPECT_EQ(result[0].asInt(), 0) << fault;
        EXPECT_FALSE(result[1].asString().empty()) << fault;
    }
    // Ten of these characters take thirty bytes in UTF-8, so the limit has to count characters and
    // not bytes. The account annie78 was refused three times above and is still free, which shows
    // that a refused registration does not reserve the name.
    server().registerAccount(registration("annie78", "secret123", "一二三四五六七八九十"));
    EXPECT_EQ(valueOf(answers(), SocketKey::RegisterResult)[0].asInt(), 1) << "ten characters are allowed";
}

TEST_F(ServerTest, ARegisteredAccountSignsInWithItsPasswordOnly) {
    server().registerAccount(registrationOf("annie77@an"));
    answers();
    // The password differs from the right one in its last digit only, and the sign-in uses the id
    // without the part from the @ on.
    server().loginWithAccount("annie77", "secret124");
    EXPECT_EQ(valueOf(answers(), SocketKey::LoginResult)[0].asInt(), 0);
    server().loginWithAccount("annie77", "secret123");
    EXPECT_EQ(valueOf(answers(), SocketKey::LoginResult)[0].asInt(), 1);
}

TEST_F(ServerTest, ReLoginAfterARegistrationSignsTheNewAccountInRatherThanRegisteringItAgain) {
    server().registerAccount(registrationOf("annie77@an"));
    EXPECT_THAT(keysOf(answers()), ElementsAre(22, 23, 24, 25, 6));
    ASSERT_TRUE(server().reLogin());
    // The last key is 3, as for an account login, and not the 6 that the registration gave.
    EXPECT_THAT(keysOf(answers()), ElementsAre(22, 23, 24, 25, 3));
}

TEST_F(ServerTest, CommandsThatNeedASessionAreRefusedBeforeALogin) {
    for (const char* command : {"session_status [1]", "lobby_banner", "getDealerInfo"}) {
        const std::vector<Message> refusal = answersTo(command);
        ASSERT_THAT(keysOf(refusal), ElementsAre(14)) << command;
        EXPECT_THAT(parse(refusal[0].value)["text"].asString(), Not(IsEmpty())) << "URL-encoded, so never raw";
        // Looks for a raw character of the refusal in the undecoded value. Finding it would mean
        // that the text was sent without its encoding.
        EXPECT_THAT(refusal[0].value, Not(HasSubstr("請"))) << "the text travels URL-encoded";
    }
}

TEST_F(ServerTest, UnknownAndEmptyCommandsAreIgnored) {
    // Signed in first, because without a session a command can draw a refusal, and the test
    // expects silence.
    server().loginAsGuest();
    answers();
    for (const char* command : {"no_such_command 1 2", "", "   ", "lobby_hint"}) {
        EXPECT_THAT(answersTo(command), IsEmpty()) << command;
    }
    EXPECT_THAT(keysOf(answersTo("session_status[1]")), ElementsAre(5)) << "a list may follow the word directly";
}

TEST_F(ServerTest, ADroppedLineLosesItsMessagesAndIgnoresCommandsUntilReconnected) {
    EXPECT_FALSE(server().reconnect()) << "no session to take up";
    server().loginAsGuest();
    answers();
    // The command is received but its answer not yet taken, so the disconnect finds it still on
    // its way.
    server().receive("session_status [1]");
    server().disconnect();
    EXPECT_FALSE(server().isConnected());
    EXPECT_THAT(answers(), IsEmpty()) << "lost with the line";
    EXPECT_THAT(answersTo("session_status [1]"), IsEmpty()) << "ignored while down";

    EXPECT_TRUE(server().reconnect());
    EXPECT_TRUE(server().isConnected());
    // Answered without a new login: the session itself outlives the lost line, and only the
    // messages are gone.
    EXPECT_THAT(keysOf(answersTo("session_status [1]")), ElementsAre(5));
}

TEST_F(ServerTest, ALogoutEndsTheSessionAndDropsWhatWasOnItsWay) {
    server().loginAsGuest();
    answers();
    // Two answers are pending when the logout arrives. Both are dropped and the logout sends
    // nothing itself, so the queue stays empty even after the clock has run.
    server().receive("session_status [1]");
    server().receive("lobby_logout_ad_show [\"1\"]");
    server().receive("logout");
    EXPECT_THAT(answers(), IsEmpty());
    EXPECT_THAT(keysOf(answersTo("session_status [1]")), ElementsAre(14)) << "signed out";
    EXPECT_TRUE(server().reLogin()) << "the guest signs in again as before";
}

TEST_F(ServerTest, ReLoginTakesTheLastPlayerInAgainAlsoAfterARestart) {
    EXPECT_FALSE(server().reLogin()) << "nobody signed in yet";
    EXPECT_THAT(answers(), IsEmpty());
    server().loginWithSocial(SocialNetwork::Twitter);
    const std::string account = [&] {
        answers();
        return valueOf(answersTo("session_status"), SocketKey::SessionStatus)["userid"].asString();
    }();

    // The new server opens the same folder and shares nothing else with the old one, so the last
    // player must have been saved there. Without the login before it, reLogin() returns false and
    // queues nothing.
    restart();
    ASSERT_TRUE(server().reLogin());
    EXPECT_THAT(keysOf(answers()), ElementsAre(22, 23, 24, 25, 11));
    EXPECT_EQ(valueOf(answersTo("session_status"), SocketKey::SessionStatus)["userid"].asString(), account);
}

TEST_F(ServerTest, APurchaseCreditsTheCoinsAndTellsTheGame) {
    server().purchase(5000);
    EXPECT_THAT(answers(), IsEmpty()) << "nobody to credit";
    server().loginAsGuest();
    answers();
    // Of these three only the first counts: 20,000 and 5,000 make 25,000. The negative amount and
    // the one that would overflow the balance change nothing and send no message, so a single pair
    // of keys arrives.
    server().purchase(5000);
    server().purchase(-5000);
    server().purchase(std::numeric_limits<std::int64_t>::max());
    const std::vector<Message> told = answers();
    ASSERT_THAT(keysOf(told), ElementsAre(69, 55));
    EXPECT_EQ(told[0].value, "25000");
    EXPECT_EQ(valueOf(answersTo("session_status"), SocketKey::SessionStatus)["tmoney"].asString(), "25000");
}

TEST_F(ServerTest, TheOnlineCountIsAPlausibleFigure) {
    // This message is returned directly and not queued, so it needs neither a login nor the clock.
    // Its value is an array with one number, and both bounds are allowed.
    const Message count = server().onlineCount();
    EXPECT_EQ(count.key, SocketKey::LobbyOnlineNumber);
    const Json::Value value = parse(count.value);
    ASSERT_EQ(value.size(), 1u);
    EXPECT_GE(value[0].asInt(), 1200);
    EXPECT_LE(value[0].asInt(), 1500);
}

}  // namespace
}  // namespace server_test
