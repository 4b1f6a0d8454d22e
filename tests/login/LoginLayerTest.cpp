/*
 * Tests the login panels: which panel and buttons a stored account leads to, what the login button
 * checks, the hidden corner taps, the question about an old account and the web addresses. The
 * tests prepare stored values and host answers first and then call `enter`, because the panels
 * choose their state as the scene is built. After that they call the panels' handlers directly or
 * send touches, and read the outcome from labels, alerts, events and host calls. The server's
 * answer about an old account is handed in through accountDataRespone, so no real service is
 * needed.
 */
#include "core/toolbox/Screen.h"
#include "login/LoginAccountHintLayer.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/HostileValues.h"

using namespace morvo;
using login_test::LoginTest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LoginLayerTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // With the automatic login on, a test that remembers an account would log in at once
        // instead of resting on the panels.
        GameGlobal::IsEnableAutoLogin = 0;
    }

    /// The labels that show on the panels now.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        collect(panels(), texts);
        return texts;
    }

    // Compares whole labels, so "ID:guest123" is not found by "guest123".
    bool shows(std::string_view text) const { return std::ranges::count(shownTexts(), std::string(text)) > 0; }

    // Goes depth first and skips a hidden node with everything below it. A label's own children
    // are searched too.
    static void collect(const Node& node, std::vector<std::string>& texts) {
        for (const Ref<Node>& child : node.getChildren()) {
            if (!child->isVisibleInTree()) continue;
            if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.emplace_back(label->getString());
            collect(*child, texts);
        }
    }

    // Searches the direct children of the panels only. Null means no question is up; one that is
    // still fading out is found.
    LoginAccountHintLayer* hint() const {
        for (const Ref<Node>& child : panels().getChildren()) {
            if (auto* found = dynamic_cast<LoginAccountHintLayer*>(child.get())) return found;
        }
        return nullptr;
    }
};

TEST_F(LoginLayerTest, AFreshInstallOffersToPlayAtOnceAndAsksAboutAnOldAccountOnce) {
    ComeToLogin.set(false);
    enter();
    EXPECT_FALSE(panels().isMemberPanelShown());
    EXPECT_TRUE(shows("按此馬上玩"));
    // `enter` itself sets the flag, which is why the second `enter` below no longer wants the
    // hint.
    EXPECT_TRUE(ComeToLogin.get());
    EXPECT_TRUE(panels().isHintWanted());
    // The refused request leaves nothing to show.
    wait(0.5f);
    EXPECT_EQ(hint(), nullptr);

    enter();
    EXPECT_FALSE(panels().isHintWanted());
}

TEST_F(LoginLayerTest, AStoredGuestWinsOverASavedMemberAndShowsItsId) {
    TrialLoginAccount.set("guest123");
    LoginToLobby.set(true);
    // Both kinds of account are stored, so the guest panel below shows which one has priority.
    remember("player", "secret");
    enter();
    EXPECT_FALSE(panels().isMemberPanelShown());
    EXPECT_TRUE(shows("進入大廳"));
    EXPECT_TRUE(shows("ID:guest123"));
    EXPECT_TRUE(panels().hasBackToGuestButton());
}

TEST_F(LoginLayerTest, AConvertedGuestSeesOnlyTheMemberPanelForGood) {
    TrialLoginAccount.set("guest123");
    TrialConverted.set(1);
    enter();
    EXPECT_TRUE(panels().isMemberPanelShown());
    EXPECT_FALSE(panels().hasBackToGuestButton());
    // Coming back from another page chooses the panel again; the conversion must hold there too,
    // not just on entry.
    panels().loginNodeComeBack();
    EXPECT_TRUE(panels().isMemberPanelShown());
    EXPECT_FALSE(panels().hasBackToGuestButton());
}

TEST_F(LoginLayerTest, TheLoginButtonChecksTheFieldsAndTheAccessCodeBeforeLoggingIn) {
    enter();
    countPosts(ShowChangeURL);
    // Three clicks climb through the checks: no account, then no password, then both present. The
    // second account already holds the access code, yet `posts` ends at 1, so the code counts only
    // once both fields are filled.
    panels().menuLoginButtonSelector();
    panels().setAccount("ab@20140203cd");
    panels().menuLoginButtonSelector();
    EXPECT_THAT(platform.alerts, ElementsAre("使用者帳號未輸入", "使用者密碼未輸入"));

    panels().setPassword("x");
    panels().menuLoginButtonSelector();
    // The code is cut out wherever it stands, and the text on both sides is joined: "ab" and "cd"
    // leave "abcd".
    EXPECT_EQ(panels().getAccount(), "abcd");
    EXPECT_EQ(posts, 1);
    // The login starts a little after the click, so the count of zero means something only after
    // some frames.
    wait(support::kFrame * 2);
    EXPECT_EQ(callsTo("loginByAccountAndPassword_"), 0u);

    // Without the code it logs in, and an empty code never opens the screen.
    build::ServerSwitchCode.set("");
    // The text that opened the screen before is now an ordinary account name and goes to the host.
    panels().setAccount("@20140203");
    panels().menuLoginButtonSelector();
    wait(support::kFrame * 2);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(callsTo("loginByAccountAndPassword_"), 1u);
    EXPECT_EQ(login->getLeaveAction(), LoginLeaveAction::Account);
}

TEST_F(LoginLayerTest, CornerTapsOpenTheServerSwitchOnlyInTheirOrderAndPace) {
    enter();
    countPosts(ShowChangeURL);
    MenuItem& a = *panels().getCornerButtonA();
    MenuItem& b = *panels().getCornerButtonB();
    // Waits after the last tap as well, so the gap between two calls is this pause plus any wait
    // in between.
    const auto taps = [&](const std::vector<MenuItem*>& order, float pause) {
        for (MenuItem* corner : order) {
            panels().menuTestUrlClicked(*corner);
            wait(pause);
        }
    };
    taps({&a, &b, &a, &b}, 0.2f);
    EXPECT_EQ(posts, 0);
    wait(1.1f);
    // Two taps on A, one on B, then 0.2 + 1.1 seconds of rest before the last B: the order is
    // right, but the pause breaks the sequence.
    taps({&a, &a, &b}, 0.2f);
    wait(1.1f);
    taps({&b}, 0.2f);
    EXPECT_EQ(posts, 0);
    wait(1.1f);

    // Half a second between taps still keeps the sequence alive.
    taps({&a, &a, &b, &b}, 0.5f);
    EXPECT_EQ(posts, 1);
    // Success does not clear the sequence: one more tap on B in time opens the screen again.
    taps({&b}, 0.5f);
    EXPECT_EQ(posts, 2);
}

TEST_F(LoginLayerTest, TheOldAccountQuestionComesOnlyBeforeAnyChoiceAndFillsTheAccount) {
    ComeToLogin.set(false);
    enter();
    // The answer is a list of pairs; the first text of the pair becomes the account when the
    // player confirms.
    panels().accountDataRespone(true, R"([["olduser","Facebook"]])");
    ASSERT_NE(hint(), nullptr);
    EXPECT_THAT(platform.events, testing::Contains("oldid"));
    hint()->menuConfirmClick();
    EXPECT_EQ(panels().getAccount(), "olduser");
    EXPECT_TRUE(panels().isMemberPanelShown());
    EXPECT_FALSE(panels().hasBackToGuestButton());
    wait(0.5f);
    EXPECT_EQ(hint(), nullptr);

    // The first `enter` set the flag, so it is cleared to make this a first showing again.
    ComeToLogin.set(false);
    enter();
    // The player picks guest before the answer arrives, and the late answer must not interrupt
    // that.
    panels().menuLoginGuestButtonSelector();
    panels().accountDataRespone(true, R"([["olduser","Facebook"]])");
    EXPECT_EQ(hint(), nullptr);
}

TEST_F(LoginLayerTest, AMachineCheckAnswerOfAnyOtherShapeShowsNothing) {
    std::vector<std::string> bodies = support::hostileValues();
    // Near misses of the expected shape: nothing at all, no pair, a number for a pair, a pair of
    // one, numbers for texts, an object for a list, and a list cut off before its end.
    for (const char* body : {"", "[]", "[1]", "[[\"only\"]]", "[[1,2]]", R"({"0":["a","b"]})", R"([["a","b"])"}) {
        bodies.emplace_back(body);
    }
    ComeToLogin.set(false);
    enter();
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 40));
        // Cleared again for each body, so that a missing hint is due to the body and not to an
        // earlier round.
        ComeToLogin.set(false);
        panels().accountDataRespone(true, body);
        EXPECT_EQ(hint(), nullptr);
    }
    // The body is well formed here, but the request is reported as failed, which outweighs it.
    panels().accountDataRespone(false, R"([["olduser","Facebook"]])");
    EXPECT_EQ(hint(), nullptr);
}

TEST_F(LoginLayerTest, TheHintTakesOneFingerAndTheBackKeyClosesItWithoutAChoice) {
    ComeToLogin.set(false);
    enter();
    panels().accountDataRespone(true, R"([["olduser","FB"]])");
    ASSERT_NE(hint(), nullptr);
    platform.events.clear();
    hint()->keyBackClicked();
    wait(0.5f);
    EXPECT_EQ(hint(), nullptr);
    // Confirm and cancel report an event; closing by the back key reports none, so it does not
    // count as an answer.
    EXPECT_THAT(platform.events, IsEmpty());

    ComeToLogin.set(false);
    enter();
    panels().accountDataRespone(true, R"([["olduser","FB"]])");
    wait(0.3f);
    platform.events.clear();
    // The buttons are centred, so half of each margin is added. With no margins, cancel lies at
    // 156, 117 and confirm at 276, 117 from the visible origin.
    const float y = screenMargins().height / 2 + 117;
    const Point cancel = visibleOrigin() + Point{156 + screenMargins().width / 2, y};
    const Point confirm = visibleOrigin() + Point{276 + screenMargins().width / 2, y};
    // A second finger on the other button while the first presses one does nothing; the first one still counts.
    touch(engine::TouchPhase::Began, cancel, 1);
    // The events were cleared after the hint came up, so any event from here on comes from these
    // touches.
    touch(engine::TouchPhase::Began, confirm, 2);
    touch(engine::TouchPhase::Ended, confirm, 2);
    EXPECT_THAT(platform.events, IsEmpty());
    touch(engine::TouchPhase::Ended, cancel, 1);
    EXPECT_THAT(platform.events, ElementsAre("oldidchoice"));
    EXPECT_EQ(panels().getAccount(), "");

    // While it fades out, a tap already reaches the panels: here the button to the member panel.
    ASSERT_NE(hint(), nullptr);
    EXPECT_FALSE(panels().isMemberPanelShown());
    // This button keeps to the right edge and so moves by the whole margin width, but only by half
    // of the height.
    tap(visibleOrigin() + Point{300 + screenMargins().width, 145 + screenMargins().height / 2});
    EXPECT_TRUE(panels().isMemberPanelShown());
}

TEST_F(LoginLayerTest, TheWebAddressesCarryTheDeviceAndARandomNumberInRange) {
    // The number is random, so one draw could meet the limit by luck; fifty make a wrong range
    // likely to show.
    for (int i = 0; i < 50; ++i) {
        const std::string forgot = LoginLayer::forgotPasswordAddress("1.0", "com.app", "dev");
        const std::string check = LoginLayer::machineCheckAddress("dev", "com.app", "1.0");
        ASSERT_TRUE(forgot.starts_with(
            "http://127.0.0.1:9/pokerapp/?op=forgot&client_ver=1.0&bundleid=com.app&device_id=dev&rand="));
        ASSERT_TRUE(check.starts_with(
            "http://127.0.0.1:9/big/util/machine.php?machineid=dev&bundleID=com.app&client_ver=1.0&rand="));
        // `rand` is the last parameter, so the text after the last equals sign is the number. The
        // two addresses have different limits, 1000 and 10000.
        EXPECT_LT(std::stoi(forgot.substr(forgot.rfind('=') + 1)), 1000);
        EXPECT_LT(std::stoi(check.substr(check.rfind('=') + 1)), 10000);
    }
}

TEST_F(LoginLayerTest, TheGuestButtonPutsUpTheOverlayAndStartsAGuestLogin) {
    enter();
    panels().menuLoginGuestButtonSelector();
    wait(support::kFrame * 2);
    EXPECT_EQ(callsTo("loginByTrial_"), 1u);
    EXPECT_EQ(login->getLeaveAction(), LoginLeaveAction::Guest);
}

}  // namespace
