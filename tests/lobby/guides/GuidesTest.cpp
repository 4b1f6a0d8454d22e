/*
 * Opens guide pages and the lists that lead to them on a page stack, and checks pictures, page
 * dots, row taps and the web view behind a web guide. A guide is pushed and given time to slide
 * in, then read back as the top page of the stack. Web guides also act on the host and the engine:
 * the native view is shown while the guide is on top, and the director is paused under it. A test
 * that ends with such a guide on top therefore removes the pause itself.
 */
#include "core/app/BuildValues.h"
#include "core/bridge/HostMessage.h"
#include "core/data/lobby/BannerMode.h"
#include "core/toolbox/NativeViewPause.h"
#include "lobby/BannerAction.h"
#include "lobby/guides/EntertainmentIntroLayer.h"
#include "lobby/guides/RuleIntroLayer.h"
#include "lobby/guides/SettingIntroLayer.h"
#include "tests/lobby/StackFixture.h"
#include "tests/support/ShownTexts.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The first number of a WebViewSetVisibility message: 0 shows the view and 1 hides it.
constexpr int kShow = 0, kHide = 1;

// Adds ways to read the top guide, the rows of a list and the history of the web view's
// visibility.
class GuidesTest : public lobby_test::StackTest {
protected:
    // The stack owns the guide, so the reference is good until that page is popped.
    RuleIntroLayer& topGuide() const {
        auto* guide = dynamic_cast<RuleIntroLayer*>(stack->getTopPage());
        EXPECT_NE(guide, nullptr);
        return *guide;
    }

    /// What a list shows, row by row: its header or its guide's name.
    static std::vector<std::string> rowTexts(TableView& table) {
        // The table returns null for a row that has no cell at the moment. Such rows are skipped,
        // so a position in the result equals the row index when no earlier row is missing.
        std::vector<std::string> rows;
        for (int index = 0; index < table.getCellCount(); ++index) {
            if (const TableViewCell* cell = table.cellAtIndex(index)) {
                const std::vector<std::string> texts = support::shownTexts(*cell);
                rows.push_back(texts.empty() ? "" : texts.front());
            }
        }
        return rows;
    }

    // Returns the whole history since the host was last cleared, which lets a test check the order
    // of hiding and showing and not just the final state.
    std::vector<int> visibility() const {
        std::vector<int> shown;
        for (const support::PostedMessage& posted : host.messages()) {
            if (posted.message == HostMessage::WebViewSetVisibility) shown.push_back(posted.first);
        }
        return shown;
    }
};

// Opens each picture guide and checks its page count, its dots and its first picture. Four of them
// are scaled to fit below the title bar; the basic rules keep a scale of 1, whatever their height.
TEST_F(GuidesTest, PictureGuidesPageThroughTheirPicturesFittedUnderTheTitleBar) {
    struct Case {
        RulePage page;
        int pages;
        std::string first;
        bool fitted;
    };
    for (const Case& row : {Case{RulePage::Interface, 3, "lobby/interface_00.jpg", true},
                            Case{RulePage::BasicRules, 2, "lobby/explanation_01.png", false},
                            Case{RulePage::BonusTable, 4, "lobby/bonus_teach_0.jpg", true},
                            Case{RulePage::SlotMachine, 1, "lobby/goldenslot_horse_teach_0.jpg", true},
                            Case{RulePage::BlackJack, 3, "lobby/blackJack_teach_0.jpg", true}}) {
        pushAndSettle(RuleIntroLayer::create(row.page));
        RuleIntroLayer& guide = topGuide();
        ASSERT_NE(guide.getScrollView(), nullptr);
        EXPECT_EQ(guide.getScrollView()->getPageCount(), row.pages);
        EXPECT_EQ(guide.getPageControl()->getNumberOfPages(), row.pages);
        // The first child of a page is its picture, and the sprite's name is the path it was
        // loaded from.
        const auto& picture = static_cast<const Sprite&>(*guide.getScrollView()->getPage(0)->getChildren().front());
        EXPECT_EQ(picture.getName(), row.first);
        const float height = picture.getContentSize().height * picture.getScaleY();
        // The 0.01 allows for rounding in the product of height and scale.
        if (row.fitted) {
            EXPECT_LE(height, visibleSize().height - RuleIntroLayer::kTitleBarHeight + 0.01f);
        } else {
            EXPECT_FLOAT_EQ(picture.getScaleY(), 1) << "the basic rules keep their own size";
        }
        // Popped without a slide, so one frame is enough before the next guide is pushed over the
        // home page.
        stack->pushToLayerByFlag(PushLayer::Pop, true, false);
        wait(support::kFrame);
    }
    EXPECT_EQ(RuleIntroLayer::pagePicture(RulePage::BlackJack, 2), "lobby/blackJack_teach_2.jpg");
}

// The finger moves 240 points to the left in 0.2 s, from the first page towards the second. The
// wait lets the page settle before the dots are read, where index 1 is the second page.
TEST_F(GuidesTest, ASwipeTurnsAGuidesPageAndItsDots) {
    pushAndSettle(RuleIntroLayer::create(RulePage::BonusTable));
    const Point middle = visibleSize().center();
    drag(middle + Point{120, 0}, middle - Point{120, 0}, 0.2f);
    wait(0.8f);
    EXPECT_EQ(topGuide().getPageControl()->getCurrentPage(), 1);
}

// Follows the native view through a full round: loaded hidden, shown after the slide, hidden when
// another page covers it, and shown again when that page is popped.
TEST_F(GuidesTest, AWebGuideShowsItsViewOnlyWhileItIsTheTopPage) {
    host.answer("getWebUrlParam_", "uid=7&lang=tw");
    pushAndSettle(RuleIntroLayer::create(RulePage::MemberRanks));
    // The host's parameters are joined to the page's address after the question mark.
    const std::string address = build::ContentServer.get() + "/mobile/morvo9/rank.html?uid=7&lang=tw";
    const auto loads = host.messages();
    ASSERT_TRUE(std::ranges::any_of(loads, [&](const support::PostedMessage& posted) {
        return posted.message == HostMessage::WebViewLoad && std::get<std::string>(posted.object) == address;
    }));
    EXPECT_THAT(visibility(), ElementsAre(kHide, kShow)) << "loaded hidden, shown once it slid in";
    // The pause is checked a little after the view is shown.
    wait(0.5f);
    EXPECT_TRUE(director().isPaused());

    host.clear();
    // Hiding and resuming are checked without a wait, because they must happen as the push starts:
    // the slide needs a running director, and the native view would otherwise stay over the
    // incoming page.
    stack->pushToLayerByLayer(Layer::create(), false, true);
    EXPECT_THAT(visibility(), ElementsAre(kHide));
    EXPECT_FALSE(director().isPaused());
    wait(PageStackScene::kSlideSeconds + support::kFrame);
    stack->pushToLayerByFlag(PushLayer::Pop, false, true);
    wait(PageStackScene::kSlideSeconds + support::kFrame);
    EXPECT_THAT(visibility(), ElementsAre(kHide, kShow));
    // The guide is on top again, so its pause is removed before the test goes on.
    CodeUtility::removePauseActionByNode(nullptr);

    EXPECT_EQ(RuleIntroLayer::webAddress(RulePage::PrivacyTerms), build::WebServer.get() + "/mobile/rule/privacy.php?");
}

// A number outside the enum still gives a page that can be left: no pictures, no web view and no
// text, but a working back button near the top left corner.
TEST_F(GuidesTest, AnUnknownGuideIsAnEmptyPageWithItsBackButton) {
    pushAndSettle(RuleIntroLayer::create(static_cast<RulePage>(42)));
    RuleIntroLayer& guide = topGuide();
    EXPECT_EQ(guide.getScrollView(), nullptr);
    EXPECT_FALSE(guide.isWebPage());
    EXPECT_THAT(support::shownTexts(guide), IsEmpty());
    tap({21, visibleSize().height - 13.5f});
    wait(PageStackScene::kSlideSeconds + support::kFrame);
    EXPECT_EQ(stack->getPageCount(), 1u) << "its back button popped it";
}

// Row 0 is a header, so tapping it leaves two pages, home and list. Row 2 is a guide and pushes
// the slot machine page.
TEST_F(GuidesTest, TheListsOpenTheGuideOfARowAndNothingForAHeader) {
    Ref<SettingIntroLayer> settings = SettingIntroLayer::create();
    EXPECT_EQ(settings->numberOfCellsInTableView(*settings->getTableView()), 12);
    pushAndSettle(EntertainmentIntroLayer::create());
    auto& casino = dynamic_cast<EntertainmentIntroLayer&>(*stack->getTopPage());
    TableView& table = *casino.getTableView();
    EXPECT_THAT(rowTexts(table), ElementsAre("遊戲說明", "Bonus", "拉霸機", "21點"));
    EXPECT_FLOAT_EQ(casino.tableCellSizeForIndex(table, 0).height, IntroListCell::kHeaderHeight);
    EXPECT_FLOAT_EQ(casino.tableCellSizeForIndex(table, 3).height, IntroListCell::kRowHeight);

    auto& header = dynamic_cast<IntroListCell&>(*table.cellAtIndex(0));
    tap(header.convertToWorldSpace({100, 15}));
    wait(PageStackScene::kSlideSeconds + support::kFrame);
    EXPECT_EQ(stack->getPageCount(), 2u);

    auto& slots = dynamic_cast<IntroListCell&>(*table.cellAtIndex(2));
    // The touch is split into its phases to see the tint: the row turns grey while held, and turns
    // white at once on release, before the new page has slid in.
    touch(TouchPhase::Began, slots.convertToWorldSpace({100, 27}));
    wait(0.2f);
    EXPECT_EQ(slots.getRow()->getColor(), (Color{150, 150, 150}));
    touch(TouchPhase::Ended, slots.convertToWorldSpace({100, 27}));
    EXPECT_EQ(slots.getRow()->getColor(), kWhite);
    wait(PageStackScene::kSlideSeconds + support::kFrame);
    EXPECT_EQ(topGuide().getPage(), RulePage::SlotMachine);
}

// The list sits in a plain scene here, so there is no stack to push on. The touched row must still
// lose its tint, and the running scene must stay the same.
TEST_F(GuidesTest, WithoutAPageStackARowTapOnlyUntintsTheRow) {
    Ref<SettingIntroLayer> list = SettingIntroLayer::create();
    Ref<Scene> plain = Scene::create();
    plain->addChild(list);
    director().replaceScene(plain);
    wait(support::kFrame);
    TableView& table = *list->getTableView();
    auto& row = dynamic_cast<IntroListCell&>(*table.cellAtIndex(1));
    row.setIsHighted(true);
    list->tableCellTouched(table, row);
    EXPECT_EQ(row.getRow()->getColor(), kWhite);
    EXPECT_EQ(director().getRunningScene(), plain.get());
    EXPECT_THAT(rowTexts(table).front(), "分級優惠");
}

// The link carries no address; the mode alone selects the guide. The guide is a web page, so the
// pause is removed at the end.
TEST_F(GuidesTest, ARulesLinkPushesTheMemberRanksGuide) {
    runBannerMode(BannerMode::Rules, "", BannerSource::WebView);
    wait(PageStackScene::kSlideSeconds + support::kFrame);
    EXPECT_EQ(topGuide().getPage(), RulePage::MemberRanks);
    CodeUtility::removePauseActionByNode(nullptr);
}

}  // namespace
