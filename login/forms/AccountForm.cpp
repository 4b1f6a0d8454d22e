/*
 * Builds a scrolling form of account data from rows at fixed heights and keeps the chosen sex, the
 * birthday and the scrolling state. initForm comes first, since it records the sex that the
 * buttons will show and the view that the scrolling code works on; the rows follow. Rows put their
 * controls into one list, and the view's scroll callbacks switch that list off and on again. The
 * date picker answers by notification, which updates the stored birthday, the date for the next
 * opening and the three button titles together.
 */
#include "login/forms/AccountForm.h"

#include "core/bridge/Entries.h"
#include "core/bridge/NativeInterface.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/TmControlButton.h"
#include "login/forms/AccountPage.h"

namespace morvo {
namespace {

constexpr float kNameLeft = 10;
constexpr float kBoxLeft = 118;
constexpr Size kBoxSize{200, 24};
constexpr float kNameSize = 16;
constexpr float kHintSize = 11;
constexpr float kBoxTextSize = 14;
constexpr Color kHintColor{140, 140, 140};
constexpr Color kPlaceholderColor{150, 150, 150};

// Heights count up from the form's bottom, and the rows stand 50 apart. The password box reaches
// from 288 to 288 + 24 = 312, so its middle is level with the name at 300, and the hint is centred
// 9 below the box.
constexpr FormRow kPasswordRow{"密碼", 300, 288, 279, "8個英數字以上的組合"};
constexpr FormRow kConfirmRow{"密碼確認", 250, 238, 229, "再輸入一次密碼"};
constexpr FormRow kEmailRow{"電子信箱", 200, 188, 179, "遺失帳號密碼可使用E-mail找回"};
constexpr float kSexY = 150;
constexpr float kBirthNameY = 110;
// Half the button height above this, 98 + 12 = 110, is the height of the row's name, so the two
// must change together.
constexpr float kBirthButtonsBottom = 98;
constexpr float kBirthHintY = 89;
constexpr float kTermsY = 72;
constexpr float kSendY = 28;

constexpr Size kSexButtonSize{24, 24};
constexpr float kSexSpacing = 85;
constexpr float kBesideGap = 6;
constexpr float kSuffixGap = 4;
constexpr std::array<float, 3> kBirthWidths{60, 35, 35};
constexpr std::array<std::string_view, 3> kBirthUnits{"年", "月", "日"};
constexpr float kBirthUnitWidth = 22;
constexpr float kBirthButtonHeight = 24;
constexpr float kBirthTextSize = 14;

constexpr float kTermsLineSize = 12;
constexpr float kTermsGap = 4;
constexpr Size kSendSize{106, 28};
constexpr float kSendTextSize = 16;

std::string_view text(std::string_view key) {
    return localized(key, Table::Register);
}

/// A button inside the form: a drag of the form cancels it instead of pressing it.
Ref<TmControlButton> formButton(Ref<Label> title, std::string_view frame, Size size) {
    Ref<TmControlButton> button = TmControlButton::create(std::move(title), formFace(frame, size));
    button->setBackground(ControlState::Highlighted, formFace(frame, size, true));
    button->setPreferredSize(size);
    button->setZoomOnTouchDown(false);
    button->setDirection(ButtonScroll::Vertical);
    return button;
}

Ref<Label> blackText(std::string_view shown, float size) {
    return Label::create(shown, {.size = size, .color = kBlack});
}

}  // namespace

AccountForm::~AccountForm() {
    // The view is held weakly and may be gone already. The delegate is cleared only if it is still
    // this form, so that another delegate set since then keeps its callbacks.
    if (ScrollView* view = view_.get(); view && view->getDelegate() == this) view->setDelegate(nullptr);
}

float AccountForm::nameLeft() {
    return screenMargins().width / 2 + kNameLeft;
}

float AccountForm::boxLeft() {
    return screenMargins().width / 2 + kBoxLeft;
}

bool AccountForm::initForm(ScrollView& view, float height, bool male) {
    male_ = male;
    view_ = &view;
    setContentSize({visibleSize().width, height});
    view.setDirection(ScrollDirection::Vertical);
    view.setContainer(this);
    // The container size is read back from the form, so setContentSize must have run before.
    view.setContainerSize(getContentSize());
    view.setDelegate(this);
    // The lowest offset brings the form's top edge to the view's top: a form 400 high in a view
    // 290 high stands at 290 - 400 = -110.
    view.setContentOffset(view.getMinContainerOffset());
    observe(DateChange, [this](Text* seconds) { notifyDateChange(seconds); });
    observe(PickerClose, [this](Text*) { notifyPickerClose(); });
    return true;
}

// The form becomes the box's delegate, which is how editBoxEditingDidBegin learns of the edit. A
// box left out of the scrolled list is not touched by the scroll switching, so its enabled state
// is the caller's to manage.
Ref<EditBox> AccountForm::addTextRow(const FormRow& row, bool scrolled) {
    addChild(formFieldName(row.name, kNameSize), Point{nameLeft(), row.nameY});
    Ref<EditBox> box = EditBox::create(kBoxSize, NineSlice::create("select_01.png", kBoxSize),
                                       formFace("select_01.png", kBoxSize, true));
    box->setFontColor(kBlack);
    box->setFont(kRegularFont, kBoxTextSize);
    box->setPlaceholderFontColor(kPlaceholderColor);
    box->setZoomOnTouchDown(false);
    box->setDelegate(this);
    addChild(box, Point{boxLeft(), row.boxBottom}, anchor::BottomLeft);
    addChild(Label::create(text(row.hint), {.size = kHintSize, .color = kHintColor}), Point{boxLeft(), row.hintY},
             anchor::Left);
    if (scrolled) addScrolled(box);
    return box;
}

Ref<EditBox> AccountForm::addAccountRow(const FormRow& row, bool scrolled) {
    Ref<EditBox> box = addTextRow(row, scrolled);
    // The suffix is only a label, starting at 118 + 200 + 4 = 322 from the frame's left. The box
    // holds the bare account, and the suffix is joined on when the command text is built.
    addChild(blackText(forms::kAccountSuffix, kNameSize), Point{boxLeft() + kBoxSize.width + kSuffixGap, row.nameY},
             anchor::Left);
    return box;
}

// These rows fill the form up to 312, the top of the password box, so a subclass must place its
// own rows above that and choose the form's height to match.
void AccountForm::addPasswordRowsAndBelow() {
    password_ = addTextRow(kPasswordRow);
    password_->setPassword(true);
    confirm_ = addTextRow(kConfirmRow);
    confirm_->setPassword(true);
    email_ = addTextRow(kEmailRow);
    email_->setInputMode(InputMode::Email);
    addSexRow(kSexY);
    addBirthdayRow(kBirthNameY, kBirthButtonsBottom, kBirthHintY);
    addSendRows(kTermsY, kSendY);
}

void AccountForm::addSexRow(float y) {
    addChild(formFieldName("性別", kNameSize), Point{nameLeft(), y});
    const auto sexButton = [&](bool male, float left) {
        Ref<TmControlButton> button = formButton(nullptr, "select_01.png", kSexButtonSize);
        button->setHandler([this](ControlButton& pressed) { controlSexClick(pressed); });
        addChild(button, Point{left, y}, anchor::Left);
        // The word is a separate label, so the tap area is the 24 by 24 square alone.
        addChild(blackText(text(male ? "男" : "女"), kNameSize), Point{left + kSexButtonSize.width + kBesideGap, y},
                 anchor::Left);
        addScrolled(button);
        return button;
    };
    maleButton_ = sexButton(true, boxLeft());
    femaleButton_ = sexButton(false, boxLeft() + kSexSpacing);
    // Both buttons must exist by now, because showSex goes through the two pointers without a null
    // check.
    showSex();
}

// The three buttons are for year, month and day in that order, and each opens the same picker.
// Their titles are blank until a date arrives.
void AccountForm::addBirthdayRow(float nameY, float buttonsBottom, float hintY) {
    addChild(formFieldName("生日", kNameSize), Point{nameLeft(), nameY});
    float left = boxLeft();
    for (std::size_t part = 0; part < birthButtons_.size(); ++part) {
        const Size size{kBirthWidths[part], kBirthButtonHeight};
        Ref<TmControlButton> button = formButton(blackText("", kBirthTextSize), "select_01.png", size);
        button->setHandler([this](ControlButton&) { controlBirthClick(); });
        addChild(button, Point{left, buttonsBottom}, anchor::BottomLeft);
        addChild(blackText(text(kBirthUnits[part]), kNameSize),
                 Point{left + size.width + kBesideGap, buttonsBottom + size.height / 2}, anchor::Left);
        addScrolled(button);
        birthButtons_[part] = button;
        // Each step adds the button, the gap and the unit's width: the starts are 118, then 118 +
        // 60 + 6 + 22 = 206, then 206 + 35 + 6 + 22 = 269 from the frame's left.
        left += size.width + kBesideGap + kBirthUnitWidth;
    }
    addChild(Label::create(text("生日時將有精美禮物"), {.size = kHintSize, .color = kHintColor}),
             Point{boxLeft(), hintY}, anchor::Left);
}

void AccountForm::addSendRows(float termsY, float sendY) {
    const float middle = visibleSize().width / 2;
    Ref<TmControlButton> terms = TmControlButton::create(nullptr, NineSlice::create("BT_gamerules.png"));
    terms->setBackground(ControlState::Highlighted, formFace("BT_gamerules.png", {}, true));
    terms->setZoomOnTouchDown(false);
    terms->setDirection(ButtonScroll::Vertical);
    terms->setHandler([this](ControlButton&) { controlLicenseClick(); });
    addChild(terms, Point{middle, termsY});
    // The sentence is placed by the button's real width, so the button is made first. With the
    // middle at 240 and a button 80 wide, the sentence ends at 240 - 40 - 4 = 196.
    addChild(blackText(text("按下送出表示您已同意"), kTermsLineSize),
             Point{middle - terms->getContentSize().width / 2 - kTermsGap, termsY}, anchor::Right);
    addScrolled(terms);

    sendButton_ = formButton(Label::create(localized("送出", Table::Common), {.size = kSendTextSize}), "BT_send_01.png",
                             kSendSize);
    // This replaces the faces that formButton has just set. What stays from formButton is the
    // vertical direction that lets a drag cancel the press.
    dressSendButton(*sendButton_, kSendSize);
    sendButton_->setHandler([this](ControlButton&) { controlSendClick(); });
    addChild(sendButton_, Point{middle, sendY});
    addScrolled(sendButton_);
}

void AccountForm::addScrolled(Ref<Control> control) {
    scrolled_.push_back(std::move(control));
}

void AccountForm::controlLicenseClick() {
    if (LayerPushScene* scene = LayerPushScene::running()) {
        scene->pushToLayerByFlag(PushLayer::RegisterLicence, false, true);
    }
}

// The choice is made by comparing addresses, so pressing the chosen button again changes nothing.
void AccountForm::controlSexClick(ControlButton& pressed) {
    male_ = &pressed == maleButton_.get();
    showSex();
}

void AccountForm::showSex() {
    for (ControlButton* button : {maleButton_.get(), femaleButton_.get()}) {
        // A button is marked when its own sex equals the choice. With male_ false, the male button
        // gives true == false and stays plain, while the female one gives false == false and is
        // marked.
        const std::string_view frame = (button == maleButton_.get()) == male_ ? "select_02.png" : "select_01.png";
        button->setBackground(ControlState::Normal, formFace(frame, kSexButtonSize));
        button->setBackground(ControlState::Highlighted, formFace(frame, kSexButtonSize, true));
    }
}

// The picker opens at the last accepted date. Before there is one the value is 0, the start of the
// Unix epoch.
void AccountForm::controlBirthClick() const {
    NativeInterface::showDatePicker(pickerDate_);
}

void AccountForm::notifyDateChange(const Text* seconds) {
    if (!seconds) return;
    // A text that is refused leaves pickerDate_ unwritten too, so the birthday, the titles and the
    // picker's next start stay in agreement.
    const std::optional<forms::Birthday> day = forms::birthdayFromPicker(seconds->value, &pickerDate_);
    if (!day) return;
    birthday_ = *day;
    const std::array<int, 3> parts{day->year, day->month, day->day};
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const std::string shown = std::to_string(parts[part]);
        birthButtons_[part]->setTitle(ControlState::Normal, shown);
        birthButtons_[part]->setTitle(ControlState::Highlighted, shown);
    }
}

void AccountForm::notifyPickerClose() {
    CodeUtility::removePauseActionByNode(this);
}

void AccountForm::editBoxEditingDidBegin(EditBox& box) {
    editedBox_ = &box;
    ScrollView* view = view_.get();
    if (!view) return;
    // This is the offset at which the box's bottom edge is 32 below the view's top. In a view 290
    // high, a box at 288 gives 290 - 288 - 32 = -30; an offset of 0 is above that and is brought
    // down to -30. A box that already stands lower is not moved.
    const float inSight = view->getViewSize().height - box.getPosition().y - kEditedBoxBelowTop;
    if (view->getContentOffset().y > inSight) view->setContentOffsetInDuration({0, inSight}, kScrollToBoxSeconds);
}

// The boxes are drawn by the engine inside the form, so the one being edited moves with it by itself.
void AccountForm::scrollViewDidScroll(ScrollView&) {
    switchScrolled(false);
}

void AccountForm::scrollViewDidEndScroll(ScrollView&) {
    switchScrolled(true);
}

// A switched-off control takes no touch, yet it stays registered: one that a drag began on still hears the drag end,
// so that it is free for the next tap.
void AccountForm::switchScrolled(bool on) {
    if (ScrollView* view = view_.get()) switchControlsInSight(*view, scrolled_, on);
}

void switchControlsInSight(const ScrollView& view, const std::vector<Ref<Control>>& controls, bool on) {
    for (const Ref<Control>& control : controls) {
        // Only the top is tested, so controls below the view's bottom stay on. In a view 290 high,
        // a control at 300 has the limit 290 - 300 - 10 = -20: it is on at -20 and off at -19. The
        // position is the anchor point, which is the bottom edge for text boxes and birthday
        // buttons and the middle height for the others.
        const bool inSight = view.getContentOffset().y <=
                             view.getViewSize().height - control->getPosition().y - AccountForm::kInSightMargin;
        control->setEnabled(on && inSight);
    }
}

}  // namespace morvo
