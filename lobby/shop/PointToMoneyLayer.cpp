/*
 * Offers fixed amounts of points, sends the chosen one to the server and shows the coins it
 * brings. The option buttons are rebuilt from the player's own points, and the send button follows
 * chosen_. An exchange runs from menuButtonClick through the server's answer in
 * takePointExchangeAnswer to SessionStatusDone, where notifyRefreshStatus clears the choice and
 * takes the loading overlay down.
 */
#include "lobby/shop/PointToMoneyLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/BvNumberLabel.h"

namespace morvo {
namespace {

// Heights from the top margin of the 432 x 288 frame, widths from its left margin, as the page's bar above it.
constexpr float kFrameNarrower = 26, kFrameHeight = 208, kFrameY = 122;
constexpr float kCaptionX = 37, kChooseY = 201, kGivesY = 114;
constexpr float kCoinsUnitX = 395;
constexpr float kCaptionSize = 16;
constexpr float kAmountGap = 5, kAmountSize = 26;
constexpr Color kAmountYellow{255, 240, 0};
// Option i sits at 73 + 72 * i from the left margin: 73, 145, 217, 289 and 361 for the five
// amounts.
constexpr float kFirstOptionX = 73, kOptionStep = 72, kOptionY = 158;
constexpr float kSendY = 41;
constexpr Size kSendButton{100, 30};
constexpr float kSendTextSize = 14;

std::string_view bold() {
    return CodeUtility::getDefaultFontname(true);
}

Ref<Label> caption(std::string_view text, Point anchorPoint, Layer& layer, Point at) {
    Ref<Label> label = Label::create(text, {.size = kCaptionSize, .font = bold()});
    return Ref<Label>(layer.addChild(label, at, anchorPoint));
}

// The same picture in the pressed tint. It serves as the pressed face and also as the disabled
// one, which marks the chosen option.
Ref<Sprite> tintedCopy(std::string_view frame) {
    Ref<Sprite> sprite = Sprite::create(frame);
    sprite->setColor(Buttons::kPressedTint);
    return sprite;
}

}  // namespace

bool takePointExchangeAnswer(const Text* refusal) {
    if (refusal) {
        // No session status is requested after a refusal, so the overlay has to go here.
        CodeUtility::removeLoadingView();
        platform().showMessageBox(refusal->value, "", localized("確認", Table::Common));
        return false;
    }
    // The overlay stays up past this function, until the status has arrived. The temporary
    // std::string supplies terminated text and lives until the call ends.
    CodeUtility::addLoadingViewByString(std::string(localized("更新德撲幣與Tm點中 請稍候..", Table::Common)).c_str(),
                                        true);
    DataProcess::sendString("session_status [1]");
    return true;
}

bool PointToMoneyLayer::init() {
    if (!GameGlobal::dataModal) return false;
    const Size visible = visibleSize();
    setContentSize(visible);
    setCascadeOpacity(true);
    const float marginX = CodeUtility::nScreen_Bonus_Width / 2, top = CodeUtility::nScreen_Bonus_Height;
    addChild(NineSlice::create("bg_white_20%.png", {visible.width - kFrameNarrower, kFrameHeight}),
             Point{visible.width / 2, top + kFrameY});
    caption(localized("請選擇兌換Tm點", Table::Purchase), anchor::Left, *this, {marginX + kCaptionX, top + kChooseY});
    caption(localized("可兌換成", Table::Lobby), anchor::Left, *this, {marginX + kCaptionX, top + kGivesY});
    const Ref<Label> unit =
        caption(localized("德撲幣", Table::Common), anchor::Right, *this, {marginX + kCoinsUnitX, top + kGivesY});
    coinsLabel_ = BvNumberLabel::create({}, bold(), kAmountSize);
    coinsLabel_->useCurrencyString = true;
    coinsLabel_->setColor(kAmountYellow);
    coinsLabel_->setToNumber(0, false);
    // The unit is anchored at its right edge, so its width is taken off to find its left edge. The
    // number ends 5 before that and grows leftwards, whatever the width of the translated unit.
    const float unitLeft = unit->getPosition().x - unit->getContentSize().width;
    addChild(coinsLabel_, Point{unitLeft - kAmountGap, top + kGivesY}, anchor::Right);

    // Two menus, so that a first choice can rebuild the send button without touching the options.
    // Both must exist before refreshSegmentMenu, which fills the one and, through refreshSendMenu,
    // the other.
    sendMenu_ = addChild(Menu::create(), Point{});
    optionMenu_ = addChild(Menu::create(), Point{});
    refreshSegmentMenu();
    observe(SessionStatusDone, [this] { notifyRefreshStatus(); });
    return true;
}

// Rebuilds the options from the current points. It doesn't change chosen_, so a caller that wants
// a fresh start resets that first, as notifyRefreshStatus does.
void PointToMoneyLayer::refreshSegmentMenu() {
    optionMenu_->removeAllChildren();
    const int points = ownProfile().getPoint();
    const float marginX = CodeUtility::nScreen_Bonus_Width / 2, top = CodeUtility::nScreen_Bonus_Height;
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        Ref<MenuButton> option;
        // An amount beyond the player's points gets its own picture and no click handler. With 60
        // points, 9 and 50 can be chosen, while 100, 300 and 500 can't.
        if (points < kPoints[i]) {
            const std::string frame = fmt::format("point_button_{}_01.png", number);
            option = MenuButton::create({.normal = Sprite::create(frame), .pressed = Sprite::create(frame)});
            option->setEnabled(false);
        } else {
            const std::string frame = fmt::format("point_button_{}_02.png", number);
            option = MenuButton::create(
                {.normal = Sprite::create(frame), .pressed = tintedCopy(frame), .disabled = tintedCopy(frame)},
                [this, i](MenuItem&) { segmentMenuButtonClick(static_cast<int>(i)); });
        }
        options_[i] = optionMenu_->addChild(
            option, Point{kFirstOptionX + marginX + kOptionStep * static_cast<float>(i), top + kOptionY});
    }
    refreshSendMenu();
}

void PointToMoneyLayer::segmentMenuButtonClick(int option) {
    if (option < 0 || option >= static_cast<int>(kPoints.size())) return;
    // The chosen option shows its tinted face.
    options_[static_cast<std::size_t>(option)]->setEnabled(false);
    // The old choice is needed after the new one is stored: its button is enabled again, and
    // kNoChoice tells that this is the first choice.
    const int previous = std::exchange(chosen_, option);
    if (previous != kNoChoice) options_[static_cast<std::size_t>(previous)]->setEnabled(true);
    // The send button depends only on whether something is chosen, so going from one amount to
    // another needs no rebuild.
    if (previous == kNoChoice) refreshSendMenu();
    // Option 1 is 50 points, which shows 50 * 10,000 = 500,000 coins.
    coinsLabel_->setToNumber(kPoints[static_cast<std::size_t>(option)] * kCoinsPerPoint, true);
}

void PointToMoneyLayer::refreshSendMenu() {
    sendMenu_->removeAllChildren();
    const bool chosen = chosen_ != kNoChoice;
    const std::string_view frame = chosen ? "btn_style_01_on.png" : "btn_style_01_null.png";
    const TextStyle style{.size = kSendTextSize, .font = bold(), .color = chosen ? kWhite : kBlack};
    Ref<MenuButton> button =
        Buttons::labelled(frame, kSendButton, localized(chosen ? "兌換" : "請選擇", Table::Purchase), style,
                          [this](MenuItem&) { menuButtonClick(); });
    button->setEnabled(chosen);
    sendButton_ =
        sendMenu_->addChild(button, Point{visibleSize().width / 2, CodeUtility::nScreen_Bonus_Height + kSendY});
}

void PointToMoneyLayer::menuButtonClick() const {
    if (chosen_ == kNoChoice) return;
    CodeUtility::addLoadingViewByString(std::string(localized("Tm點兌換德撲幣中 請稍候", Table::Purchase)).c_str(),
                                        true);
    // The server gets the amount of points, not the index: option 2 sends "gpoint2gmoney [100]".
    DataProcess::sendString(fmt::format("gpoint2gmoney [{}]", kPoints[static_cast<std::size_t>(chosen_)]));
}

void PointToMoneyLayer::notifyRefreshStatus() {
    // Cleared before the rebuild, because refreshSendMenu reads it there and must draw the
    // disabled button.
    chosen_ = kNoChoice;
    refreshSegmentMenu();
    coinsLabel_->setToNumber(0, true);
    CodeUtility::removeLoadingView();
}

}  // namespace morvo
