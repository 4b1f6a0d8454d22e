/*
 * Tests the registration page: the suggested account name, the checks on the fields, the text sent
 * to the host and the terms in the web view. SetUp points the web address at a port that accepts
 * connections but stays silent, so the page's own request hangs and the tests play the service
 * through accountDataRespone. The page sits on the login scene's stack, and a finished form goes
 * through the scene to the recording host. Notifications stand in for the date picker and for the
 * end of the login.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/bridge/Entries.h"
#include "core/bridge/HostMessage.h"
#include "login/RegisterLayer.h"
#include "login/RegisterLicenceLayer.h"
#include "tests/login/LoginFixture.h"

using namespace morvo;
using login_test::LoginTest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A port on 127.0.0.1 that takes connections and never answers, so a request to it waits for as long as a test runs.
class SilentPort {
public:
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Port 0 lets the system choose a free port, so tests running side by side do not collide.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        // A socket that cannot listen leaves port 0, which no request reaches: the test then fails plainly.
        const bool listening = ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                               ::listen(socket_, 8) == 0 &&
                               ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        // getsockname has written the chosen port into `address` in network byte order. The
        // conditions above stop at the first failure, so the port is read only from a listening
        // socket.
        port_ = listening ? ntohs(address.sin_port) : 0;
    }
    ~SilentPort() { ::close(socket_); }
    // A copy would close the same descriptor a second time.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    std::string url() const { return fmt::format("http://127.0.0.1:{}", port_); }

private:
    int socket_;
    int port_ = 0;
};

/// The registration page on the login scene's stack; the account-name service never answers unless a test answers
/// for it, so each test decides what the page hears.
class RegisterLayerTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // Comes after LoginTest::SetUp, which sets an address of its own, and before the page is
        // pushed, which sends the first request.
        morvo::build::WebServer.set(silent.url());
        GameGlobal::IsEnableAutoLogin = 0;
        enter();
        login->pushToLayerByFlag(PushLayer::Register, false, true);
        wait(1);
    }

    SilentPort silent;

    // Valid only while the registration page is on top. It looks the page up at each call, so it
    // follows a pop and a new push.
    RegisterMainLayer& form() const {
        auto* page = dynamic_cast<RegisterLayer*>(login->getTopPage());
        EXPECT_NE(page, nullptr);
        return *page->getForm();
    }

    // One password goes into both boxes, so the two match in every test that uses this.
    void fill(std::string_view account, std::string_view nickname, std::string_view password,
              std::string_view email) const {
        form().getAccountBox()->setText(account);
        form().getNicknameBox()->setText(nickname);
        form().getPasswordBox()->setText(password);
        form().getConfirmBox()->setText(password);
        form().getEmailBox()->setText(email);
    }
};

TEST_F(RegisterLayerTest, AnUnreachableServiceIsAskedFourTimesAndThenLeavesAnEmptyBoxToTypeInto) {
    RegisterMainLayer& page = form();
    // The page asks once by itself and again after each of the first three failures, with the box
    // locked meanwhile. The fourth failure leaves the count at 3 and unlocks the box.
    for (int failure = 1; failure <= 3; ++failure) {
        page.accountDataRespone(false, "");
        EXPECT_EQ(page.getSuggestionTries(), failure);
        EXPECT_FALSE(page.getAccountBox()->isEnabled());
    }
    page.accountDataRespone(false, "");
    EXPECT_EQ(page.getSuggestionTries(), 3);
    EXPECT_TRUE(page.getAccountBox()->isEnabled());
    EXPECT_EQ(page.getAccountBox()->getText(), "");
    EXPECT_EQ(page.getAccountBox()->getPlaceholder(), "");
}

TEST_F(RegisterLayerTest, OnlyAUsableSuggestionFillsTheBox) {
    // The page from SetUp is replaced so that the count of tries starts from zero on a new one.
    login->pushToLayerByFlag(PushLayer::Pop, false, true);
    wait(1);
    login->pushToLayerByFlag(PushLayer::Register, false, true);
    RegisterMainLayer& fresh = form();
    EXPECT_FALSE(fresh.getAccountBox()->isEnabled()) << "it waits for a name";
    fresh.accountDataRespone(true, "");
    fresh.accountDataRespone(true, "7up@ap");
    EXPECT_EQ(fresh.getSuggestionTries(), 2) << "empty and malformed names count as none";
    EXPECT_FALSE(fresh.getAccountBox()->isEnabled());
    // Of several names the first is taken, and the part from the at sign on is cut off:
    // "morvo42@ap,morvo43@ap" fills in "morvo42".
    fresh.accountDataRespone(true, "morvo42@ap,morvo43@ap");
    EXPECT_EQ(fresh.getAccountBox()->getText(), "morvo42");
    EXPECT_TRUE(fresh.getAccountBox()->isEnabled());
}

TEST_F(RegisterLayerTest, AnAnswerAfterThePageIsGoneReachesNobody) {
    login->pushToLayerByFlag(PushLayer::Pop, false, true);
    wait(1);
    login->pushToLayerByFlag(PushLayer::Register, false, false);
    wait(support::kFrame);
    // Gone while its request is still on its way.
    login->pushToLayerByFlag(PushLayer::Pop, false, false);
    // Gives a late answer time to arrive; the test holds if nothing breaks and the login page
    // alone is left.
    wait(1);
    EXPECT_EQ(login->getPageCount(), 1u);
}

TEST_F(RegisterLayerTest, TheFirstBadFieldSpeaksAndNothingIsSent) {
    // The birthday is missing here as well, but only the nickname is reported: checking stops at
    // the first bad field. The second try mends the nickname and so gets to the birthday.
    fill("annie77", "", "secret12", "a@b.co");
    form().controlSendClick();
    fill("annie77", "安妮", "secret12", "a@b.co");
    form().controlSendClick();
    EXPECT_THAT(platform.alerts, ElementsAre("暱稱需10字以內 必填", "生日欄位沒有填寫"));
    EXPECT_THAT(host.callsTo("regisiterByString_"), IsEmpty());
}

TEST_F(RegisterLayerTest, AValidFormSignsInWithTheWholeEscapedRegistration) {
    fill("annie77", "安\"妮", "secret12", "a@b.co");
    // Seconds since 1970: 7305 days of 86400 make 631152000, and 43200 more give noon UTC on 1
    // January 1990. Noon keeps the date the same in nearly all time zones.
    post(DateChange, Text::create("631195200"));
    form().controlSexClick(*form().getSexButton(false));
    form().controlSendClick();
    const auto calls = host.callsTo("regisiterByString_");
    ASSERT_EQ(calls.size(), 1u);
    // The order of this array is fixed: account, password, nickname, null, sex, year, month, day,
    // mail, platform. The account gains "@an", the quote in the nickname is escaped, and month and
    // day have no leading zero.
    EXPECT_EQ(calls[0].text(0), R"(["annie77@an","secret12","安\"妮",null,"f","1990","1","1","a@b.co","Android"])");
    EXPECT_EQ(login->getLeaveAction(), LoginLeaveAction::Register);

    // The account is remembered only after the login has succeeded, and with its ending, so a
    // later login sends the full name.
    post(RegisterLoginDone);
    const auto stored = host.callsTo("updateRememberedAccountPassword_");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(0), "annie77@an");
    EXPECT_EQ(stored[0].text(1), "secret12");
}

TEST_F(RegisterLayerTest, ABirthdayPickerAnswerThatIsNoDateIsIgnored) {
    // A text that is no number and a post without any object must both leave the birthday unchosen
    // and the button blank.
    post(DateChange, Text::create("tomorrow"));
    post(DateChange);
    EXPECT_FALSE(form().getBirthday().isChosen());
    EXPECT_EQ(form().getBirthButton(0)->getTitle(ControlState::Normal), "");
}

TEST_F(RegisterLayerTest, TheTermsShowInTheWebViewOnlyWhileTheirPageIsOnTopAndStill) {
    // Reduces the recorded messages, in order, to addresses loaded and "show" or "hide", where a
    // first value of 0 means show.
    const auto webView = [this] {
        std::vector<std::string> seen;
        for (const support::PostedMessage& message : host.messages()) {
            if (message.message == HostMessage::WebViewLoad) seen.push_back(std::get<std::string>(message.object));
            if (message.message == HostMessage::WebViewSetVisibility)
                seen.emplace_back(message.first == 0 ? "show" : "hide");
        }
        return seen;
    };
    const std::string terms = silent.url() + "/mobile/rule/user.php?";
    form().controlLicenseClick();
    // The address is loaded at once, but the view stays hidden while the page slides in, and shows
    // only when the page rests.
    EXPECT_THAT(webView(), ElementsAre(terms, "hide"));
    wait(1);
    EXPECT_THAT(webView(), ElementsAre(terms, "hide", "show"));
    login->pushToLayerByFlag(PushLayer::Pop, false, true);
    // There is no wait before this check, so the hiding must happen within the push call itself.
    EXPECT_EQ(webView().back(), "hide") << "removed as soon as the slide out starts";
    EXPECT_FALSE(director().isPaused());
}

}  // namespace
