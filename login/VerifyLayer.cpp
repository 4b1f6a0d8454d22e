/*
 * Builds the two pages of phone verification and carries their exchanges with the host and the
 * server. On the first page the picked country arrives through CountryChange and is kept as a
 * number; sending checks it together with the phone number, and the Verify1Done answer either
 * shows a refusal or opens the code page. On the second page a typed code and one brought by
 * SMSDone take the same send path, and Verify2Done ends in a refusal or in leaving both pages.
 * Each send puts up a loading view that its answer handler takes down, and a null text in an
 * answer means success.
 */
#include "login/VerifyLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/Entries.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/AutoSizeLabel.h"
#include "login/forms/FormChecks.h"

namespace morvo {
namespace {

// Heights are measured down from the top of the visible area; x from the base frame's left.
constexpr float kNameLeft = 10;
constexpr float kBoxLeft = 118;
constexpr float kFieldNameSize = 14;
constexpr Size kBoxSize{200, 24};
constexpr float kBoxTextSize = 14;
constexpr float kCountryNameBelowTop = 50;
constexpr float kCountryBottomBelowTop = 62;
constexpr float kPhoneNameBelowTop = 88;
constexpr float kPhoneBottomBelowTop = 100;
constexpr float kSendBelowTop = 130;
constexpr Size kSendSize{340, 28};
constexpr float kSendTextSize = 16;
constexpr Size kGoVerifySize{160, 28};
constexpr float kGoVerifyTextSize = 14;
constexpr float kGoVerifyFromRight = 80;
// The button lies on the title band, which initFrame adds at z 10, so it needs a higher z to stay
// in front.
constexpr int kGoVerifyZ = 11;
constexpr Color kPressedTitle{166, 166, 166};
constexpr Color kPlaceholderColor{150, 150, 150};

constexpr float kCodeNoteBelowTop = 50;
constexpr float kCodeNoteSize = 17;
constexpr float kCodeNameSize = 16;
constexpr float kCodeNameGap = 5;
constexpr Size kCodeBoxSize{160, 24};

// The engine's y grows upward: in a visible height of 320, a distance of 130 becomes y = 190.
float belowTop(float distance) {
    return visibleSize().height - distance;
}

std::string_view text(std::string_view key) {
    return localized(key, Table::Register);
}

Ref<EditBox> formBox(Size size) {
    Ref<EditBox> box = EditBox::create(size, formFace("select_01.png", size), formFace("select_01.png", size, true));
    box->setFontColor(kBlack);
    box->setFont(kRegularFont, kBoxTextSize);
    box->setPlaceholderFontColor(kPlaceholderColor);
    box->setZoomOnTouchDown(false);
    return box;
}

Ref<ControlButton> sendButton(std::string_view title, Size size, float textSize, ButtonHandler handler) {
    // No background is given here because dressSendButton sets the faces of both states.
    Ref<ControlButton> button = ControlButton::create(nullptr, Label::create(title, {.size = textSize}));
    dressSendButton(*button, size);
    button->setHandler(std::move(handler));
    return button;
}

void sendingOverlay() {
    // The words are copied into a std::string because the call takes a zero-terminated pointer;
    // the temporary lives until the call has returned.
    CodeUtility::addLoadingViewByString(std::string(localized("傳送中 請稍候...", Table::Common)).c_str(), true);
}

}  // namespace

bool VerifyLayer::init() {
    initFrame("手機認證");
    // Half of the margins' width is where the base frame begins. With margins 40 wide the names
    // start at 30 and, being 100 wide, end at 130, which leaves 8 before the boxes at 138.
    const float nameLeft = screenMargins().width / 2 + kNameLeft;
    const float boxLeft = screenMargins().width / 2 + kBoxLeft;

    addChild(formFieldName("所在區域", kFieldNameSize), Point{nameLeft, belowTop(kCountryNameBelowTop)});
    const Ref<AutoSizeLabel> countryTitle =
        AutoSizeLabel::create("", kRegularFont, kBoxTextSize, kBoxSize, HAlign::Center, VAlign::Center);
    countryTitle->setColor(kBlack);
    // This button has the face and size of the phone box, so both rows look alike. Its title stays
    // empty until notifyCountryChange fills it.
    countryButton_ = ControlButton::create(formFace("select_01.png", kBoxSize), countryTitle);
    countryButton_->setBackground(ControlState::Highlighted, formFace("select_01.png", kBoxSize, true));
    countryButton_->setPreferredSize(kBoxSize);
    countryButton_->setZoomOnTouchDown(false);
    countryButton_->setTitleColor(ControlState::Normal, kBlack);
    countryButton_->setTitleColor(ControlState::Highlighted, kPressedTitle);
    countryButton_->setHandler([this](ControlButton&) { controlCountryClick(); });
    addChild(countryButton_, Point{boxLeft, belowTop(kCountryBottomBelowTop)}, anchor::BottomLeft);

    addChild(formFieldName("電話號碼", kFieldNameSize), Point{nameLeft, belowTop(kPhoneNameBelowTop)});
    phoneBox_ = formBox(kBoxSize);
    phoneBox_->setInputMode(InputMode::Phone);
    addChild(phoneBox_, Point{boxLeft, belowTop(kPhoneBottomBelowTop)}, anchor::BottomLeft);

    sendButton_ = sendButton(localized("送出", Table::Common), kSendSize, kSendTextSize,
                             [this](ControlButton&) { controlSendClick(); });
    addChild(sendButton_, Point{visibleSize().width / 2, belowTop(kSendBelowTop)});

    goVerifyButton_ = sendButton(text("輸入認證碼"), kGoVerifySize, kGoVerifyTextSize,
                                 [this](ControlButton&) { controlGoVerifyClick(); });
    addChild(goVerifyButton_, Point{visibleSize().width - kGoVerifyFromRight, belowTop(kBannerHeight / 2)}, kGoVerifyZ);

    // Zero stands for no country chosen, and phoneFault refuses it before it looks at the number.
    countryCode_ = 0;
    observe(CountryChange, [this](Text* country) { notifyCountryChange(country); });
    observe(Verify1Done, [this](Text* refusal) { notifyVerify1Done(refusal); });
    observe(PickerClose, [this](Text*) { notifyPickerClose(); });
    return true;
}

// Observing stops first, so that no notice raised while the picker is removed can reach a page
// that is being destroyed.
VerifyLayer::~VerifyLayer() {
    stopObservingAll();
    NativeInterface::removeCountryPicker();
}

void VerifyLayer::controlCountryClick() {
    NativeInterface::showCountryPicker();
}

// A null text, or one without a country code, leaves the earlier choice and title as they were.
// The title goes to both states, because otherwise a press would show the old one.
void VerifyLayer::notifyCountryChange(const Text* country) {
    if (!country) return;
    const std::optional<int> code = forms::countryCodeOf(country->value);
    if (!code) return;
    countryCode_ = *code;
    countryButton_->setTitle(ControlState::Normal, country->value);
    countryButton_->setTitle(ControlState::Highlighted, country->value);
}

void VerifyLayer::controlSendClick() {
    const std::string& phone = phoneBox_->getText();
    if (const std::optional<std::string_view> fault = forms::phoneFault(countryCode_, phone)) {
        return showFormMessage(*fault);
    }
    // The overlay goes up before the command leaves, so that even an immediate answer finds a view
    // to remove.
    sendingOverlay();
    DataProcess::sendString(forms::verifyCommand(forms::phoneNumberFor(countryCode_, phone), countryCode_));
}

// The loading view goes on both outcomes, before the branch. Success continues through the same
// method as the button for a code that has already come.
void VerifyLayer::notifyVerify1Done(const Text* refusal) {
    CodeUtility::removeLoadingView();
    if (refusal) return showPlainMessage(refusal->value);
    controlGoVerifyClick();
}

void VerifyLayer::controlGoVerifyClick() {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::VerifyCode, false, true);
}

void VerifyLayer::notifyPickerClose() {
    CodeUtility::removePauseActionByNode(this);
}

// This closes the picker when the page goes out of view, which need not be the page's end; the
// removal is left to the destructor.
void VerifyLayer::viewWillDisappear() {
    NativeInterface::closeCountryPicker();
}

bool VerifyCodeLayer::init() {
    initFrame("輸入認證碼");
    const float middle = visibleSize().width / 2;
    addChild(Label::create(text("若一分鐘內未收到認證碼，請回上頁重新輸入"), {.size = kCodeNoteSize, .color = kBlack}),
             Point{middle, belowTop(kCodeNoteBelowTop)});

    codeBox_ = formBox(kCodeBoxSize);
    codeBox_->setPlaceholder(text("5位大寫字母"));
    addChild(codeBox_, Point{middle, belowTop(kPhoneBottomBelowTop)}, anchor::Bottom);
    // The name ends 5 left of the box: with the middle at 240 and a box 160 wide, its right edge
    // stands at 240 - 80 - 5 = 155.
    addChild(Label::create(text("認證碼"), {.size = kCodeNameSize, .color = kBlack}),
             Point{middle - kCodeBoxSize.width / 2 - kCodeNameGap, belowTop(kPhoneNameBelowTop)}, anchor::Right);

    sendButton_ = sendButton(localized("送出", Table::Common), kSendSize, kSendTextSize,
                             [this](ControlButton&) { controlSendClick(); });
    addChild(sendButton_, Point{middle, belowTop(kSendBelowTop)});

    observe(SMSDone, [this](Text* code) { notifySMSDone(code); });
    observe(Verify2Done, [this](Text* refusal) { notifyVerify2Done(refusal); });
    return true;
}

// The check ignores case, so the code is put into capitals again for sending: "abcde" passes and
// goes out as "ABCDE".
void VerifyCodeLayer::controlSendClick() {
    const std::string& typed = codeBox_->getText();
    if (const std::optional<std::string_view> fault = forms::codeFault(typed)) return showFormMessage(*fault);
    sendingOverlay();
    DataProcess::sendString(forms::verifyCodeCommand(forms::normalizedCode(typed)));
}

void VerifyCodeLayer::notifySMSDone(const Text* code) {
    if (!code) return;
    // The code has to be in the box first, since controlSendClick reads it from there. It then
    // meets the same checks as a typed one.
    codeBox_->setText(code->value);
    controlSendClick();
}

void VerifyCodeLayer::notifyVerify2Done(const Text* refusal) {
    CodeUtility::removeLoadingView();
    if (refusal) return showPlainMessage(refusal->value);
    showFormMessage("認證成功");
    // The pop counts pages and does not name them, so it relies on this page standing directly on
    // the phone page.
    popTwoPages();
}

}  // namespace morvo
