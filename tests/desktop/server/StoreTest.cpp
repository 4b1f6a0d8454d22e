/*
 * Runs an offline server on a data folder and checks what its player file keeps across restarts, a
 * write cut short, damaged contents and a change of seed. Tests register or sign in players, read
 * the answers, then restart the server or write to its file directly and sign in again. A restart
 * reads the same folder, so a test that needs a fresh start empties it first.
 */
#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::string_view kPassword = "secret123";

// For annie77 the list begins with "annie77@an" and "secret123". The accounts made here share one
// password, which the test of the salted hashes depends on.
std::string registrationOf(std::string_view account) {
    return fmt::format(R"(["{}@an","{}","安妮",null,"f","1990","5","17","ann@example.com","desktop"])", account,
                       kPassword);
}

TEST_F(ServerTest, PlayersAndTheirCoinsSurviveARestart) {
    server().registerAccount(registrationOf("annie77"));
    answers();
    server().purchase(1234);
    server().loginAsGuest();
    const std::string guest = valueOf(answers(), SocketKey::LoginTrialResult)[2].asString();

    restart();
    server().loginWithAccount("annie77", kPassword);
    EXPECT_EQ(valueOf(answers(), SocketKey::LoginResult)[0].asInt(), 1);
    // The purchase went to the account just registered: 20,000 coins to begin with and 1,234
    // bought make 21,234.
    EXPECT_EQ(valueOf(answersTo("session_status"), SocketKey::SessionStatus)["tmoney"].asString(), "21234");
    server().loginAsGuest();
    EXPECT_EQ(valueOf(answers(), SocketKey::LoginTrialResult)[2].asString(), guest) << "the device's guest is kept";
}

TEST_F(ServerTest, AWriteCutShortByACrashLeavesTheOldFileInForce) {
    server().registerAccount(registrationOf("annie77"));
    answers();
    const std::string before = fileText(playerFile());
    // What a crash in the middle of the next write leaves behind.
    std::ofstream(playerFile().string() + ".new", std::ios::binary) << before.substr(0, before.size() / 2);

    restart();
    // The restart must neither take up the half-written copy nor touch the real file. This is
    // compared before anyone signs in, because a sign-in can change the file.
    EXPECT_EQ(fileText(playerFile()), before);
    server().loginWithAccount("annie77", kPassword);
    EXPECT_EQ(valueOf(answers(), SocketKey::LoginResult)[0].asInt(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder() / "players.json.damaged"));
    // Signing in as a guest adds to the store, so the file is written again and the leftover copy
    // has to give way.
    server().loginAsGuest();
    answers();
    EXPECT_NE(fileText(playerFile()), before) << "the next change replaces the file whole";
    EXPECT_FALSE(std::filesystem::exists(playerFile().string() + ".new"));
}

TEST_F(ServerTest, TheFileKeepsPasswordsOnlyAsSaltedHashes) {
    server().registerAccount(registrationOf("annie77"));
    server().registerAccount(registrationOf("bobby88"));
    answers();
    const std::string text = fileText(playerFile());
    EXPECT_THAT(text, Not(HasSubstr(kPassword)));
    EXPECT_THAT(text, Not(HasSubstr("morvo123"))) << "the demo account's password";
    const Json::Value players = parse(text)["players"];
    // The demo account comes first and the two registrations follow, which is why entries 1 and 2
    // are compared below.
    ASSERT_EQ(players.size(), 3u);
    EXPECT_NE(players[1]["password"]["hash"], players[2]["password"]["hash"]) << "the same password, other salts";
    EXPECT_FALSE(std::filesystem::exists(playerFile().string() + ".new")) << "no half-written file is left";
}

TEST_F(ServerTest, ADamagedFileIsSetAsideAndAFreshStoreStarts) {
    server().registerAccount(registrationOf("annie77"));
    answers();
    const std::string damaged[] = {
        R"({"version":1,"players":[{"id":"1")",                                                // cut off by a crash
        "[1,2,3]",                                                                             // not a player list
        R"({"version":1,"players":[{"id":"1","kind":"member","account":"x","coins":"-5"}]})",  // coins below zero
        R"({"version":1,"players":[{"id":"1","kind":"member","account":"x","coins":"5",
            "password":{"salt":"00","hash":"zz"}}]})",                                         // a broken hash
    };
    for (const std::string& content : damaged) {
        // The stream is a temporary that closes at the end of this statement, so the content is
        // written out before the restart reads it.
        std::ofstream(playerFile(), std::ios::binary | std::ios::trunc) << content;
        restart();
        server().loginWithAccount("annie77", kPassword);
        EXPECT_EQ(valueOf(answers(), SocketKey::LoginResult)[0].asInt(), 0) << "the old players are gone: " << content;
        server().loginWithAccount("demo", "morvo123");
        EXPECT_EQ(valueOf(answers(), SocketKey::LoginResult)[0].asInt(), 1) << "the fresh store has the demo account";
    }
    // The first file set aside has the bare name and the fourth ends in -4, so a later one does
    // not overwrite an earlier one.
    EXPECT_EQ(fileText(folder() / "players.json.damaged").substr(0, 20), damaged[0].substr(0, 20));
    EXPECT_TRUE(std::filesystem::exists(folder() / "players.json.damaged-4")) << "every damaged file is kept";
    EXPECT_EQ(parse(fileText(playerFile()))["version"].asInt(), 1) << "the fresh store is written";
}

TEST_F(ServerTest, AnEmptyDemoAccountMeansNone) {
    // The folder is emptied first, or the bare server could find a demo account stored there
    // earlier.
    std::filesystem::remove_all(folder());
    ServerSettings noDemo = settings(kSeed);
    noDemo.demoPassword.clear();
    OfflineServer bare(noDemo);
    bare.loginWithAccount("demo", "");
    bare.advance(kAnswerTime);
    EXPECT_EQ(valueOf(bare.takeMessages(), SocketKey::LoginResult)[0].asInt(), 0);
}

// Gathers the answers in the order they go out, advancing the clock after each command, so that
// two sessions can be compared message by message.
std::vector<Message> playSession(OfflineServer& server) {
    std::vector<Message> all;
    const auto take = [&] {
        server.advance(kAnswerTime);
        for (Message& message : server.takeMessages()) all.push_back(std::move(message));
    };
    server.loginAsGuest();
    take();
    for (const char* command : {"session_status [1]", "act_moods_backpack", "lobby_banner", "action_list"}) {
        server.receive(command);
        take();
    }
    all.push_back(server.onlineCount());
    return all;
}

TEST_F(ServerTest, TheSameSeedPlaysTheSameSessionOnAFreshFolder) {
    const std::vector<Message> first = playSession(server());
    // In a folder that was kept, the second session would meet the first one's guest, and the two
    // could differ for a reason other than the seed.
    std::filesystem::remove_all(folder());
    restart();
    EXPECT_EQ(playSession(server()), first);
    std::filesystem::remove_all(folder());
    restart(kSeed + 1);
    EXPECT_NE(playSession(server()), first) << "another seed hands out other session keys";
}

}  // namespace
}  // namespace server_test
