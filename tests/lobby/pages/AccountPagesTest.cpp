#include "core/bridge/Entries.h"
#include "core/bridge/HostMessage.h"
#include "core/toolbox/NativeViewPause.h"
#include "lobby/BannerAction.h"
#include "lobby/pages/LobbyWebViewLayer.h"
#include "lobby/pages/RoomLayer.h"
#include "login/RegisterConvertLayer.h"
#include "login/VerifyLayer.h"
#include "tests/lobby/LobbyFixture.h"

using namespace morvo;
using lobby_test::LobbyTest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The account pages that the lobby opens, over a room list that stands for the page below them.
class AccountPagesTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        enterLobby();
        lobby->pushToLayerByLayer(RoomLayer::create(false), false, false);
        wait(support::kFrame);
        host.clear();
    }

    template <class Page>
    Page& open(PushLayer code) {
        lobby->pushToLayerByFlag(code, false, false);
        wait(support::kFrame);
        auto* page = dynamic_cast<Page*>(lobby->getTopPage());
        EXPECT_NE(page, nullptr);
        return *page;
    }

    static void readStatus(const std::string& json) {
        Json::Value status;
        Json::Reader().parse(json, status);
        profile().readSessionProfile(status);
    }

    std::vector<std::string> sent() const { return host.sentLines(); }
};

TEST_F(AccountPagesTest, TheConversionFormOpensOnTheGuestAndSendsItWithItsSuffix) {
    readStatus(R"({"userid":"guest100002@an","gender":"m"})");
    RegisterConvertMainLayer& form = *open<RegisterConvertLayer>(PushLayer::RegisterConvert).getForm();
    EXPECT_EQ(form.getAccountBox()->getText(), "guest100002");
    EXPECT_TRUE(form.isMale());
    form.getPasswordBox()->setText("secret12");
    form.getConfirmBox()->setText("secret12");
    form.controlSendClick();
    EXPECT_THAT(platform.alerts, ElementsAre("電子信箱格式不符"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(AccountPagesTest, ABlackAccountConvertsWithoutEMailOrBirthday) {
    readStatus(R"({"userid":"guest7","multi_gmoney":1,"gender":"f"})");
    RegisterConvertMainLayer& form = *open<RegisterConvertLayer>(PushLayer::RegisterConvert).getForm();
    EXPECT_FALSE(form.isMale());
    form.getPasswordBox()->setText("secret12");
    form.getConfirmBox()->setText("secret12");
    form.controlSendClick();
    EXPECT_THAT(platform.alerts, IsEmpty());
    EXPECT_THAT(sent(), ElementsAre(R"(trial_to_regular ["guest7@an","secret12","f","","1970","1","1"])"));
}

TEST_F(AccountPagesTest, ARefusedConversionKeepsThePageAndASuccessLeavesPastThePageBelow) {
    readStatus(R"({"userid":"guest7","multi_gmoney":1})");
    RegisterConvertMainLayer& form = *open<RegisterConvertLayer>(PushLayer::RegisterConvert).getForm();
    form.getPasswordBox()->setText("secret12");
    form.getConfirmBox()->setText("secret12");
    post(TrialToRegularDone, Text::create("此帳號已有人使用"));
    EXPECT_EQ(lobby->getPageCount(), 3u);
    post(TrialToRegularDone);
    EXPECT_THAT(platform.alerts, ElementsAre("此帳號已有人使用", "恭喜您，轉換會員成功。"));
    const auto stored = host.callsTo("updateRememberedAccountPassword_");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(0), "guest7@an");
    wait(1);
    EXPECT_EQ(lobby->getPageCount(), 1u);
}

TEST_F(AccountPagesTest, ThePhonePageNeedsACountryAndANumberAndDialsTaiwanWithItsZero) {
    VerifyLayer& page = open<VerifyLayer>(PushLayer::Verify);
    page.getPhoneBox()->setText("912345678");
    page.controlSendClick();
    post(CountryChange, Text::create("no country"));
    page.controlSendClick();
    post(CountryChange, Text::create("台灣(+886)"));
    EXPECT_EQ(page.getCountryCode(), 886);
    EXPECT_EQ(page.getCountryButton()->getTitle(ControlState::Normal), "台灣(+886)");
    page.getPhoneBox()->setText("912");
    page.controlSendClick();
    page.getPhoneBox()->setText("912345678");
    page.controlSendClick();
    EXPECT_THAT(platform.alerts, ElementsAre("請選擇國碼", "請選擇國碼", "手機號碼欄位輸入錯誤"));
    EXPECT_THAT(sent(), ElementsAre(R"(verify ["0912345678","886"])"));

    post(Verify1Done, Text::create("請稍後再試"));
    EXPECT_EQ(lobby->getTopPage(), &page);
    post(Verify1Done);
    wait(1);
    EXPECT_NE(dynamic_cast<VerifyCodeLayer*>(lobby->getTopPage()), nullptr);
}

TEST_F(AccountPagesTest, TheCodeGoesOutInCapitalsAndOnlyTheServersYesCountsAsSuccess) {
    open<VerifyLayer>(PushLayer::Verify);
    VerifyCodeLayer& page = open<VerifyCodeLayer>(PushLayer::VerifyCode);
    page.getCodeBox()->setText("abcd");
    page.controlSendClick();
    page.getCodeBox()->setText("abc1e");
    page.controlSendClick();
    post(SMSDone, Text::create("qwert"));
    EXPECT_THAT(sent(), ElementsAre(R"(verify2 ["QWERT"])")) << "an SMS code goes out without a tap";

    post(Verify2Done, Text::create("認證碼錯誤"));
    EXPECT_EQ(lobby->getTopPage(), &page);
    post(Verify2Done);
    EXPECT_THAT(platform.alerts, ElementsAre("驗證碼需5個大寫字母", "驗證碼輸入錯誤", "認證碼錯誤", "認證成功"));
    wait(1);
    EXPECT_NE(dynamic_cast<RoomLayer*>(lobby->getTopPage()), nullptr) << "back past both pages in one slide";
}

TEST_F(AccountPagesTest, AWebPageLinkLoadsItsAddressWithTheSessionAndLetsGoOfTheViewWhenCovered) {
    GameGlobal::dataModal->profileData->sessionKey = "k3";
    runBannerMode(BannerMode::WebPage, "", BannerSource::Item);
    wait(support::kFrame);
    auto* page = dynamic_cast<LobbyWebViewLayer*>(lobby->getTopPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getAddress(), "?&PSKEY=k3");
    wait(1);
    EXPECT_TRUE(CodeUtility::havePauseByWebView());
    lobby->pushToLayerByLayer(RoomLayer::create(true), false, true);
    EXPECT_FALSE(CodeUtility::havePauseByWebView());
    EXPECT_FALSE(director().isPaused());
    std::vector<int> visibility;
    for (const support::PostedMessage& message : host.messages()) {
        if (message.message == HostMessage::WebViewSetVisibility) visibility.push_back(message.first);
    }
    EXPECT_EQ(visibility.back(), 1) << "hidden";
}

}  // namespace
