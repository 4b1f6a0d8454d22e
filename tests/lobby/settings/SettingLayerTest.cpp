/*
 * Exercises the settings page as the lobby shows it: its tabs, the web view with the report, taps
 * during a slide, and the packing and storing of the game options. A test first sets the account
 * status and the host's answers, then opens the page, and works it through its handlers or with a
 * real tap. Results are read from the page, the pause flag and the messages gathered by the
 * recording host. That record grows until it is cleared, so counts taken from it add up over a
 * test.
 */
#include "core/bridge/HostMessage.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/toolbox/Device.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "lobby/guides/SettingIntroLayer.h"
#include "lobby/pages/RoomLayer.h"
#include "lobby/settings/SettingGameLayer.h"
#include "lobby/settings/SettingLayer.h"
#include "lobby/settings/SettingProfileLayer.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/lobby/StackFixture.h"

using namespace morvo;
using lobby_test::LobbyTest;
using testing::ElementsAre;

namespace {

using Flag = SettingGameNode::SettingGameFlag;

/// The settings page, opened from the lobby's home page as the gear opens it.
class SettingLayerTest : public LobbyTest {
protected:
    // The key must be in place before a page opens, because opening it already loads the report,
    // whose address ends in PSKEY=k7.
    void SetUp() override {
        LobbyTest::SetUp();
        host.answer("checkIsPad_", false);
        GameGlobal::dataModal->profileData->sessionKey = "k7";
    }

    // With settle false the page comes back while it is still sliding in, which is the state the
    // refused back tap needs. Otherwise the wait covers the slide and two frames more.
    SettingLayer& open(bool settle = true) {
        lobby->pushToLayerByFlag(PushLayer::Settings, false, true);
        if (settle) wait(PageStackScene::kSlideSeconds + 2 * support::kFrame);
        auto* page = dynamic_cast<SettingLayer*>(lobby->getTopPage());
        EXPECT_NE(page, nullptr);
        return *page;
    }

    // Puts the status straight into the profile, with no server message. The option test calls it
    // before the lobby is entered, so that the page is built from the new status.
    void readStatus(const std::string& json) {
        Json::Value status;
        Json::Reader().parse(json, status);
        profile().readSessionProfile(status);
    }

    // Addresses in the order they were posted. A reload shows up as a further entry: one after
    // opening, two once the report has loaded anew.
    std::vector<std::string> loadedPages() const {
        std::vector<std::string> pages;
        for (const support::PostedMessage& posted : host.messages()) {
            if (posted.message == HostMessage::WebViewLoad) pages.push_back(std::get<std::string>(posted.object));
        }
        return pages;
    }

    // Walks the whole record so that the last message wins. If none was posted the result is -1,
    // which equals neither kShown nor kHidden, so a missing message fails either check.
    int lastVisibility() const {
        int shown = -1;
        for (const support::PostedMessage& posted : host.messages()) {
            if (posted.message == HostMessage::WebViewSetVisibility) shown = posted.first;
        }
        return shown;
    }

    /// The shown options, by flag, in their order.
    static std::vector<int> optionOrder(const SettingGameLayer& options) {
        std::vector<std::pair<Point, int>> placed;
        for (int flag = 0; flag < SettingGameNode::kFlagCount; ++flag) {
            if (const SettingGameNode* option = options.getOption(static_cast<Flag>(flag))) {
                placed.emplace_back(option->getPosition(), flag);
            }
        }
        // Row by row from the top, then from the left.
        std::ranges::sort(placed, [](const auto& a, const auto& b) {
            // A larger y is higher on the screen, so it sorts first. The comparison is exact:
            // options count as one row only if their y values are equal.
            return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
        });
        std::vector<int> order;
        for (const auto& [at, flag] : placed) order.push_back(flag);
        return order;
    }

    // The first number of the visibility message; shown is 0, not 1.
    static constexpr int kShown = 0, kHidden = 1;
};

TEST_F(SettingLayerTest, TheTabsShowTheirPagesAndTheReportPausesTheGameUnderTheWebView) {
    enterLobby();
    SettingLayer& page = open();
    EXPECT_TRUE(page.getProfilePage()->isVisible());
    EXPECT_FALSE(page.getGamePage()->isVisible());
    EXPECT_FALSE(page.getTabItem(SettingLayer::kProfileTab)->isEnabled()) << "the shown tab is the selected one";
    EXPECT_THAT(loadedPages(), ElementsAre("https://www.morvo.example/mobile/report_new.php?game=19&&PSKEY=k7"));
    EXPECT_EQ(lastVisibility(), kHidden);

    page.tapMenuClick(SettingLayer::kReportTab);
    EXPECT_EQ(lastVisibility(), kShown);
    EXPECT_TRUE(CodeUtility::havePauseByWebView());
    EXPECT_FALSE(page.getProfilePage()->isVisible());
    EXPECT_EQ(loadedPages().size(), 1u) << "the report loaded with the page is shown as it is";

    page.tapMenuClick(SettingLayer::kGuidesTab);
    EXPECT_EQ(lastVisibility(), kHidden);
    EXPECT_FALSE(CodeUtility::havePauseByWebView());
    EXPECT_TRUE(page.getGuidesPage()->isVisible());

    // Another page over the settings hides the web view; back again, the report loads anew on its next tap.
    page.tapMenuClick(SettingLayer::kReportTab);
    lobby->pushToLayerByLayer(RoomLayer::create(false), false, true);
    EXPECT_EQ(lastVisibility(), kHidden);
    EXPECT_FALSE(CodeUtility::havePauseByWebView());
    wait(1);
    lobby->pushToLayerByFlag(PushLayer::Pop, false, true);
    wait(1);
    EXPECT_EQ(lastVisibility(), kHidden);
    page.tapMenuClick(SettingLayer::kReportTab);
    EXPECT_EQ(loadedPages().size(), 2u);
    EXPECT_EQ(lastVisibility(), kShown);
}

TEST_F(SettingLayerTest, ABackTapRefusedDuringTheSlideLeavesTheTabsWorking) {
    enterLobby();
    SettingLayer& page = open(false);
    // This call comes in mid-slide. The tab menu may be switched off only once the pop is
    // accepted, or it would stay dead on a page that never left.
    page.popLayer();
    EXPECT_TRUE(page.getTabMenu()->isEnabled()) << "the page is still sliding in, so it stays";
    wait(1);
    EXPECT_EQ(lobby->getTopPage(), &page);
    page.popLayer();
    EXPECT_FALSE(page.getTabMenu()->isEnabled()) << "no tab while the page slides out";
    wait(1);
    EXPECT_EQ(lobby->getPageCount(), 1u);
}

TEST_F(SettingLayerTest, TheReportTabTappedWhileAnotherPageSlidesOverThePageLeavesTheGameRunning) {
    enterLobby();
    SettingLayer& page = open();
    MenuItem& report = *page.getTabItem(SettingLayer::kReportTab);
    lobby->pushToLayerByLayer(RoomLayer::create(false), false, true);
    wait(PageStackScene::kSlideSeconds / 4);
    // A real tap at the centre of the item, converted to world coordinates at this moment because
    // the pages are moving. Unlike a call to tapMenuClick, it goes through the touch handling.
    tap(report.convertToWorldSpace({report.getContentSize().width / 2, report.getContentSize().height / 2}));
    wait(1);
    EXPECT_FALSE(CodeUtility::havePauseByWebView()) << "the game would stand still with the slide half done";
    EXPECT_FALSE(director().isPaused());
    EXPECT_NE(lobby->getTopPage(), &page);

    lobby->pushToLayerByFlag(PushLayer::Pop, false, true);
    wait(1);
    EXPECT_TRUE(page.getTabMenu()->isEnabled()) << "uncovered again, the page takes its tabs";
}

TEST_F(SettingLayerTest, TheOptionsPackTwoToARowWithoutTheOnesTheAccountOrDeviceLacks) {
    struct Case {
        bool black;
        bool tablet;
        std::vector<int> order;
        std::vector<bool> tabs;
    };
    // An option that is left out leaves no gap. The black account loses option 5 and the last two
    // tabs; the tablet loses option 4 and keeps its tabs.
    for (const Case& row : {Case{false, false, {0, 1, 2, 3, 4, 5, 6}, {true, true, true, true}},
                            Case{true, false, {0, 1, 2, 3, 4, 6}, {true, true, false, false}},
                            Case{false, true, {0, 1, 2, 3, 5, 6}, {true, true, true, true}}}) {
        readStatus(fmt::format(R"({{"multi_gmoney":{}}})", row.black ? 1 : 0));
        host.answer("checkIsPad_", row.tablet);
        enterLobby();
        SettingLayer& page = open();
        EXPECT_EQ(optionOrder(*page.getGamePage()), row.order) << row.black << row.tablet;
        std::vector<bool> tabs;
        for (int tab = 0; tab < SettingLayer::kTabCount; ++tab) tabs.push_back(page.getTabItem(tab)->isVisible());
        EXPECT_EQ(tabs, row.tabs);
        // The k-th option stands in column k mod 2 of row k div 2.
        const SettingGameNode* fifth = page.getGamePage()->getOption(static_cast<Flag>(row.order[4]));
        const float w = CodeUtility::nScreen_Bonus_Width;
        // Index 4 is column 0 of row 2, so y lies 65 + 108 = 173 points below the top. On the
        // tablet that place belongs to option 5, because option 4 is missing.
        EXPECT_FLOAT_EQ(fifth->getPosition().x, 112 + w / 4);
        EXPECT_FLOAT_EQ(fifth->getPosition().y, visibleSize().height - 65 - 2 * 54);
    }
}

/// The game options on the built package, so that the lobby's music plays under them.
class GameOptionsTest : public lobby_test::StackTest {};

TEST_F(GameOptionsTest, TheSwitchesAreStoredAndMusicAndNoticesActAtOnce) {
    host.answer("checkIsPad_", false);
    MusicUtility::playBackgroundMusic("Music/Background/Lobbymix.ogg", true, true);
    ASSERT_TRUE(audio().isMusicPlaying());
    Ref<SettingLayer> page = SettingLayer::create();
    pushAndSettle(page);
    SettingGameLayer& options = *page->getGamePage();
    // Drops what opening the page sent, so that the lines compared below come from the switches
    // alone.
    host.clear();

    options.getOption(SettingGameNode::kMusic)->controlSettingClick();
    EXPECT_FALSE(UserDefaultMusic.get());
    EXPECT_FALSE(audio().isMusicPlaying()) << "silenced at once";
    options.getOption(SettingGameNode::kMusic)->controlSettingClick();
    EXPECT_TRUE(UserDefaultMusic.get());
    EXPECT_TRUE(audio().isMusicPlaying());

    SettingGameNode& notify = *options.getOption(SettingGameNode::kNotify);
    notify.controlSettingClick();
    EXPECT_FALSE(UserDefaultNotify.get());
    notify.controlSettingClick();
    EXPECT_TRUE(UserDefaultNotify.get());
    // Two clicks give two lines, 0 for off and then 1 for on; the music switch clicked before them
    // sends none.
    EXPECT_THAT(host.sentLines(), ElementsAre("allow_notification [0]", "allow_notification [1]"));

    // These three are clicked once and left off, so the voice option created at the end has a
    // stored "off" to read.
    for (const Flag flag : {SettingGameNode::kEffects, SettingGameNode::kVoice, SettingGameNode::kVibrate}) {
        SettingGameNode& option = *options.getOption(flag);
        option.controlSettingClick();
        EXPECT_FALSE(option.isOn());
        EXPECT_FALSE(SettingGameNode::storedSwitch(flag)->get()) << flag;
    }
    // A page built afterwards reads what was stored.
    EXPECT_FALSE(SettingGameNode::create(SettingGameNode::kVoice, options)->isOn());
}

}  // namespace
