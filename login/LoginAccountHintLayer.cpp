#include "login/LoginAccountHintLayer.h"

#include "core/data/session/ProfileData.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {
namespace {

constexpr Opacity kDimOpacity = 180;
constexpr float kBandHeight = 100;

constexpr float kTextSize = 14;
constexpr float kButtonTextSize = 13;
constexpr Color kAccountColour{255, 230, 0};
constexpr float kAccountRowY = 172;
constexpr float kQuestionY = 150;

constexpr Size kButtonSize{80, 28};
constexpr float kButtonsY = 117;
constexpr float kCancelX = 156;
constexpr float kConfirmX = 276;

/// Heights count from the visible area's foot, lifted by half the spare height like every centred layout.
float rowY(float design) {
    return screenMargins().height / 2 + design;
}

}  // namespace

bool LoginAccountHintLayer::init(std::string_view account, std::string_view detail) {
    account_ = account;
    setCascadeOpacity(true);
    const Size screen = visibleSize();
    addChild(ColorLayer::create(kBlack, kDimOpacity, screen), Point{});
    addChild(ColorLayer::create(kBlack, kDimOpacity, {screen.width, kBandHeight}),
             Point{0, (screen.height - kBandHeight) / 2});
    buildQuestion(detail);
    buildButtons();

    setOpacity(0);
    runAction(act::fadeIn(kFadeSeconds));
    backKey_.claim();
    enableTouches(ModalDialog::kTouchPriority, true);
    analytics::logEvent("oldid");
    return true;
}

void LoginAccountHintLayer::buildQuestion(std::string_view detail) {
    const TextStyle plain{.size = kTextSize};
    const Ref<Label> before = Label::create(localized("您曾使用", Table::Common), plain);
    const Ref<Label> named = Label::create(fmt::format(" {} ({}) ", account_, detail), plain);
    named->setColor(kAccountColour);
    const Ref<Label> after = Label::create(localized("玩Tollumar遊戲", Table::Common), plain);

    const float width = before->getContentSize().width + named->getContentSize().width + after->getContentSize().width;
    float x = visibleSize().width / 2 - width / 2;
    for (const Ref<Label>& part : {before, named, after}) {
        addChild(part, Point{x, rowY(kAccountRowY)}, anchor::Left);
        x += part->getContentSize().width;
    }
    addChild(Label::create(localized("是否要以此帳號進入?", Table::Common), plain),
             Point{visibleSize().width / 2, rowY(kQuestionY)});
}

void LoginAccountHintLayer::buildButtons() {
    const TextStyle style{.size = kButtonTextSize};
    const float margin = screenMargins().width / 2;
    menu_ = Menu::create();
    menu_->setPosition({});
    menu_->addChild(Buttons::labelled("BT_send_02.png", kButtonSize, localized("取消", Table::Common), style,
                                      [this](MenuItem&) { menuCancelClick(); }),
                    Point{kCancelX + margin, rowY(kButtonsY)});
    menu_->addChild(Buttons::labelled("BT_send_01.png", kButtonSize, localized("確認", Table::Common), style,
                                      [this](MenuItem&) { menuConfirmClick(); }),
                    Point{kConfirmX + margin, rowY(kButtonsY)});
    // The layer hands its touches to the menu itself.
    menu_->setTouchEnabled(false);
    addChild(menu_);
}

void LoginAccountHintLayer::close() {
    if (closing_) return;
    closing_ = true;
    menu_->setEnabled(false);
    backKey_.giveUp();
    runAction(act::sequence({act::fadeOut(kFadeSeconds), act::removeSelf()}));
}

void LoginAccountHintLayer::menuConfirmClick() {
    analytics::logEvent("oldidchoice", {{"choice", "YES"}});
    post(LoginAutoAccount, account_);
    close();
}

void LoginAccountHintLayer::menuCancelClick() {
    analytics::logEvent("oldidchoice", {{"choice", "NO"}});
    close();
}

bool LoginAccountHintLayer::onTouchBegan(const Touch& touch) {
    // Once the question fades away, touches reach the panels that it uncovers.
    if (!isVisibleInTree() || closing_) return false;
    // Every touch is taken; only the first finger reaches the buttons.
    if (trackedTouch_) return true;
    trackedTouch_ = touch.id;
    touchedMenu_ = menu_->onTouchBegan(touch) ? menu_.get() : nullptr;
    return true;
}

void LoginAccountHintLayer::onTouchMoved(const Touch& touch) {
    if (trackedTouch_ == touch.id && touchedMenu_) touchedMenu_->onTouchMoved(touch);
}

void LoginAccountHintLayer::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    Menu* menu = touchedMenu_;
    endTouch();
    if (menu) menu->onTouchEnded(touch);
}

void LoginAccountHintLayer::onTouchCancelled(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    Menu* menu = touchedMenu_;
    endTouch();
    if (menu) menu->onTouchCancelled(touch);
}

void LoginAccountHintLayer::endTouch() {
    trackedTouch_.reset();
    touchedMenu_ = nullptr;
}

}  // namespace morvo
