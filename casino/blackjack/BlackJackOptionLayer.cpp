/*
 * Builds the drop-down menu, animates it and routes its touches. The layer claims touches itself
 * and hands them to the inner menu, so that one place decides between using an entry, swallowing a
 * touch on the panel and closing on a touch outside. Entries that leave the table go through
 * leaveOrAsk, which either posts the notification to leave or opens a dialog, and closes the menu
 * in both cases. open_, the touch switch and the menu's enabled state change together in open and
 * closeMainOption.
 */
#include "casino/blackjack/BlackJackOptionLayer.h"

#include "casino/blackjack/BlackJackLayer.h"
#include "casino/blackjack/BlackJackNotifications.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

// From the top of the visible area, h.
constexpr Size kPanel{97, 93};
// With kPanel this covers x from 8 to 105 and y from h - 4 down to h - 97.
constexpr Point kPanelAt{8, -4};
constexpr Point kGlowAt{1.75f, 3.5f};
constexpr float kGlowScaleX = 2.93f, kGlowScaleY = 3.04f;
constexpr Opacity kGlowOpacity = 200;
constexpr std::array<Point, 2> kSeparators{{{56.5f, -36}, {56.5f, -65.5f}}};
constexpr float kSeparatorStretch = 2.7f;
constexpr Size kEntry{83, 25};
// With kEntry the entries cover x from 14 to 97 and y from h - 7.5 down to h - 92.5. They have to
// stay inside the panel, because a touch outside it closes the menu before an entry can see it.
constexpr float kEntryX = 55.5f, kCloseY = -20, kTableY = -50, kBackY = -80;
constexpr float kEntryTextSize = 14;
constexpr Opacity kPressedText = 180;
constexpr Color kDisabledText{150, 150, 150};
constexpr int kPanelZ = 0, kGlowZ = 1, kSeparatorZ = 2, kMenuZ = 3;

constexpr float kOpenDelay = 0.15f, kOpenTime = 0.25f, kCloseTime = 0.25f;

/// One face of an entry: an empty box carrying its text.
Ref<Node> entryFace(std::string_view text, Opacity textOpacity, Color textColour) {
    Ref<Node> face = Node::create();
    face->setContentSize(kEntry);
    face->setCascadeOpacity(true);
    Label* label = face->addChild(
        Label::create(text,
                      {.size = kEntryTextSize, .font = CodeUtility::getDefaultFontname(true), .color = textColour}),
        Point{kEntry.width / 2, kEntry.height / 2});
    label->setOpacity(textOpacity);
    return face;
}

// The three faces are the normal, the pressed and the disabled look. Each is a node of its own,
// since a node can have only one parent.
Ref<MenuButton> createMainItemSprite(std::string_view text, MenuHandler handler) {
    return MenuButton::create({entryFace(text, kOpaque, kWhite), entryFace(text, kPressedText, kWhite),
                               entryFace(text, kOpaque, kDisabledText)},
                              std::move(handler));
}

}  // namespace

bool BlackJackOptionLayer::init() {
    const float h = visibleSize().height;
    setCascadeOpacity(true);
    open_ = false;
    panel_ = NineSlice::create("bg_slim.png", kPanel);
    addChild(panel_, Point{kPanelAt.x, h + kPanelAt.y}, anchor::TopLeft, kPanelZ);
    Sprite* glow = addChild(Sprite::create("bg_light.png"), Point{kGlowAt.x, h + kGlowAt.y}, anchor::TopLeft, kGlowZ);
    glow->setScale(kGlowScaleX, kGlowScaleY);
    glow->setOpacity(kGlowOpacity);
    for (const Point at : kSeparators) {
        Sprite* line = addChild(Sprite::create("btn_function_line.png"), Point{at.x, h + at.y}, kSeparatorZ);
        // The quarter turn lays the picture's vertical axis across the panel, so the Y scale below
        // sets the length of the line, not its thickness.
        line->setRotation(90);
        line->setScaleY(kSeparatorStretch);
    }
    menu_ = Menu::create(kTouchPriority);
    addChild(menu_, Point{0, 0}, kMenuZ);
    // The menu takes its touches through this layer, which decides first whether the menu is open.
    menu_->setTouchEnabled(false);
    menu_->addChild(createMainItemSprite(localized("關閉選單", Table::Game), [this] { closeMainOption(); }),
                    Point{kEntryX, h + kCloseY});
    // Both table entries share one place. The ShowBJWith notifications show one and hide the
    // other, so they have to be switched as a pair.
    smallTableEntry_ =
        menu_->addChild(createMainItemSprite(localized("小注桌", Table::Blackjack), [this] { menuReplaceToSmall(); }),
                        Point{kEntryX, h + kTableY});
    bigTableEntry_ =
        menu_->addChild(createMainItemSprite(localized("大注桌", Table::Blackjack), [this] { menuReplaceToBig(); }),
                        Point{kEntryX, h + kTableY});
    menu_->addChild(createMainItemSprite(localized("返回大廳", Table::Game), [this] { menuBackDown(); }),
                    Point{kEntryX, h + kBackY});
    setVisible(false);
    enableTouches(kTouchPriority);
    observe(BJBackDown, [this] { menuBackDown(); });
    observe(BJCloseOption, [this] { notifyCloseOption(); });
    observe(ShowBJWithBigBtn, [this] { notifyShowWithBigBtn(); });
    observe(ShowBJWithSmallBtn, [this] { notifyShowWithSmallBtn(); });
    return true;
}

void BlackJackOptionLayer::open() {
    setTouchEnabled(true);
    open_ = true;
    menu_->setEnabled(true);
    // A closing animation that is still running would otherwise reach its act::hide and take the
    // reopened menu away.
    stopAllActions();
    setScale(0);
    setVisible(false);
    // The menu stays hidden for 0.15 s and then grows for 0.25 s, so it has its full size after
    // 0.4 s. During the delay onTouchBegan declines touches, although open_ is already true.
    runAction(act::sequence({act::delay(kOpenDelay), act::show(), act::easeBackOut(act::scaleTo(kOpenTime, 1))}));
}

void BlackJackOptionLayer::closeMainOption() {
    open_ = false;
    setTouchEnabled(false);
    menu_->setEnabled(false);
    stopAllActions();
    // Closing may interrupt the delay in open, before its act::show has run; the layer is made
    // visible here so that the shrinking starts from a known state.
    setVisible(true);
    runAction(act::sequence({act::easeBackIn(act::scaleTo(kCloseTime, 0)), act::hide()}));
    post(ShowBlackJackOptionBtn);
}

void BlackJackOptionLayer::leaveOrAsk(Notification<> leave, int dialogType) {
    const auto* page = dynamic_cast<const BlackJackLayer*>(getParent());
    // With a parent other than a BlackJackLayer there is no hand to ask about, and the menu leaves
    // at once.
    if (!page || page->getIsCanExit()) {
        post(leave);
    } else {
        post(ShowLobbyDialog, LobbyDialogParam::create(static_cast<LobbyDialogType>(dialogType), ""));
    }
    closeMainOption();
}

void BlackJackOptionLayer::menuBackDown() {
    leaveOrAsk(BlackJackPopLayer, static_cast<int>(LobbyDialogType::LeaveBlackJack));
}

void BlackJackOptionLayer::menuReplaceToSmall() {
    leaveOrAsk(BJChangeToSmallTable, static_cast<int>(LobbyDialogType::BlackJackSmallTable));
}

void BlackJackOptionLayer::menuReplaceToBig() {
    leaveOrAsk(BJChangeToBigTable, static_cast<int>(LobbyDialogType::BlackJackBigTable));
}

void BlackJackOptionLayer::notifyCloseOption() {
    // Without this test, a request to close a menu that is already shut would play the closing
    // animation again and post ShowBlackJackOptionBtn a second time.
    if (open_) closeMainOption();
}

void BlackJackOptionLayer::notifyShowWithBigBtn() {
    bigTableEntry_->setVisible(true);
    smallTableEntry_->setVisible(false);
}

void BlackJackOptionLayer::notifyShowWithSmallBtn() {
    bigTableEntry_->setVisible(false);
    smallTableEntry_->setVisible(true);
}

bool BlackJackOptionLayer::onPanel(const Touch& touch) const {
    return panel_->containsWorldPoint(touch.location);
}

bool BlackJackOptionLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // A second finger is claimed but leads to nothing: the other touch methods ignore any id
    // except the tracked one. It does not close the menu either, even outside the panel.
    if (trackedTouch_) return true;
    if (!onPanel(touch)) {
        // The touch closes the menu and goes on to the page.
        closeMainOption();
        return false;
    }
    trackedTouch_ = touch.id;
    inside_ = true;
    touchHandler_ = nullptr;
    // touchHandler_ stays null when the menu declines the touch. The touch is still claimed, so a
    // tap on the panel between entries does not reach the page below.
    if (menu_->isEnabled() && menu_->onTouchBegan(touch)) touchHandler_ = menu_.get();
    return true;
}

void BlackJackOptionLayer::onTouchMoved(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    // The reference is weak, so it has to be tested at each use.
    if (Layer* handler = touchHandler_.get()) handler->onTouchMoved(touch);
}

void BlackJackOptionLayer::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    // Tracking ends before the menu hears of the touch, because an entry's handler can close this
    // layer from inside that call. The next touch then starts afresh.
    trackedTouch_.reset();
    inside_ = false;
    if (Layer* handler = touchHandler_.get()) handler->onTouchEnded(touch);
    touchHandler_ = nullptr;
}

// Clears the same state as a normal end, but passes on a cancel, so the menu can tell it from a
// completed tap.
void BlackJackOptionLayer::onTouchCancelled(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    inside_ = false;
    if (Layer* handler = touchHandler_.get()) handler->onTouchCancelled(touch);
    touchHandler_ = nullptr;
}

}  // namespace morvo
