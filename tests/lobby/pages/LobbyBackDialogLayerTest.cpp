#include "core/app/SceneTag.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/toolbox/NativeViewPause.h"
#include "lobby/news/LobbyNotifyLayer.h"
#include "lobby/pages/LobbyBackDialogLayer.h"
#include "lobby/pages/LobbyLayer.h"
#include "lobby/shop/PurchaseLayer.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/support/GraphicsTest.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kQuestion = "確定要返回登入畫面嗎?";

class LobbyBackDialogLayerTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        LobbyBackDialogLayer::logoutAdCont = 0;
        host.answer("getRememberedAccount_", std::string("amin"));
    }

    /// Logout adverts from the server; those named in `withPictures` have their picture on disk.
    static void receiveAdverts(const std::string& json, std::initializer_list<std::string_view> withPictures) {
        for (const std::string_view serial : withPictures) {
            const std::string png = support::encodePng(support::filledBitmap(40, 10, {}));
            files().write(fmt::format("{}backadbanner_{}.png", files().getWritablePath(), serial), png);
        }
        GameGlobal::dataModal->lobbyInfo->processKeyValue(SocketKey::LobbyLogoutAds, json);
    }

    /// The dialog that the back key at the home page opens.
    LobbyBackDialogLayer* open() {
        runtime::pressKey(Key::Back);
        wait(ModalDialog::kOpenSeconds);
        return dialog();
    }

    LobbyBackDialogLayer* dialog() const {
        for (const Ref<Node>& child : lobby->getHomePage()->getChildren()) {
            auto* found = dynamic_cast<LobbyBackDialogLayer*>(child.get());
            if (found && !found->isClosing()) return found;
        }
        return nullptr;
    }

    static MenuItem* button(const LobbyBackDialogLayer& layer, std::string_view title) {
        for (const Ref<Node>& item : layer.getMenu()->getChildren()) {
            if (std::ranges::count(shownTexts(*item), std::string(title))) return dynamic_cast<MenuItem*>(item.get());
        }
        return nullptr;
    }

    std::vector<std::string> advertLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : host.sentLines()) {
            if (line.starts_with("lobby_logout_ad_")) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(LobbyBackDialogLayerTest, WithoutAdvertsThePlainQuestionOpensAndTheBackKeyClosesIt) {
    enterLobby();
    LobbyBackDialogLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isShowingAd());
    EXPECT_THAT(shownTexts(*layer),
                testing::IsSupersetOf(std::vector<std::string>{"貼心提醒", std::string(kQuestion), "確定", "取消"}));
    EXPECT_EQ(layer->getZOrder(), LobbyBackDialogLayer::kZOrder);

    runtime::pressKey(Key::Back);
    wait(ModalDialog::kCloseSeconds + 0.1f);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(LobbyBackDialogLayer::logoutAdCont, 0);
    EXPECT_EQ(lobby->getPageCount(), 1u);
    EXPECT_NE(open(), nullptr) << "the back key opens it again";
}

TEST_F(LobbyBackDialogLayerTest, OpeningsTakeTheAdvertsInTurnAndLoggingOutKeepsTheTurn) {
    receiveAdverts(R"([{"id":"a","pic":"https://p/a","type":0},{"id":"b","pic":"https://p/b","type":0}])", {"a", "b"});
    enterLobby();
    const auto closeBy = [this](int way) {
        LobbyBackDialogLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(layer->isShowingAd());
        if (way == 0) button(*layer, "取消")->activate();
        if (way == 1) runtime::pressKey(Key::Back);
        if (way == 2) layer->onClickBackAdDone();
        wait(ModalDialog::kCloseSeconds + 0.1f);
    };
    for (int way : {0, 1, 2}) closeBy(way);
    open()->onClickBackLogOut();
    EXPECT_THAT(advertLines(), ElementsAre(R"(lobby_logout_ad_show ["a"])", R"(lobby_logout_ad_show ["b"])",
                                           R"(lobby_logout_ad_show ["a"])", R"(lobby_logout_ad_click ["a"])",
                                           R"(lobby_logout_ad_show ["b"])"));
    EXPECT_EQ(LobbyBackDialogLayer::logoutAdCont, 1) << "a logout leaves the turn where it was";
}

TEST_F(LobbyBackDialogLayerTest, AnAdvertWithoutItsPictureGivesThePlainQuestionAndAShorterListStartsAgain) {
    // The picture has not arrived: the plain question, and nothing is counted as shown.
    receiveAdverts(R"([{"id":"late","pic":"https://p/late","type":1}])", {});
    enterLobby();
    EXPECT_FALSE(open()->isShowingAd());
    EXPECT_THAT(advertLines(), IsEmpty());
    runtime::pressKey(Key::Back);
    wait(ModalDialog::kCloseSeconds + 0.1f);

    // A later list shorter than the index starts the turn again at its first advert.
    receiveAdverts(R"([{"id":"a","pic":"https://p/a"},{"id":"b","pic":"https://p/b"}])", {"a", "b"});
    LobbyBackDialogLayer::logoutAdCont = 1;
    receiveAdverts(R"([{"id":"a","pic":"https://p/a"}])", {"a"});
    EXPECT_TRUE(open()->isShowingAd());
    EXPECT_EQ(LobbyBackDialogLayer::logoutAdCont, 0);
    EXPECT_THAT(advertLines(), ElementsAre(R"(lobby_logout_ad_show ["a"])"));
    runtime::pressKey(Key::Back);
    EXPECT_EQ(LobbyBackDialogLayer::logoutAdCont, 0) << "one advert: its turn comes round again";
}

TEST_F(LobbyBackDialogLayerTest, ATapActsOnTheAdvertShownWhateverTheListHasBecome) {
    receiveAdverts(R"([{"id":"a","pic":"https://p/a"},{"id":"b","pic":"https://p/b"}])", {"a", "b"});
    enterLobby();
    LobbyBackDialogLayer* layer = open();
    ASSERT_TRUE(layer->isShowingAd());
    LobbyBackDialogLayer::logoutAdCont = 1;
    layer->onClickBackAdDone();
    EXPECT_THAT(advertLines(), ElementsAre(R"(lobby_logout_ad_show ["a"])", R"(lobby_logout_ad_click ["a"])"));
}

TEST_F(LobbyBackDialogLayerTest, ASecondCancelWhileClosingDoesNothing) {
    receiveAdverts(R"([{"id":"a","pic":"https://p/a"},{"id":"b","pic":"https://p/b"},{"id":"c","pic":"https://p/c"}])",
                   {"a", "b", "c"});
    enterLobby();
    LobbyBackDialogLayer* layer = open();
    MenuItem* cancel = button(*layer, "取消");
    cancel->activate();
    layer->onClickRightButton();
    layer->closeDialog();
    EXPECT_EQ(LobbyBackDialogLayer::logoutAdCont, 1);
}

TEST_F(LobbyBackDialogLayerTest, TheCasinoAdvertWithTooFewCoinsShowsTheBoxAndTheDialogCloses) {
    receiveAdverts(R"([{"id":"v","pic":"https://p/v","type":9}])", {"v"});
    enterLobby();
    std::vector<int> boxes;
    listener.observe(ShowLobbyDialog, [&](LobbyDialogParam* param) {
        if (param) boxes.push_back(static_cast<int>(param->getDialogType()));
    });
    open()->onClickBackAdDone();
    EXPECT_THAT(boxes, ElementsAre(static_cast<int>(LobbyDialogType::NotEnoughChipsCasino)));
    wait(ModalDialog::kCloseSeconds + 0.1f);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(lobby->getPageCount(), 1u);
}

TEST_F(LobbyBackDialogLayerTest, ANoticeWaitsForTheQuestionSoThatItsAdvertLeadsToThePurchasePageAndBack) {
    receiveAdverts(R"([{"id":"p","pic":"https://p/p","type":1}])", {"p"});
    enterLobby();
    LobbyBackDialogLayer* layer = open();
    ASSERT_TRUE(layer->isShowingAd());
    GameGlobal::dataModal->lobbyInfo->processKeyValue(SocketKey::LobbyNotices, R"(["n1","title","content"])");
    const auto notice = [this] {
        for (const Ref<Node>& child : lobby->getHomePage()->getChildren()) {
            if (const auto* open = dynamic_cast<const LobbyNotifyLayer*>(child.get()); open && !open->isClosing()) {
                return true;
            }
        }
        return false;
    };
    wait(2);
    // Under the question the notice's web view would stop the engine, and the advert's page could never slide in.
    EXPECT_FALSE(notice()) << "no notice under the question";
    EXPECT_FALSE(director().isPaused());

    layer->onClickBackAdDone();
    wait(PageStackScene::kSlideSeconds + 0.5f);
    ASSERT_EQ(lobby->getPageCount(), 2u);
    EXPECT_NE(dynamic_cast<PurchaseLayer*>(lobby->getTopPage()), nullptr);
    EXPECT_TRUE(lobby->isSlideIdle());
    EXPECT_TRUE(CodeUtility::havePauseByWebView()) << "the purchase page's web view covers the engine";
    EXPECT_FALSE(notice()) << "nor over the purchase page";

    runtime::pressKey(Key::Back);
    wait(PageStackScene::kSlideSeconds + 0.1f);
    EXPECT_EQ(lobby->getPageCount(), 1u);
    wait(1);
    EXPECT_TRUE(notice()) << "its turn comes at the home page";
}

TEST_F(LobbyBackDialogLayerTest, LoggingOutForgetsThePasswordOnlyWhenItIsNotKept) {
    for (const bool keep : {true, false}) {
        if (!keep) IsRecordPassword.set(false);
        enterLobby();
        const std::size_t before = host.sentLines().size();
        button(*open(), "確定")->activate();
        const std::vector<std::string> lines = host.sentLines();
        EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
                    ElementsAre("logout"));
        wait(support::kFrame);
        EXPECT_EQ(runningSceneTag(), SceneTag::Login);
    }
    const std::vector<support::HostCall> forgotten = host.callsTo("updateRememberedAccountPassword_");
    ASSERT_EQ(forgotten.size(), 1u) << "a kept password stays";
    EXPECT_EQ(forgotten[0].text(0), "amin");
    EXPECT_EQ(forgotten[0].text(1), "");
    EXPECT_EQ(host.callsTo("disconnect_").size(), 2u);
}

}  // namespace
