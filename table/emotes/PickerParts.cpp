/*
 * Builds the controls that the picker's tabs have in common, so that their grids, pages and shop
 * links look and respond alike. The functions keep no state: each makes its nodes from the
 * arguments and either returns them for the caller to add or, for the shop line, adds them to the
 * given parent. Taps come back through the handlers passed in.
 */
#include "table/emotes/PickerParts.h"

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/PagedScrollView.h"
#include "core/widgets/TmControlButton.h"

namespace morvo::picker {
namespace {

constexpr float kViewNarrower = 4;
constexpr float kDotsY = 22;
constexpr float kLineGap = 10;
constexpr Size kShopButton{55, 20};
constexpr float kTabTextSize = 10;
constexpr float kFirstX = 32.5f, kColumnStep = 65.6f, kRowStep = 86.4f;
constexpr int kColumns = 5;

Ref<Node> tabFace(std::string_view frame, std::string_view title, Size size) {
    Ref<NineSlice> face = NineSlice::create(frame, size);
    face->setCascadeOpacity(true);
    face->addChild(Label::create(localized(title, Table::Game), {.size = kTabTextSize, .color = kBlack}),
                   Point{size.width, size.height} / 2);
    return face;
}

}  // namespace

// Slots count from 0. With a top row at 140, slot 7 falls in column 2 of row 1: x is 32.5 + 2 *
// 65.6 = 163.7 and y is 140 - 86.4 = 53.6.
Point gridSlot(int slot, float topRowY) {
    const int column = slot % kColumns;
    const int row = slot / kColumns;
    return {kFirstX + static_cast<float>(column) * kColumnStep, topRowY - static_cast<float>(row) * kRowStep};
}

Ref<MenuButton> tabButton(std::string_view title, Size size, MenuHandler tapped) {
    return MenuButton::create({tabFace("shop_btn_off.png", title, size), tabFace("shop_btn_on.png", title, size),
                               tabFace("shop_btn_on.png", title, size)},
                              std::move(tapped));
}

Ref<PagedScrollView> pagedView(PagedScrollViewDelegate* delegate, int pages, Rect panel) {
    const Size page{panel.size.width - kViewNarrower, panel.size.height};
    Ref<PagedScrollView> view = PagedScrollView::createWithContainer(delegate, pages, page);
    if (!view) return nullptr;
    view->setViewSize(page);
    // Half of the lost width goes to each side: a 340 point panel gets a 336 point view that
    // starts 2 points in.
    view->setPosition(panel.origin + Point{kViewNarrower / 2, 0});
    view->setTouchPriority(kTouchPriority);
    return view;
}

Ref<PageControl> pageDots(int pages) {
    Ref<PageControl> dots = PageControl::create();
    dots->setNumberOfPages(pages);
    dots->setPosition({visibleSize().width / 2, CodeUtility::nScreen_Bonus_Height / 2 + kDotsY});
    return dots;
}

Ref<TmControlButton> slotButton(const Ref<NineSlice>& picture, std::function<void(TmControlButton&)> tapped) {
    // The pressed face is a second node built from the picture's frame name and size, so that the
    // tint does not colour the normal face too. The picture must therefore come from a named
    // frame.
    Ref<NineSlice> pressed = NineSlice::create(picture->getName(), picture->getContentSize());
    pressed->setColor(Buttons::kPressedTint);
    Ref<TmControlButton> button = TmControlButton::create(picture);
    button->setBackground(ControlState::Highlighted, pressed);
    button->setDirection(ButtonScroll::Horizontal);
    button->setZoomOnTouchDown(false);
    // The touch is not swallowed, so a drag that starts on a button can still reach the pages.
    button->setSwallowTouch(false);
    button->setTouchPriority(kTouchPriority);
    button->setAnchorPoint(anchor::Center);
    // The cast holds because this handler is set only on the button created above, which is a
    // TmControlButton.
    button->setHandler(
        [tapped = std::move(tapped)](ControlButton& self) { tapped(static_cast<TmControlButton&>(self)); });
    return button;
}

Ref<TmControlButton> slotButton(std::string_view frame, std::function<void(TmControlButton&)> tapped) {
    return slotButton(NineSlice::create(frame), std::move(tapped));
}

void addShopLine(Node& parent, Point at, std::string_view text, float textSize, float titleSize,
                 std::function<void()> tapped) {
    Ref<Label> line = Label::create(text, {.size = textSize, .color = kBlack});
    const Label* placed = parent.addChild(line, at, {0, 0.5f});
    Ref<TmControlButton> shop =
        TmControlButton::create(Label::create(localized("前往商城", Table::Game), {.size = titleSize, .color = kWhite}),
                                NineSlice::create("btn_style_01_on.png", kShopButton));
    shop->setPreferredSize(kShopButton);
    shop->setDirection(ButtonScroll::Horizontal);
    shop->setTouchPriority(kTouchPriority);
    shop->setAnchorPoint({0, 0.5f});
    shop->setHandler([tapped = std::move(tapped)](ControlButton&) { tapped(); });
    parent.addChild(shop, at + Point{placed->getContentSize().width + kLineGap, 0});
}

}  // namespace morvo::picker
