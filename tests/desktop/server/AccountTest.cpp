/*
 * Sends account commands to a server as text and reads the keyed JSON answers: guest conversion,
 * sign-in, and phone verification by a texted code. The fixture's helpers sign a player in, pick
 * out the first element of a result, where 1 is success and 0 refusal, and ask for the session
 * status. That status shows what each step changed, above all in "verifying": 7 for a guest, 0 for
 * a member, 1 once the phone is confirmed.
 */
#include "desktop/server/Message.h"
#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using desktop::server::TextMessage;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::SizeIs;

// The account is sent as "annie77@an", but the status and the later sign-in use "annie77", without
// the part from the "@" on.
constexpr std::string_view kConversion =
    R"(trial_to_regular ["annie77@an","secret123","f","ann@example.com","1990","5","17"])";

class AccountTest : public ServerTest {
protected:
    // The answers to the login are collected and dropped here, so that a test looks only at those
    // to its own commands.
    void loginAsGuest() {
        server().loginAsGuest();
        answers();
    }

    void loginAsDemo() {
        server().loginWithAccount("demo", "morvo123");
        answers();
    }

    int resultOf(std::string_view command, SocketKey key) { return valueOf(answersTo(command), key)[0].asInt(); }

    // Asks the server afresh on each call, so compare values from before and after a step, not one
    // kept copy.
    Json::Value status() { return valueOf(answersTo("session_status [1]"), SocketKey::SessionStatus); }
};

TEST_F(AccountTest, SuggestedNamesAreFreeAccountsWithTheServiceMark) {
    const std::string names = server().suggestAccountNames();
    EXPECT_THAT(names, MatchesRegex("morvo[0-9]+@ap,morvo[0-9]+@ap"));
    // A second call must offer other names, even though nobody has taken the first ones.
    EXPECT_NE(names, server().suggestAccountNames());
}

TEST_F(AccountTest, AGuestBecomesAMemberWhoSignsInAnywhereAndTheDeviceGetsANewGuest) {
    loginAsGuest();
    // Kept to show at the end that the device's next guest is a different one, as this one has
    // become the member.
    const std::string guest = status()["userid"].asString();
    EXPECT_EQ(status()["verifying"].asInt(), 7);
    EXPECT_EQ(resultOf(kConversion, SocketKey::TrialToRegularResult), 1);
    const Json::Value member = status();
    EXPECT_EQ(member["userid"].asString(), "annie77");
    EXPECT_EQ(member["tmoney"].asString(), "20000") << "the guest's coins stay his";
    EXPECT_EQ(member["verifying"].asInt(), 0);
    EXPECT_EQ(resultOf(kConversion, SocketKey::TrialToRegularResult), 0) << "a member converts no further";

    // Signing in after a restart shows that the new account and its password were stored, not just
    // held in memory.
    restart();
    server().loginWithAccount("annie77", "secret123");
    EXPECT_EQ(valueOf(answers(), SocketKey::LoginResult)[0].asInt(), 1);
    loginAsGuest();
    EXPECT_NE(status()["userid"].asString(), guest);
}

TEST_F(AccountTest, AConversionThatBreaksARuleIsRefusedWithItsReason) {
    loginAsGuest();
    // One broken rule each: no JSON, too few fields, a name already in use, a name that starts
    // with a digit, and a password without digits.
    for (const std::string_view command : {
             R"(trial_to_regular not json)",
             R"(trial_to_regular ["annie77@an","secret123"])",
             R"(trial_to_regular ["demo@an","secret123","m","","1970","1","1"])",
             R"(trial_to_regular ["7annie@an","secret123","m","","1970","1","1"])",
             R"(trial_to_regular ["annie77@an","secretabc","m","","1970","1","1"])",
         }) {
        const Json::Value result = valueOf(answersTo(command), SocketKey::TrialToRegularResult);
        EXPECT_EQ(result[0].asInt(), 0) << command;
        EXPECT_FALSE(result[1].asString().empty()) << command;
    }
    EXPECT_EQ(status()["verifying"].asInt(), 7) << "still a guest";
}

TEST_F(AccountTest, AWrongCodeIsRefusedAndTheTextedOneConfirmsThePhone) {
    loginAsDemo();
    EXPECT_EQ(resultOf(R"(verify ["09","886"])", SocketKey::Verify1Result), 0);
    EXPECT_EQ(resultOf(R"(verify ["0912345678","886"])", SocketKey::Verify1Result), 1);
    // Exactly one text, though verify was sent twice: the refused number "09" got none.
    const std::vector<TextMessage> texts = server().takeTextMessages();
    ASSERT_THAT(texts, SizeIs(1));
    EXPECT_EQ(texts[0].phone, "0912345678");
    EXPECT_THAT(texts[0].code, MatchesRegex("[A-Z]{5}"));
    EXPECT_NE(texts[0].text.find(texts[0].code), std::string::npos);

    // The real code is random and could be "AAAAA", so the wrong one is chosen to differ from it
    // in either case.
    const std::string wrong = texts[0].code == "AAAAA" ? "BBBBB" : "AAAAA";
    EXPECT_EQ(resultOf(fmt::format(R"(verify2 ["{}"])", wrong), SocketKey::Verify2Result), 0);
    EXPECT_EQ(status()["verifying"].asInt(), 0);
    EXPECT_EQ(resultOf(fmt::format(R"(verify2 ["{}"])", texts[0].code), SocketKey::Verify2Result), 1);
    EXPECT_EQ(status()["verifying"].asInt(), 1);
    EXPECT_EQ(resultOf(fmt::format(R"(verify2 ["{}"])", texts[0].code), SocketKey::Verify2Result), 0)
        << "a code counts once";
}

TEST_F(AccountTest, AGuestVerifiesNoPhone) {
    loginAsGuest();
    EXPECT_EQ(resultOf(R"(verify ["0912345678","886"])", SocketKey::Verify1Result), 0);
    EXPECT_THAT(server().takeTextMessages(), SizeIs(0));
    EXPECT_THAT(keysOf(answersTo(R"(verify2 ["AAAAA"])")), ElementsAre(8));
}

}  // namespace
}  // namespace server_test
