/*
 * Plays server replies into `ProfileData` and follows a login from the first reply to its
 * completion. A successful reply stores the session key, remembers the kind of login and requests
 * the session status; the next status that could be fetched completes the login and clears the
 * kind. Depending on that kind, the end is told to the target or posted as a notification.
 * Refusals go to the target, a notification or the host and start no status request. `heard`,
 * `results.told` and the host's record are compared whole in most tests, so extra output fails as
 * well.
 */
#include "core/bridge/HostMessage.h"
#include "core/toolbox/TmAdBigLoadingParam.h"
#include "tests/core/data/session/ProfileDataFixture.h"

using namespace morvo;
using namespace profiledata_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Listens in every test to the loading steps and the four notifications that carry a text.
// `SessionStatusDone` is left to the tests that need it, since it would otherwise appear in every
// comparison of `heard` after a status.
class ProfileDataLogin : public ProfileDataTest {
protected:
    void SetUp() override {
        ProfileDataTest::SetUp();
        // Only the text of a step is written, so an entry reads "NotifyUpdataLoading" followed by
        // that text.
        listen(UpdataLoading, [](const TmAdBigLoadingParam& step) { return step.getLoadingString(); });
        listenToText(Verify1Done);
        listenToText(Verify2Done);
        listenToText(TrialToRegularDone);
        listenToText(LoginAutoAccount);
    }

    std::vector<HostMessage> hostMessages() const {
        std::vector<HostMessage> codes;
        for (const support::PostedMessage& posted : host.messages()) codes.push_back(posted.message);
        return codes;
    }

    // Empties the three records only. The session key, the login kind and the profile stay as they
    // are, so a test that loops over cases must set what it depends on.
    void forget() {
        host.clear();
        heard.clear();
        results.told.clear();
    }
};

struct Success {
    SocketKey key;
    std::string value;
    /// "old" where the reply carries no key.
    std::string sessionKey;
    // Remembered from the reply until the session status arrives, as it decides which completion
    // is told.
    LoginKind kind;
    std::string sent;
    // Whether the reply itself also moves the loading bar to the step for reading the profile. It
    // is false for the second verification and the guest conversion.
    bool profileStep;
    /// What the next session status tells: a login result, or a notification.
    std::string completion;
};

TEST_F(ProfileDataLogin, ASuccessfulReplyKeepsTheKeyAndAsksForTheProfileWhichCompletesTheLogin) {
    // For example, Verify2Result with "[1]" has no key, so "old" stays; it sends "session_status
    // [1]", shows no loading step, and the status then posts NotifyVerify2Done. The Twitter row
    // has its 1 as a text, which counts as success too, and Key009 succeeds with no value at all.
    const std::vector<Success> cases{
        {SocketKey::LoginResult, R"([1,"k3","",""])", "k3", LoginKind::Login, "session_status [1]", true,
         "Socket_Done"},
        {SocketKey::RegisterResult, R"([1,"k6"])", "k6", LoginKind::Register, "session_status", true, "Register_Done"},
        {SocketKey::Verify2Result, "[1]", "old", LoginKind::Verify, "session_status [1]", false, "NotifyVerify2Done"},
        {SocketKey::Key009, "", "old", LoginKind::Login, "session_status", true, "Socket_Done"},
        {SocketKey::LoginFacebookResult, R"([1,"k10"])", "k10", LoginKind::Login, "session_status [1]", true,
         "Socket_Done"},
        {SocketKey::LoginTwitterResult, R"(["1","k11"])", "k11", LoginKind::Login, "session_status [1]", true,
         "Socket_Done"},
        {SocketKey::LoginTrialResult, R"([1,"k12","guest01"])", "k12", LoginKind::Guest, "session_status [1]", true,
         "Socket_Done"},
        {SocketKey::TrialToRegularResult, "[1]", "old", LoginKind::TrialToRegular, "session_status [1]", false,
         "NotifyTrialToRegularDone"},
        {SocketKey::Key015, R"([1,"k15"])", "k15", LoginKind::Guest, "session_status [1]", true, "Socket_Done"},
    };
    listen(SessionStatusDone);
    for (const Success& reply : cases) {
        SCOPED_TRACE(static_cast<int>(reply.key));
        forget();
        // Set anew for each row, so a key left by the row before cannot pass for one that was
        // kept.
        data().sessionKey = "old";
        receive(reply.key, reply.value);

        EXPECT_EQ(data().sessionKey, reply.sessionKey);
        EXPECT_EQ(data().loginKind, reply.kind);
        EXPECT_THAT(host.sentLines(), ElementsAre(reply.sent));
        EXPECT_EQ(heard, reply.profileStep ? std::vector<std::string>{"NotifyUpdataLoading 讀取個人資料.."}
                                           : std::vector<std::string>{});
        EXPECT_THAT(results.told, IsEmpty());

        // Drops the loading step of the reply, so that what follows comes from the status alone.
        heard.clear();
        receive(SocketKey::SessionStatus, R"({"fetch_ok":1})");
        EXPECT_EQ(data().loginKind, LoginKind::None);
        const std::vector<std::string> told = results.told;
        // Completions that start with "Notify" are notifications and must leave the target untold;
        // the others are results for the target and must post nothing further. The loading step
        // and `SessionStatusDone` come first in both cases.
        if (reply.completion.starts_with("Notify")) {
            EXPECT_THAT(heard,
                        ElementsAre("NotifyUpdataLoading 成功進入大廳..", "SessionStatusDone", reply.completion));
            EXPECT_THAT(told, IsEmpty());
        } else {
            EXPECT_THAT(heard, ElementsAre("NotifyUpdataLoading 成功進入大廳..", "SessionStatusDone"));
            EXPECT_THAT(told, ElementsAre(reply.completion));
        }
    }
}

TEST_F(ProfileDataLogin, TheSocialLoginsTellTheHostAndAFinishedConversionMakesAMemberAccount) {
    receive(SocketKey::LoginFacebookResult, R"([1,"fb-key"])");
    EXPECT_EQ(FacebookLastOldSessionKey.get(), "fb-key");
    EXPECT_THAT(host.methods(), ::testing::Contains("updateFacebook_"));
    EXPECT_EQ(AndroidFakeMacAddress.get(), 0) << "nothing but a guest login writes it";

    // A value other than 0 beforehand makes the reset by the guest login visible.
    AndroidFakeMacAddress.set(7);
    receive(SocketKey::LoginTrialResult, R"([1,"k","guest01"])");
    EXPECT_EQ(AndroidFakeMacAddress.get(), 0);
    EXPECT_EQ(TrialLoginAccount.get(), "guest01");
    EXPECT_THAT(heard, ::testing::Not(::testing::Contains(::testing::HasSubstr("NotifyLoginAutoAccount"))));

    // The account starts as a guest, so the change to a member account shows. The reply and the
    // status are both needed here, as the conversion is finished only by the status.
    profile().setLoginFlag(LoginFlag::Guest);
    receive(SocketKey::TrialToRegularResult, "[1]");
    receive(SocketKey::SessionStatus, R"({"fetch_ok":1})");
    EXPECT_EQ(profile().getLoginFlag(), LoginFlag::Account);
    EXPECT_EQ(TrialConverted.get(), 1);
}

// The three lists name what each channel must get; an empty list means that the channel must stay
// silent.
struct Refusal {
    SocketKey key;
    std::string value;
    std::vector<std::string> told;
    std::vector<std::string> heard;
    std::vector<HostMessage> hostMessages;
};

TEST_F(ProfileDataLogin, ARefusalReachesThePlayerAndLeavesTheSessionAlone) {
    // The quotation marks belong to the expected entry, because `listenToText` puts them around
    // the payload.
    const std::string fallback = "\"伺服器發生錯誤 請稍候再試。\"";
    // A refused LoginResult gives the target a null pointer, written as "(null)", while its texts
    // go to the host's dialog. The other refused logins give the target their own text. A first
    // number of 1 is not enough where a key is expected: RegisterResult with "[1]" is dropped.
    const std::vector<Refusal> cases{
        {SocketKey::LoginResult, R"([0,"m1","m2"])", {"(null)"}, {}, {HostMessage::ShowLoginFailDialog}},
        {SocketKey::RegisterResult, R"([0,"taken"])", {"taken"}, {}, {}},
        {SocketKey::Verify1Result, R"([0,"bad code"])", {}, {R"(NotifyVerify1Done "bad code")"}, {}},
        // The pages take a notification without payload for success, so a bare refusal gets a text.
        {SocketKey::Verify1Result, "[0]", {}, {"NotifyVerify1Done " + fallback}, {}},
        {SocketKey::Verify1Result, R"([0,""])", {}, {"NotifyVerify1Done " + fallback}, {}},
        {SocketKey::Verify2Result, R"([0,"expired"])", {}, {R"(NotifyVerify2Done "expired")"}, {}},
        {SocketKey::Verify2Result, "[0]", {}, {"NotifyVerify2Done " + fallback}, {}},
        {SocketKey::LoginFacebookResult, R"([0,"fb says no"])", {"fb says no"}, {}, {HostMessage::LogoutByFacebook}},
        {SocketKey::LoginTwitterResult, R"([0,"no"])", {"no"}, {}, {HostMessage::LogoutByTwitter}},
        {SocketKey::LoginTrialResult, R"([0,"busy","guest7"])", {"busy"}, {R"(NotifyLoginAutoAccount "guest7")"}, {}},
        {SocketKey::TrialToRegularResult, R"([0,"nope"])", {}, {R"(NotifyTrialToRegularDone "nope")"}, {}},
        {SocketKey::TrialToRegularResult, "[0]", {}, {R"(NotifyTrialToRegularDone "轉換失敗，請稍候再試")"}, {}},
        {SocketKey::Key015, R"([0,"denied"])", {"denied"}, {}, {}},
        // Too short or not a reply: dropped without a word.
        {SocketKey::LoginResult, "[0]", {}, {}, {}},
        {SocketKey::LoginResult, "garbage", {}, {}, {}},
        {SocketKey::RegisterResult, "[1]", {}, {}, {}},
        {SocketKey::Verify1Result, "[]", {}, {}, {}},
        {SocketKey::Verify2Result, R"({"ok":1})", {}, {}, {}},
        {SocketKey::LoginFacebookResult, "[1]", {}, {}, {}},
        {SocketKey::LoginTrialResult, "[1]", {}, {}, {}},
        {SocketKey::TrialToRegularResult, "", {}, {}, {}},
        {SocketKey::Key015, "[1", {}, {}, {}},
    };
    for (const Refusal& reply : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(reply.key), reply.value));
        forget();
        data().sessionKey = "kept";
        receive(reply.key, reply.value);

        EXPECT_EQ(results.told, reply.told);
        EXPECT_EQ(heard, reply.heard);
        EXPECT_EQ(hostMessages(), reply.hostMessages);
        // Without an accepted reply no session status may be requested.
        EXPECT_THAT(host.sentLines(), IsEmpty());
        EXPECT_EQ(data().sessionKey, "kept");
        // The kind is never reset between rows, so None here also shows that no earlier row set
        // it.
        EXPECT_EQ(data().loginKind, LoginKind::None);
    }
}

TEST_F(ProfileDataLogin, TheHostsFailDialogGetsTheThreeTextsAfterTheTargetHeard) {
    receive(SocketKey::LoginResult, R"([0,"wrong password",7])");
    ASSERT_EQ(host.messages().size(), 1u);
    // The number 7 arrives as the text "7", and the missing third text is filled with an empty
    // one, so the host gets three strings.
    EXPECT_EQ(std::get<HostStrings>(host.messages()[0].object), (HostStrings{"wrong password", "7", ""}));
    EXPECT_THAT(results.told, ElementsAre("(null)"));
}

TEST_F(ProfileDataLogin, ARefusedFacebookLoginStoresItsKeyBeforeTheLogoutEmptiesIt) {
    std::vector<std::string> storedAtLogout;
    // The answer runs while the message is being posted, so it captures the stored key exactly as
    // the host would find it at the logout. Reading it after `receive` could not tell whether it
    // was emptied before or after the message.
    host.answerWith("postMessage", [&](const support::HostCall& call) {
        if (call.integer(0) == static_cast<int>(HostMessage::LogoutByFacebook))
            storedAtLogout.push_back(FacebookLastOldSessionKey.get());
        return HostValue{};
    });
    FacebookLastOldSessionKey.set("older");
    receive(SocketKey::LoginFacebookResult, R"([0,"refused-key"])");
    // Neither "older" nor "refused-key" is left by the time the host hears of the logout.
    EXPECT_THAT(storedAtLogout, ElementsAre(""));
    EXPECT_EQ(FacebookLastOldSessionKey.get(), "");
}

TEST_F(ProfileDataLogin, ARefusedGuestLoginOfAConvertedAccountKeepsNoShortAccount) {
    // The first number -1 refuses the login and also sets `TrialConverted` to 1. The account "g"
    // has a single character, so it is neither stored nor posted.
    receive(SocketKey::LoginTrialResult, R"([-1,"already a member","g"])");
    EXPECT_EQ(TrialConverted.get(), 1);
    EXPECT_EQ(TrialLoginAccount.get(), "");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(results.told, ElementsAre("already a member"));

    // Two characters, however many bytes they take, are an account worth keeping.
    receive(SocketKey::LoginTrialResult, R"([-1,"again","訪客"])");
    EXPECT_EQ(TrialLoginAccount.get(), "訪客");
    EXPECT_THAT(heard, ElementsAre(R"(NotifyLoginAutoAccount "訪客")"));
}

TEST_F(ProfileDataLogin, AStatusThatCouldNotBeFetchedChangesNothingAndTheNextOneCompletesTheLogin) {
    receive(SocketKey::LoginResult, R"([1,"key"])");
    // A known amount beforehand shows whether the failed status touches the profile.
    profile().setTMoney(500);
    results.told.clear();

    // Without `fetch_ok` the target is told "fixed" and the other members are ignored, so neither
    // the 9000 nor the nickname gets through.
    receive(SocketKey::SessionStatus, R"({"tmoney":9000,"nickname":"Amy"})");
    EXPECT_THAT(results.told, ElementsAre("fixed"));
    EXPECT_EQ(profile().getTMoney(), 500);
    EXPECT_EQ(profile().getNickname(), "");
    // The pending kind must survive the failed status, or the next one would have nothing to
    // complete.
    EXPECT_EQ(data().loginKind, LoginKind::Login);

    receive(SocketKey::SessionStatus, R"({"fetch_ok":1,"tmoney":9000})");
    EXPECT_THAT(results.told, ElementsAre("fixed", "Socket_Done"));
    EXPECT_EQ(profile().getTMoney(), 9000);
}

TEST_F(ProfileDataLogin, AStatusNobodyAskedForOnlyRefreshesAndTheLastLoginKindWins) {
    listen(SessionStatusDone);
    // No login is pending, so the target hears nothing, but the loading step and the notification
    // are still posted.
    receive(SocketKey::SessionStatus, R"({"fetch_ok":1})");
    EXPECT_THAT(results.told, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("NotifyUpdataLoading 成功進入大廳..", "SessionStatusDone"));

    receive(SocketKey::RegisterResult, R"([1,"first"])");
    // Arrives before any status and replaces both the key and the kind. The single status then
    // tells "Socket_Done" once, and the "Register_Done" of the first reply is never told.
    receive(SocketKey::LoginTrialResult, R"([1,"second"])");
    EXPECT_EQ(data().sessionKey, "second");
    receive(SocketKey::SessionStatus, R"({"fetch_ok":1})");
    EXPECT_THAT(results.told, ElementsAre("Socket_Done"));
}

TEST_F(ProfileDataLogin, WithoutATargetResultsAreDropped) {
    // A null target is allowed. The three messages below are a refused login, a refused
    // registration and a failed status, each of which would otherwise tell it something.
    data().target = nullptr;
    receive(SocketKey::LoginResult, R"([0,"x"])");
    receive(SocketKey::RegisterResult, R"([0,"x"])");
    receive(SocketKey::SessionStatus, "{}");
    EXPECT_THAT(results.told, IsEmpty());
    EXPECT_EQ(host.messages().size(), 1u) << "the host's dialog still opens";
}

TEST_F(ProfileDataLogin, TheSocialCallsAndTheOpenedAppGoToTheHostsChannels) {
    data().loginFacebook();
    data().loginYahoo();
    data().logoutYahoo();
    data().loginTwitter();
    // Stored first, so that the check after the logout proves it was emptied.
    FacebookLastOldSessionKey.set("k");
    data().logoutFacebook();
    EXPECT_EQ(FacebookLastOldSessionKey.get(), "");
    EXPECT_THAT(hostMessages(),
                ElementsAre(HostMessage::LoginByFacebook, HostMessage::LoginByYahoo, HostMessage::LogoutByYahoo,
                            HostMessage::LoginByTwitter, HostMessage::LogoutByFacebook));
    // The guest login has a host method of its own and does not go through the posted messages.
    data().loginTrial();
    EXPECT_THAT(host.methods(), ::testing::Contains("loginByTrial_"));

    data().pendingFacebookLogin = data().pendingTwitterLogin = true;
    // Opening the app marks it as opened and withdraws both pending social logins.
    data().setOpenApp();
    EXPECT_TRUE(data().appOpened);
    EXPECT_FALSE(data().pendingFacebookLogin);
    EXPECT_FALSE(data().pendingTwitterLogin);
}

}  // namespace
