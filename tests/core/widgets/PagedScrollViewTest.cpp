/*
 * Tests a scroll view that settles on whole pages, and the row of dots that shows a page number.
 * The view asks a delegate to fill its pages and reports clicks, page changes and rest to it; the
 * recording delegate keeps these calls so that tests can compare their order. Drags and page
 * scrolls take engine time, so a test waits for the view to settle before it reads the page or the
 * offset. The offset grows negative as the pages move left.
 */
#include "core/widgets/PagedScrollView.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Size kPage{320, 200};
constexpr Point kViewAt{20, 40};
constexpr Point kInside{180, 140};

struct RecordingPages final : PagedScrollViewDelegate {
    void scrollViewInitPage(Node& page, int index) override {
        page.addChild(Sprite::createSolid({10, 10}));
        built.push_back(index);
    }
    void scrollViewClick(Point, Point location, Node* page, int index) override {
        clicks.push_back(index);
        clickedAt = location;
        clickedPage = page;
    }
    void scrollViewScrollEnd(Node*, int index) override { ends.push_back(index); }
    void scrollViewDidEndScroll(ScrollView&) override { ++rests; }

    std::vector<int> built, clicks, ends;
    Point clickedAt;
    Node* clickedPage = nullptr;
    int rests = 0;
};

class PagedScrollViewTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = PagedScrollView::createWithContainer(&pages, 3, kPage);
        view->setViewSize(kPage);
        view->setPosition(kViewAt);
        scene().addChild(view);
    }

    void TearDown() override {
        view = nullptr;
        EngineTest::TearDown();
    }

    void dragBy(float dx) {
        // The drag itself takes half a second, and the second after it lets the page scroll finish
        // before the next drag starts.
        drag(kInside, kInside + Point{dx, 0}, 0.5f);
        wait(1);
    }

    // The view is given a pointer to this delegate, so the delegate is declared first and is
    // destroyed after the view.
    RecordingPages pages;
    Ref<PagedScrollView> view;
};

TEST_F(PagedScrollViewTest, PagesAreBuiltInARowTaggedByIndex) {
    // No time has passed since creation, so the pages are built at once and not when they are
    // first scrolled to.
    EXPECT_THAT(pages.built, ElementsAre(0, 1, 2));
    // Three pages of 320 stand side by side, 960 in all, and page 2 starts at 640.
    EXPECT_EQ(view->getContainerSize(), (Size{960, 200}));
    ASSERT_TRUE(view->getPage(2));
    EXPECT_EQ(view->getPage(2)->getPosition(), (Point{640, 0}));
    EXPECT_EQ(view->getPage(2)->getTag(), 2);
    EXPECT_FALSE(view->getPage(3));
    // A page less than one point wide is refused and no view comes back.
    EXPECT_FALSE(PagedScrollView::createWithContainer(&pages, 2, {0.5f, 100}));
}

TEST_F(PagedScrollViewTest, ADragPastAFifthOfTheViewTurnsThePage) {
    // The cases build on one another, since the view keeps its page between drags: 0, then 1, then
    // 2, then 2 again because there is no page 3, then 2 after a drag too short, then back to 1.
    struct Case {
        float dx;
        int page;
    };
    // A fifth of 320 is 64.
    for (const Case& each : {Case{-63, 0}, Case{-65, 1}, Case{-65, 2}, Case{-65, 2}, Case{63, 2}, Case{65, 1}}) {
        dragBy(each.dx);
        EXPECT_EQ(view->getCurPage(), each.page) << "after a drag of " << each.dx;
        EXPECT_EQ(view->getContentOffset(), (Point{-kPage.width * each.page, 0}));
    }
    EXPECT_THAT(pages.ends, ElementsAre(1, 2, 1)) << "a page scroll to the page targeted already reports no end";
    EXPECT_THAT(pages.clicks, IsEmpty());
}

TEST_F(PagedScrollViewTest, DraggingRightOnTheFirstPageSpringsBack) {
    // 120 points are well over a fifth of the view, but there is no page before the first.
    dragBy(120);
    EXPECT_EQ(view->getCurPage(), 0);
    EXPECT_EQ(view->getContentOffset(), Point{});
    EXPECT_THAT(pages.ends, IsEmpty());
    EXPECT_EQ(pages.rests, 1) << "the drag and the page scroll after it come to rest once";
}

TEST_F(PagedScrollViewTest, ATapReportsThePageUnderTheViewAndScrollsNothing) {
    view->scrollToPage(1);
    wait(1);
    tap(kInside);
    EXPECT_THAT(pages.clicks, ElementsAre(1));
    // The location is where the screen was touched, not shifted by the 320 points the content has
    // been scrolled.
    EXPECT_EQ(pages.clickedAt, kInside);
    EXPECT_EQ(pages.clickedPage, view->getPage(1));
    EXPECT_EQ(view->getContentOffset(), (Point{-320, 0}));
}

TEST_F(PagedScrollViewTest, StepsToNeighboursStopAtTheEnds) {
    // This step from page 0 has nowhere to go, and neither has the third step forward; that is why
    // two ends are recorded for four calls.
    view->scrollToPrePage();
    wait(0.5f);
    EXPECT_EQ(view->getCurPage(), 0);
    view->scrollToNextPage();
    wait(0.5f);
    view->scrollToNextPage();
    wait(0.5f);
    view->scrollToNextPage();
    wait(0.5f);
    EXPECT_EQ(view->getCurPage(), 2);
    EXPECT_THAT(pages.ends, ElementsAre(1, 2));
}

TEST_F(PagedScrollViewTest, AHiddenAncestorOrATouchOutsideTheWindowIsRefused) {
    tap(kViewAt - Point{5, 5});
    // The scene is hidden and not the view itself, so the view has to look at its ancestors as
    // well.
    scene().setVisible(false);
    tap(kInside);
    EXPECT_THAT(pages.clicks, IsEmpty());
}

class PageControlTest : public support::EngineTest {};

TEST_F(PageControlTest, DotsAreEightPointsAndTenApart) {
    Ref<PageControl> dots = PageControl::create();
    dots->setNumberOfPages(4);
    // A dot takes 8 points plus a gap of 10, and the last gap counts too: 4 * 18 = 72.
    EXPECT_EQ(dots->getContentSize(), (Size{72, 8}));
    // Four dots and one marker for the current page. The marker is the last child, so it is drawn
    // above them; on page 2 its centre is at 2 * 18 + 4 = 40.
    EXPECT_EQ(dots->getChildren().size(), 5u);
    dots->setCurrentPage(2);
    const Node* current = dots->getChildren().back();
    EXPECT_EQ(current->getPosition(), (Point{40, 4}));
    // Valid pages are 0 to 3, so neither 4 nor -1 changes the current page.
    dots->setCurrentPage(4);
    dots->setCurrentPage(-1);
    EXPECT_EQ(dots->getCurrentPage(), 2);

    dots->setNumberOfPages(-1);
    EXPECT_EQ(dots->getNumberOfPages(), 4);
    dots->setHidesForSinglePage(true);
    dots->setNumberOfPages(1);
    EXPECT_FALSE(dots->isVisible());
    dots->setNumberOfPages(2);
    EXPECT_TRUE(dots->isVisible());
}

}  // namespace
