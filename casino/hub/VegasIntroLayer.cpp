#include "casino/hub/VegasIntroLayer.h"

#include <array>

namespace morvo {
namespace {

// In the panel, whose lower left is 13 and 10 points in from the base frame's.
constexpr Size kPanelSize{406, 268};
constexpr Point kClosePlace{391, 253};
/// The pages stand in the middle of the panel, a little lower than higher.
constexpr Point kPagesPlace{21.56f, 14};
constexpr float kPictureScale = 0.84f;
/// A page shows a whole base-frame picture at the picture scale.
constexpr Size kPageSize{432 * kPictureScale, 288 * kPictureScale};
constexpr float kDotsCentreX = 203;
constexpr float kDotsY = 4;
enum Z : int { kPanelZ = -1, kPagesZ = 0, kCloseZ = 100 };

/// The bonus table's pages open on its pay table, then its three rules.
constexpr std::array<int, 4> kBonusPictures{3, 0, 1, 2};
constexpr int kOtherPageCount = 2;

}  // namespace

int VegasIntroLayer::pageCount(VegasIntroType type) {
    switch (type) {
    case VegasIntroType::Bonus: return static_cast<int>(kBonusPictures.size());
    case VegasIntroType::BlackJack: return 3;
    default: return kOtherPageCount;
    }
}

std::string VegasIntroLayer::pagePicture(VegasIntroType type, int page) {
    if (page < 0 || page >= pageCount(type)) return {};
    switch (type) {
    case VegasIntroType::Bonus:
        return fmt::format("lobby/bonus_teach_{}.jpg", kBonusPictures[static_cast<std::size_t>(page)]);
    case VegasIntroType::SlotA:
        return page == 0 ? "lobby/goldenslot_FaTsai_table.jpg" : "lobby/goldenslot_FaTsai_teach_0.jpg";
    case VegasIntroType::SlotB:
        return page == 0 ? "lobby/goldenslot_horse_table.jpg" : "lobby/goldenslot_horse_teach_0.jpg";
    case VegasIntroType::BlackJack: return fmt::format("lobby/blackJack_teach_{}.jpg", page);
    }
    return {};
}

bool VegasIntroLayer::init(VegasIntroType type) {
    type_ = type;
    if (!ModalDialog::init(kPanelSize, CloseOn::TapOutside)) return false;
    Node* panel = getPanel();
    panel->addChild(NineSlice::create("bg_slim.png", kPanelSize), Point{}, anchor::BottomLeft, kPanelZ);

    const int pages = pageCount(type);
    scrollView_ = PagedScrollView::createWithContainer(this, pages, kPageSize);
    if (!scrollView_) return false;
    scrollView_->setContentOffset({});
    scrollView_->setViewSize(kPageSize);
    panel->addChild(scrollView_, kPagesPlace, kPagesZ);
    forwardTouchesTo(*scrollView_);

    pageControl_ = PageControl::create();
    pageControl_->setNumberOfPages(pages);
    pageControl_->setCurrentPage(0);
    const float dotsWidth = pageControl_->sizeForNumberOfPages(pages).width;
    panel->addChild(pageControl_, Point{kDotsCentreX - dotsWidth / 2, kDotsY}, kPagesZ);

    getMenu()->setZOrder(kCloseZ);
    addButton(MenuButton::create(
                  {.normal = Sprite::create("btn_close_on.png"), .pressed = Sprite::create("btn_close_down.png")},
                  [this] { closeDialog(); }),
              kClosePlace);
    return true;
}

void VegasIntroLayer::onEnter() {
    // The game adds it to a screen of its own, which may stand anywhere: it covers the visible area all the same.
    if (const Node* parent = getParent()) setPosition(parent->convertToNodeSpace(visibleOrigin()));
    ModalDialog::onEnter();
}

void VegasIntroLayer::scrollViewInitPage(Node& page, int index) {
    const std::string picture = pagePicture(type_, index);
    if (picture.empty()) return;
    Ref<Sprite> sprite = Sprite::create(picture);
    sprite->setScale(kPictureScale);
    page.addChild(sprite, Point{}, anchor::BottomLeft);
}

void VegasIntroLayer::scrollViewScrollEnd(Node* /*page*/, int index) {
    pageControl_->setCurrentPage(index);
}

}  // namespace morvo
