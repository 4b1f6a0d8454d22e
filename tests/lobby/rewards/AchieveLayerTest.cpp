/*
 * Plays the server's side of the achievements page: it feeds JSON answers into the data model and
 * checks the requests, rows, buttons, badges and icons that follow. The fixture pushes a fresh
 * page for each test, and opening a tab sends a fetch whose answer the test supplies through
 * processKeyValue. Requests pile up in the recording host until takeSent empties it, so a test
 * takes them between steps to see just what the last step sent. Rows are looked up anew through
 * cell after an answer instead of being kept.
 */
#include "core/data/lobby/AchieveData.h"
#include "core/data/lobby/AchieveParam.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "core/widgets/TmControlButton.h"
#include "lobby/pages/BadgeNode.h"
#include "lobby/rewards/AchieveDetailLayer.h"
#include "lobby/rewards/AchieveLayer.h"
#include "tests/lobby/StackFixture.h"
#include "tests/support/ShownTexts.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// One entry of the server's list; `fields` adds to or replaces the defaults.
std::string entry(int sid, int type, std::string_view fields = "") {
    // The extra fields go behind the defaults, so a replaced key stands twice in the object and
    // the later value has to win. With "get_bonus":1 as an extra, the text holds get_bonus 0 first
    // and 1 last.
    return fmt::format(R"({{"sid":{},"stype":{},"suc_title":"成就{}","suc_info":"說明","icon":"","bonus1":"1000",)"
                       R"("times":1,"target_num":5,"complete":0,"get_bonus":0,"time_out":0{}}})",
                       sid, type, sid, fields.empty() ? "" : fmt::format(",{}", fields));
}

std::string listOf(std::initializer_list<std::string> entries) {
    // The list opens with a header object, and an empty list is that header alone. The header says
    // tab 0 even where the entries fill another tab, so the entries' stype has to match the tab
    // the test opened.
    std::string list = R"([{"tab":0})";
    for (const std::string& one : entries) list += "," + one;
    return list + "]";
}

class AchieveLayerTest : public lobby_test::StackTest {
protected:
    void SetUp() override {
        StackTest::SetUp();
        // The answer is in place before the page is created and pushed, so a question asked during
        // either step finds it.
        host.answer("getWebViewIsShowing_", false);
        page = AchieveLayer::create();
        pushAndSettle(page);
    }

    void TearDown() override {
        page = nullptr;
        StackTest::TearDown();
    }

    static AchieveData& data() { return *GameGlobal::dataModal->achieveData; }

    // Reads and clears in one go, so the next call returns only the lines sent after this one.
    std::vector<std::string> takeSent() {
        std::vector<std::string> sent = host.sentLines();
        host.clear();
        return sent;
    }

    /// Whether the loading overlay is up, once a dismissed one has faded.
    bool loading() const {
        wait(1);
        return std::ranges::any_of(stack->getChildren(),
                                   [](const auto& child) { return dynamic_cast<TmAdLoadingLayer*>(child.get()); });
    }

    AchieveDetailCell& cell(std::size_t tab, int index) {
        TableViewCell* shown = page->getTabPage(tab)->getTableView()->cellAtIndex(index);
        auto* row = dynamic_cast<AchieveDetailCell*>(shown);
        // An ASSERT cannot be used in a function that returns a value, so a failure here does not
        // stop the dereference below. Callers must ask for a row that the table has built.
        EXPECT_NE(row, nullptr) << "row " << index;
        return *row;
    }

    /// What the claim button shows, and whether it takes a tap.
    std::string buttonState(AchieveDetailCell& row) {
        TmControlButton& button = *row.getClaimButton();
        // The texts come from the Normal background even when the button is disabled, so the on or
        // off at the end is the only sign of its state.
        const std::vector<std::string> texts = support::shownTexts(*button.getBackground(ControlState::Normal));
        return fmt::format("{} {}", fmt::join(texts, ""), button.isEnabled() ? "on" : "off");
    }

    Ref<AchieveLayer> page;
};

TEST_F(AchieveLayerTest, EachTabIsFetchedOnceWhenFirstOpenedAndAnEmptyListEndsTheWait) {
    EXPECT_THAT(takeSent(),
                ElementsAre("fetch_achievement_tab_info", R"(fetch_achievement_info {"tab":0,"offset":0,"limit":0})"));
    EXPECT_FALSE(page->getTabButton(0)->isEnabled()) << "the current tab cannot be tapped";
    EXPECT_TRUE(loading());

    // The daily tab has nothing: an empty table, and the overlay goes, long before its time-out.
    data().processKeyValue(SocketKey::AchieveList, listOf({}));
    EXPECT_FALSE(loading());
    EXPECT_EQ(page->getTabPage(0)->getTableView()->getCellCount(), 0);
    // Half a minute without an overlay shows that no time-out is left running that would take the
    // page away.
    wait(30);
    EXPECT_EQ(stack->getTopPage(), page.get()) << "still on the page";

    page->tapMenuClick(*page->getTabButton(1));
    EXPECT_THAT(takeSent(), ElementsAre(R"(fetch_achievement_info {"tab":1,"offset":0,"limit":0})"));
    data().processKeyValue(SocketKey::AchieveList, listOf({entry(1, 1), entry(2, 1), entry(3, 1)}));
    EXPECT_EQ(page->getTabPage(1)->getTableView()->getCellCount(), 3);
    EXPECT_FALSE(page->getTabPage(0)->isVisible());
    EXPECT_THAT(support::shownTexts(cell(1, 0)), testing::Contains("成就1"));

    // Going back and forth between two opened tabs must reuse their pages, so nothing is sent. Tab
    // 2 has not been opened yet and therefore has no page at all.
    page->tapMenuClick(*page->getTabButton(0));
    page->tapMenuClick(*page->getTabButton(1));
    EXPECT_THAT(takeSent(), IsEmpty()) << "a tab that was opened is not fetched again";
    EXPECT_TRUE(page->getTabPage(1)->isVisible());
    EXPECT_EQ(page->getTabPage(2), nullptr);
}

TEST_F(AchieveLayerTest, TheClaimButtonFollowsTheRecordAndAtMostTwoRewardKindsShow) {
    page->tapMenuClick(*page->getTabButton(2));
    data().processKeyValue(SocketKey::AchieveList,
                           listOf({entry(1, 2, R"("complete":1,"get_bonus":1)"), entry(2, 2, R"("complete":1)"),
                                   entry(3, 2, R"("time_out":1)"), entry(4, 2)}));
    // The rows keep the order of the list. Complete with the bonus taken is done, complete without
    // it can be claimed, time_out ends the activity, and the last row shows its progress of times
    // 1 out of target_num 5.
    EXPECT_EQ(buttonState(cell(2, 0)), "完成 off");
    EXPECT_EQ(buttonState(cell(2, 1)), "領獎 on");
    EXPECT_EQ(buttonState(cell(2, 2)), "活動結束 off");
    EXPECT_EQ(buttonState(cell(2, 3)), "1 / 5完成度 off");

    page->tapMenuClick(*page->getTabButton(1));
    data().processKeyValue(
        SocketKey::AchieveList,
        listOf({entry(5, 1),
                entry(6, 1, R"("bonus1":"0","bonus3":{"name":"賭神"},"bonus4":{"name":"玫瑰"},"bonus2":{"name":"金"})"),
                entry(7, 1, R"("bonus3":{"name":"賭神"},"bonus4":{"name":"玫瑰"})")}));
    const auto rewards = [&](int index) {
        return fmt::format("{}", fmt::join(support::shownTexts(*cell(1, index).getRewardLine()), ""));
    };
    // Row 0 has only the default coins of 1000. Row 1 skips coins of 0 and fills both places with
    // bonus3 and bonus4, so bonus2 is left out. In row 2 the coins take the first place, which
    // pushes out bonus4.
    EXPECT_EQ(rewards(0), "德撲幣[1,000] ");
    EXPECT_EQ(rewards(1), "稱號[賭神] 物品[玫瑰] ") << "no coins of 0, and two kinds at most";
    EXPECT_EQ(rewards(2), "德撲幣[1,000] 稱號[賭神] ");
}

TEST_F(AchieveLayerTest, AClaimTurnsTheRowToDoneAndAFailureShowsTheServersWords) {
    page->tapMenuClick(*page->getTabButton(3));
    data().processKeyValue(SocketKey::AchieveList,
                           listOf({entry(7, 3, R"("complete":1)"), entry(8, 3, R"("complete":1)")}));
    // Drops the fetch that opening tab 3 sent, so that the check below sees the claim's own lines.
    takeSent();

    cell(3, 0).controlGetRewardClick();
    EXPECT_TRUE(loading());
    EXPECT_THAT(takeSent(), ElementsAre(R"(patch_achievement_reward {"id":7,"type":3})", "fetch_achievement_tab_info"));
    // A successful claim leads to a session status request, and the overlay is checked only once
    // that has been answered too.
    data().processKeyValue(SocketKey::AchieveBonusResult, R"({"result":1,"id":7,"type":3,"success_alert":1})");
    EXPECT_THAT(takeSent(), ElementsAre("session_status [1]"));
    post(SessionStatusDone);
    EXPECT_FALSE(loading());
    EXPECT_EQ(buttonState(cell(3, 0)), "完成 off");

    // The second row takes the failing path: result 0 raises the alert, lifts the overlay and
    // leaves the button ready for another try.
    cell(3, 1).controlGetRewardClick();
    data().processKeyValue(SocketKey::AchieveBonusResult, R"({"result":0,"id":8,"type":3})");
    EXPECT_FALSE(loading());
    EXPECT_THAT(platform.alerts, ElementsAre("領取失敗，請稍候再試"));
    EXPECT_EQ(buttonState(cell(3, 1)), "領獎 on");
}

TEST_F(AchieveLayerTest, BadgesShowCountsAboveZero) {
    Ref<Array> counts = Array::create();
    // The position in the array is the tab. Zero and a negative count both hide the badge, so only
    // tabs 1 and 3 show one.
    for (const int count : {0, 2, -1, 7}) counts->items.emplace_back(Number::create(count));
    post(UpdateAchieveNumber, counts);
    std::vector<bool> shown;
    for (std::size_t tab = 0; tab < AchieveLayer::kTabs; ++tab) shown.push_back(page->getBadge(tab)->isVisible());
    EXPECT_THAT(shown, ElementsAre(false, true, false, true));
    EXPECT_EQ(page->getBadge(3)->getLabel()->getString(), "7");
}

TEST_F(AchieveLayerTest, AnIconIsShownWhenItsFileIsThereAndSimplyAbsentOtherwise) {
    data().processKeyValue(SocketKey::AchieveList,
                           listOf({entry(1, 0, R"("icon":"first_win")"), entry(2, 0, R"("icon":"../../escape")")}));
    EXPECT_EQ(cell(0, 0).getIcon(), nullptr) << "the download has not arrived";
    EXPECT_EQ(cell(0, 1).getIcon(), nullptr);

    // The content server's picture where the download would have put it.
    std::filesystem::copy_file(support::packageFolder() / "content/19_60/store/iapp/achievement/first_win.png",
                               AchieveParam::iconFolder() + "/first_win.png");
    post(GetAchieveImageDone);
    Sprite* icon = cell(0, 0).getIcon();
    ASSERT_NE(icon, nullptr);
    // Size times scale is the drawn size, so the icon fills 58 by 58 whatever the picture
    // measures.
    EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 58);
    EXPECT_FLOAT_EQ(icon->getContentSize().height * icon->getScaleY(), 58);
    EXPECT_EQ(cell(0, 1).getIcon(), nullptr) << "a name that is no file name is never a path";
}

TEST_F(AchieveLayerTest, BackPopsThePageAndTheTabsStopListening) {
    page->popLayer();
    EXPECT_FALSE(page->getTabMenu()->isEnabled());
    // The menu is disabled at once, but the page leaves the stack only after the slide; two more
    // frames let the slide finish. The fixture's reference keeps the page readable meanwhile.
    wait(PageStackScene::kSlideSeconds + 2 * support::kFrame);
    EXPECT_NE(stack->getTopPage(), page.get());
}

}  // namespace
