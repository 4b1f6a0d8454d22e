/*
 * Scrolls a row of equally wide pages that comes to rest on whole pages, and draws a row of page
 * dots. When a finger lifts, the base class settles the content first; then an unmoved offset is
 * reported as a click, and a moved one goes through adjustScrollView to scrollToPage. The current
 * page is not stored but worked out from the content offset, which runs negative as the pages move
 * left. The dots are told their page count and current page through setters.
 */
#include "core/widgets/PagedScrollView.h"

#include <cmath>

namespace morvo {
namespace {

/// A drag longer than this share of the view's width turns the page.
constexpr float kTurningShare = 1.0f / 5;
constexpr std::string_view kScrollEndTimer = "paged.scrollEnd";

}  // namespace

Ref<PagedScrollView> PagedScrollView::createWithContainer(PagedScrollViewDelegate* delegate, int pageCount,
                                                          Size pageSize) {
    Ref<PagedScrollView> view = make<PagedScrollView>();
    return view->initWithContainer(delegate, pageCount, pageSize) ? view : nullptr;
}

bool PagedScrollView::initWithContainer(PagedScrollViewDelegate* delegate, int pageCount, Size pageSize) {
    // The page arithmetic divides by the whole points of the page's width.
    if (std::trunc(pageSize.width) < 1 || pageCount < 0) {
        logWarning("A paged view needs pages at least a point wide, not {}", pageSize.width);
        return false;
    }
    pageCount_ = pageCount;
    pageSize_ = pageSize;
    paging_ = true;
    setBounceable(true);
    setClippingToBounds(true);
    pagedDelegate_ = delegate;
    setDelegate(delegate);

    const Ref<Layer> container = Layer::create();
    for (int index = 0; index < pageCount; ++index) {
        const Ref<Node> page = Node::create();
        // The delegate fills the page before it has a tag or a parent and before the view has this
        // container, so it must work on the node it is handed, not look it up with getPage.
        if (delegate) delegate->scrollViewInitPage(*page, index);
        page->setTag(index);
        container->addChild(page, Point{index * pageSize.width, 0});
    }
    setContainer(container);
    setContainerSize({pageCount * pageSize.width, pageSize.height});
    setDirection(ScrollDirection::Horizontal);
    setTouchEnabled(true);
    return true;
}

int PagedScrollView::pageAt(Point offset) const {
    // With pages 320 wide, an offset of -640 gives page 2 and -639 still gives 1. Dividing by the
    // truncated width keeps a fractional one from falling short: at 320.5, page 2 rests at -641,
    // and 641 / 320 still gives 2. The absolute value also maps a small bounce past the first page
    // to 0.
    return std::abs(static_cast<int>(offset.x / std::trunc(pageSize_.width)));
}

int PagedScrollView::getCurPage() const {
    return pageAt(getContentOffset());
}

Node* PagedScrollView::getPage(int index) const {
    // Pages are found by the tag that initWithContainer gave them, which is their index.
    return index >= 0 && index < pageCount_ ? getContainer()->getChildByTag(index) : nullptr;
}

void PagedScrollView::scrollToPage(int page) {
    unschedule(kScrollEndTimer);
    const Point target{-pageSize_.width * page, 0};
    // The time grows with the distance, so long and short scrolls run at the same average speed.
    const float seconds = distance(getContentOffset(), target) / scrollSpeed_;
    setContentOffsetInDuration(target, seconds);
    if (page == targetPage_) return;
    targetPage_ = page;
    // Waits as long as the scroll lasts, because onScrollEnd reads the page from the offset
    // reached by then.
    scheduleOnce(kScrollEndTimer, seconds, [this](float) { onScrollEnd(); });
}

void PagedScrollView::scrollToPrePage() {
    if (const int current = getCurPage(); current > 0) scrollToPage(current - 1);
}

void PagedScrollView::scrollToNextPage() {
    if (const int current = getCurPage(); current < pageCount_ - 1) scrollToPage(current + 1);
}

void PagedScrollView::onScrollEnd() {
    if (!pagedDelegate_) return;
    const int page = getCurPage();
    pagedDelegate_->scrollViewScrollEnd(getPage(page), page);
}

// Like every scroll view it follows one finger, and refuses touches under a hidden ancestor (a covered page) and
// outside its window.
bool PagedScrollView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    touchStartOffset_ = getContentOffset();
    return true;
}

void PagedScrollView::onTouchEnded(const Touch& touch) {
    // While this is set, didEndScroll holds back an end reported by the base class instead of
    // passing it on.
    settling_ = true;
    ScrollView::onTouchEnded(touch);
    settling_ = false;
    if (!paging_) return;
    const Point offset = getContentOffset();
    if (offset == touchStartOffset_) {
        // No page scroll follows an unmoved touch, so an end held back during settling is passed
        // on now, before the click.
        if (std::exchange(heldEnd_, false)) ScrollView::didEndScroll();
        const int page = pageAt(offset);
        if (pagedDelegate_) pagedDelegate_->scrollViewClick(offset, touch.location, getPage(page), page);
        return;
    }
    // The content moved, so the held end is dropped: the page scroll started below brings its own.
    heldEnd_ = false;
    adjustScrollView(touchStartOffset_, offset);
}

void PagedScrollView::onTouchCancelled(const Touch& touch) {
    settling_ = true;
    ScrollView::onTouchCancelled(touch);
    settling_ = false;
    // A cancelled touch is no click; it drops the held end and always brings the content back to a
    // page.
    heldEnd_ = false;
    if (paging_) adjustScrollView(touchStartOffset_, getContentOffset());
}

// A lifted finger first lets the base class settle the content; the page scroll that follows ends that scroll
// itself, so an end reported in between would be one too many.
void PagedScrollView::didEndScroll() {
    if (settling_ && paging_) {
        heldEnd_ = true;
        return;
    }
    ScrollView::didEndScroll();
}

void PagedScrollView::adjustScrollView(Point start, Point end) {
    // Counts from the page where the touch began, so one drag turns one page at most, however far
    // it went. In a view 320 wide the threshold is 64: a drag of -65 turns to the next page, while
    // -64 returns to the same one.
    int page = pageAt(start);
    const int delta = static_cast<int>(end.x - start.x);
    const float turning = getViewSize().width * kTurningShare;
    if (delta < -turning) {
        ++page;
    } else if (delta > turning) {
        --page;
    }
    // The inner max keeps the upper bound at 0 when there are no pages, as clamp needs bounds in
    // order.
    scrollToPage(std::clamp(page, 0, std::max(0, pageCount_ - 1)));
}

namespace {

constexpr std::string_view kFullDot = "pagecontrol_full_dot.png";
constexpr std::string_view kEmptyDot = "pagecontrol_empty_dot.png";
constexpr float kDotSide = 8;
constexpr float kDotGap = 10;
constexpr Color kEmptyDotColor{200, 200, 200};
constexpr Opacity kEmptyDotOpacity = 150;
constexpr int kEmptyDotZ = 1;
constexpr int kCurrentDotZ = 2;

Point dotCentre(int index) {
    // Dots are 8 wide and 18 apart, so the first three centres are at x 4, 22 and 40.
    return {kDotSide * 0.5f + index * (kDotSide + kDotGap), kDotSide * 0.5f};
}

}  // namespace

Ref<PageControl> PageControl::create() {
    Ref<PageControl> control = make<PageControl>();
    return control->init() ? control : nullptr;
}

bool PageControl::init() {
    // The dot is only made here; updateCurrentPageDisplay adds it to the control.
    currentDot_ = makeDot(kFullDot);
    return true;
}

Ref<Sprite> PageControl::makeDot(std::string_view frame) const {
    Ref<Sprite> dot = Sprite::create(frame);
    const float width = dot->getContentSize().width;
    // A picture without width keeps its scale, as it cannot be divided by.
    if (width > 0) dot->setScale(kDotSide / width);
    dot->setContentSize({kDotSide, kDotSide});
    return dot;
}

void PageControl::setNumberOfPages(int count) {
    if (count < 0 || count == numberOfPages_) return;
    numberOfPages_ = count;
    // This takes off the current dot along with the empty ones, so updateCurrentPageDisplay must
    // run after the rebuild to put it back.
    removeAllChildren();
    setContentSize(sizeForNumberOfPages(count));
    for (int index = 0; index < count; ++index) {
        const Ref<Sprite> dot = makeDot(kEmptyDot);
        dot->setColor(kEmptyDotColor);
        dot->setOpacity(kEmptyDotOpacity);
        addChild(dot, dotCentre(index), kEmptyDotZ);
    }
    updateCurrentPageDisplay();
    updateVisibility();
}

void PageControl::setCurrentPage(int page) {
    // Pages out of range are ignored rather than clamped, so the page count has to be set before
    // the page.
    if (page < 0 || page >= numberOfPages_ || page == currentPage_) return;
    currentPage_ = page;
    updateCurrentPageDisplay();
}

void PageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    updateVisibility();
}

void PageControl::updateCurrentPageDisplay() {
    currentDot_->setPosition(dotCentre(currentPage_));
    // The dot is added only when it has no parent, on first use or after a rebuild; its higher z
    // keeps it over the empty dot at the same place.
    if (!currentDot_->getParent()) addChild(currentDot_, kCurrentDotZ);
}

void PageControl::updateVisibility() {
    setVisible(!(hidesForSinglePage_ && numberOfPages_ == 1));
}

Size PageControl::sizeForNumberOfPages(int count) const {
    // Each dot counts with its gap, the last one too: three dots make a width of 54.
    return {count * (kDotSide + kDotGap), kDotSide};
}

}  // namespace morvo
