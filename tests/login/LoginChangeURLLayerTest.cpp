/*
 * Tests the server switch screen of the login scene: how a server is chosen, how the choice
 * rewrites web addresses and how the screen moves with the login panels. The choice is static and
 * outlives a scene, so it is forgotten before and after each test. The tests enter a scene, open
 * the screen by posting ShowChangeURL and pick a server through typeServer.
 */
#include "login/LoginChangeURLLayer.h"
#include "tests/login/LoginFixture.h"

using namespace morvo;
using login_test::LoginTest;

namespace {

class LoginChangeURLLayerTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // LoginTest::SetUp turns the automatic login on, so this has to come after it.
        GameGlobal::IsEnableAutoLogin = 0;
        LoginChangeURLLayer::forgetChoice();
    }
    void TearDown() override {
        // Without this a server picked here would still rewrite addresses for later tests in the
        // same process.
        LoginChangeURLLayer::forgetChoice();
        LoginTest::TearDown();
    }

    // Looked up anew at each call, so after a second `enter` it gives the new scene's screen. It
    // needs a scene, so call `enter` first.
    LoginChangeURLLayer& screen() const { return *login->getChangeURLLayer(); }

    void typeServer(std::string_view name) {
        screen().getFreeBox().setText(name);
        screen().menuConfirmClick();
    }
};

TEST_F(LoginChangeURLLayerTest, ProductionLeavesAddressesAloneAndATestServerRewritesThemForTheRestOfTheProcess) {
    enter();
    EXPECT_FALSE(screen().isVisible());
    post(ShowChangeURL);
    EXPECT_TRUE(screen().isVisible());
    EXPECT_EQ(screen().getStatusLabel().getString(), "現在是:正式區");
    EXPECT_EQ(LoginChangeURLLayer::getChangeURL("https://www.morvo.example/a.php?"),
              "https://www.morvo.example/a.php?");

    // A name that the list holds is chosen, not added twice.
    const std::size_t listed = LoginChangeURLLayer::servers().size();
    typeServer("qa2");
    EXPECT_EQ(LoginChangeURLLayer::servers().size(), listed);
    EXPECT_EQ(screen().getStatusLabel().getString(), "現在是:qa2.t");
    // The host is replaced, path and query stay, and the server's name is added at the end:
    // "x?p=1&" becomes "x?p=1&test=qa2&". The address without a query further down gets the new
    // host but no such addition.
    EXPECT_EQ(LoginChangeURLLayer::getChangeURL("https://content.morvo.example/x?p=1&"),
              "https://qa2.t.test.morvo.example/x?p=1&test=qa2&");
    // A host outside the game's own domain passes through unchanged.
    EXPECT_EQ(LoginChangeURLLayer::getChangeURL("https://elsewhere.example/page"), "https://elsewhere.example/page");

    typeServer("mine");
    // An unknown name is appended to the list and selected in the same step.
    EXPECT_EQ(LoginChangeURLLayer::servers().back().name, "mine");
    EXPECT_TRUE(LoginChangeURLLayer::servers().back().selected);
    EXPECT_EQ(screen().getStatusLabel().getString(), "現在是:mine.t");

    // A later login scene opens on the same choice.
    enter();
    EXPECT_EQ(screen().getStatusLabel().getString(), "現在是:mine.t");
    EXPECT_EQ(LoginChangeURLLayer::getChangeURL("http://game.morvo.example/"), "http://mine.t.test.morvo.example/");
}

TEST_F(LoginChangeURLLayerTest, AnEmptyNameIsRefused) {
    enter();
    typeServer("");
    // The refusal leaves the selection on the first entry, the one a forgotten choice starts from.
    EXPECT_EQ(LoginChangeURLLayer::selectedServer(), 0);
    EXPECT_THAT(platform.alerts, testing::ElementsAre("請輸入測試區帳號"));
}

TEST_F(LoginChangeURLLayerTest, TheScreenSlidesAwayWithTheLoginPanelsWhenAPageComesOnTop) {
    // A screen of another shape than the game's, whose visible part does not start at the world's origin.
    struct FrameBack {
        // The size is read when `back` is constructed, before the frame changes, and the
        // destructor restores it even when an ASSERT leaves the test early.
        Size frame = director().getFrameSize();
        ~FrameBack() { director().setFrameSize(frame); }
    } const back;
    director().setFrameSize({back.frame.width, back.frame.width * 10 / 16});
    // With the origin at zero, the position check below could not tell the visible area from the
    // world's origin.
    ASSERT_NE(visibleOrigin(), Point{});
    enter();
    post(ShowChangeURL);
    EXPECT_EQ(screen().convertToWorldSpace({}), visibleOrigin()) << "it stands at the visible area's left edge";
    login->pushToLayerByFlag(PushLayer::Register, false, true);
    // A tenth of a second more than the slide takes, so the checks see it finished.
    wait(PageStackScene::kSlideSeconds + 0.1f);
    ASSERT_EQ(login->getPageCount(), 2u);
    // A node's own flag says nothing about its parents, so the walk goes up to the root and one
    // hidden ancestor is enough for false.
    const auto shown = [](const Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    };
    EXPECT_FALSE(shown(&screen())) << "the registration page is not covered by it";

    login->pushToLayerByFlag(PushLayer::Pop, false, true);
    wait(PageStackScene::kSlideSeconds + 0.1f);
    EXPECT_TRUE(shown(&screen())) << "it comes back with the panels";
}

}  // namespace
