#pragma once

#include "core/Prelude.h"

namespace morvo {

class PagedScrollView;

/// Fills the pages of a paged view and hears where it stops. Each call has an empty default.
class PagedScrollViewDelegate : public ScrollViewDelegate {
public:
    /// Fill the page's node; called once per page as the view is built.
    virtual void scrollViewInitPage(Node& /*page*/, int /*index*/) {}

    /// A tap on a page that moved nothing. `location` is in world coordinates.
    virtual void scrollViewClick(Point /*offset*/, Point /*location*/, Node* /*page*/, int /*index*/) {}

    /// A page scroll that changed the page has ended on this page.
    virtual void scrollViewScrollEnd(Node* /*page*/, int /*index*/) {}
};

/// A horizontal row of equal pages that snaps to a page when the finger lifts: a drag past a fifth of the view turns
/// the page. The caller sets the view size and the position.
class PagedScrollView : public ScrollView {
public:
    /// Points a second of a page scroll.
    static constexpr float kPageSpeed = 1000;

    /// Null for a page narrower than a point. The delegate must outlive the view.
    static Ref<PagedScrollView> createWithContainer(PagedScrollViewDelegate* delegate, int pageCount, Size pageSize);
    bool initWithContainer(PagedScrollViewDelegate* delegate, int pageCount, Size pageSize);

    int getCurPage() const;
    int getPageCount() const { return pageCount_; }
    Size getPageSize() const { return pageSize_; }

    /// The page's node, tagged with its index; null outside the row.
    Node* getPage(int index) const;

    void scrollToPage(int page);
    void scrollToPrePage();
    void scrollToNextPage();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void didEndScroll() override;

private:
    /// Turns to the page the drag from `start` to `end` calls for.
    void adjustScrollView(Point start, Point end);
    void onScrollEnd();
    int pageAt(Point offset) const;

    PagedScrollViewDelegate* pagedDelegate_ = nullptr;
    bool paging_ = false;
    int pageCount_ = 0;
    int targetPage_ = 0;
    Point touchStartOffset_;
    Size pageSize_;
    float scrollSpeed_ = kPageSpeed;
    /// While the base class settles a lifted finger; an end of scroll it reports then is held back.
    bool settling_ = false;
    bool heldEnd_ = false;
};

/// The row of dots under a paged view that marks the current page.
class PageControl : public Node {
public:
    static Ref<PageControl> create();
    bool init();

    int getCurrentPage() const { return currentPage_; }
    int getNumberOfPages() const { return numberOfPages_; }

    /// Negative or unchanged counts change nothing.
    void setNumberOfPages(int count);
    /// Only a page of the row, and only a new one.
    void setCurrentPage(int page);
    void setHidesForSinglePage(bool hides);

    void updateCurrentPageDisplay();
    void updateVisibility();
    Size sizeForNumberOfPages(int count) const;

private:
    Ref<Sprite> makeDot(std::string_view frame) const;

    int currentPage_ = 0;
    int numberOfPages_ = 0;
    bool hidesForSinglePage_ = false;
    Ref<Sprite> currentDot_;
};

}  // namespace morvo
