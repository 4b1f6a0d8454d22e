/*
 * Builds the dialog body that the buy-in and bring-money dialogs share, and keeps the amount in
 * step with the slider. The slider is the one source of the amount: the opening value and the plus
 * and minus buttons move it, and moneySliderValueChanged then asks the range for the amount and
 * shows it. A derived dialog calls initDialog first and supplies confirm. Whether amounts are
 * rounded depends on what was used last, a button or a finger on the slider.
 */
#include "table/sitting/BringInDialog.h"

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"

namespace morvo {
namespace {

// The frame is the panel; places are those of the 432 x 288 screen, which `at` moves onto the frame.
constexpr Size kFrame{318, 206};
// The frame is centred on the screen: (432 - 318) / 2 = 57 and (288 - 206) / 2 = 41. The close
// button at (359, 232) thus lands at (302, 191) on the frame.
constexpr Point kFrameOrigin{(kBaseSize.width - kFrame.width) / 2, (kBaseSize.height - kFrame.height) / 2};
constexpr float kMiddle = kBaseSize.width / 2;

constexpr float kLightWide = 8, kLightHigh = 5, kDividerWide = 7;
constexpr Point kDividerAt{kMiddle, 194};
constexpr Point kTitleAt{kMiddle, 226};
constexpr Point kCoinsAt{kMiddle, 207};
constexpr Point kMinimumCaptionAt{92, 142}, kMinimumAt{92, 129};
constexpr Point kMaximumCaptionAt{340, 142}, kMaximumAt{340, 129};
constexpr Point kAmountAt{kMiddle, 134};
constexpr Point kCloseAt{359, 232};
constexpr Point kPlusAt{340, 167}, kMinusAt{92, 167};
constexpr Point kConfirmAt{kMiddle, 69};
constexpr Size kConfirm{100, 30};
constexpr float kCheckLineY = 100, kCheckGap = 2, kCheckScale = 0.7f;
constexpr Point kSliderAt{kMiddle, 167};
constexpr float kThumbShift = 2;

constexpr float kTitleSize = 18, kTextSize = 10, kAmountSize = 20, kConfirmSize = 16;
constexpr Color kGrey{200, 200, 200};
constexpr Opacity kPressedOpacity = 150;
constexpr int kBackZ = -1;

std::string_view text(std::string_view key) {
    return localized(key, Table::Game);
}

/// A picture button whose pressed face is the same picture, faded.
Ref<MenuButton> fadingButton(std::string_view picture, float scale, MenuHandler handler) {
    // Each face has its own sprite, so that fading the pressed one leaves the normal one as it is.
    const Ref<Sprite> normal = Sprite::create(picture);
    const Ref<Sprite> pressed = Sprite::create(picture);
    normal->setScale(scale);
    pressed->setScale(scale);
    pressed->setOpacity(kPressedOpacity);
    return MenuButton::create({.normal = normal, .pressed = pressed}, std::move(handler));
}

}  // namespace

Point BringInDialog::onFrame(Point design) {
    return design - kFrameOrigin;
}

TextStyle BringInDialog::boldText(float size, Color colour) {
    return {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = colour};
}

bool BringInDialog::initDialog(CloseOn closeOn) {
    // The session data is tested first, since the lines below and the build methods read it
    // unchecked. On failure nothing has been built, and a derived init must stop as well.
    if (!GameGlobal::dataModal || !ModalDialog::init(kFrame, closeOn)) return false;
    const GameData& table = *GameGlobal::dataModal->gameData;
    // Set before the slider gets its first value, as that value is turned into an amount through
    // this range.
    range_ = BringInRange::of(table.getMinBringIn(), table.getMaxBringIn(),
                              GameGlobal::dataModal->profileData->profileParam->getTMoney());
    buildFrame();
    buildTexts();
    buildButtons();
    buildCheckBox();
    buildSlider();
    // Comes after the build steps, because the change writes to the amount label. With a range of
    // 200 to 1,000 the dialog opens at 200 + 800 * 0.5 = 600.
    setSliderValue(0.5f);
    observe(BringMoneyClose, [this] { notifyBringMoneyClose(); });
    return true;
}

void BringInDialog::buildFrame() {
    // The frame and the light go below the default layer, so that labels and buttons are drawn
    // over them.
    panel().addChild(NineSlice::create("bg_slim.png", kFrame), kFrame.center(), kBackZ);
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(kLightWide, kLightHigh);
    panel().addChild(light, kFrame.center(), kBackZ);
    Ref<Sprite> divider = Sprite::create("game_users_line.png");
    divider->setScaleX(kDividerWide);
    panel().addChild(divider, onFrame(kDividerAt));
}

void BringInDialog::buildTexts() {
    const GameData& table = *GameGlobal::dataModal->gameData;
    const Money coins = GameGlobal::dataModal->profileData->profileParam->getTMoney();
    panel().addChild(Label::create(text("攜入金額"), boldText(kTitleSize)), onFrame(kTitleAt));
    panel().addChild(Label::create(std::string(text("您目前擁有：$")) + CodeUtility::getCurrencyString(coins),
                                   boldText(kTextSize, kGrey)),
                     onFrame(kCoinsAt));
    panel().addChild(Label::create(text("最小攜入"), boldText(kTextSize, kGrey)), onFrame(kMinimumCaptionAt));
    panel().addChild(
        Label::create(CodeUtility::getSimpleMoneyString(table.getMinBringIn()), boldText(kTextSize, kFigureColour)),
        onFrame(kMinimumAt));
    panel().addChild(Label::create(text("最大攜入"), boldText(kTextSize, kGrey)), onFrame(kMaximumCaptionAt));
    // The table's own maximum, even where the own coins end the range sooner.
    panel().addChild(
        Label::create(CodeUtility::getSimpleMoneyString(table.getMaxBringIn()), boldText(kTextSize, kFigureColour)),
        onFrame(kMaximumAt));
    // Left empty here; the first slider value fills it at the end of initDialog.
    amountLabel_ = Label::create("", boldText(kAmountSize, kFigureColour));
    panel().addChild(amountLabel_, onFrame(kAmountAt));
}

void BringInDialog::buildButtons() {
    // Goes through the virtual closeDialog, so that a derived dialog can report the cancel before
    // it closes.
    addButton(Buttons::tinted(
                  "btn_close_on.png", [this](MenuItem&) { closeDialog(); }, "btn_close_down.png"),
              onFrame(kCloseAt));
    addButton(fadingButton("common/buy_btn_+.png", 1, [this](MenuItem&) { menuItemAddMoney(); }), onFrame(kPlusAt));
    addButton(fadingButton("common/buy_btn_-.png", 1, [this](MenuItem&) { menuItemSubMoney(); }), onFrame(kMinusAt));
    addButton(Buttons::labelled(
                  "btn_style_01_on.png", kConfirm, text("攜 入"), boldText(kConfirmSize),
                  [this](MenuItem&) { confirm(); }, "btn_style_01_down.png"),
              onFrame(kConfirmAt));
}

void BringInDialog::buildCheckBox() {
    // The starting picture has to agree with the initial value of autoBringIn_, which is true;
    // refreshCheckBox runs only after a tap.
    checkBox_ = fadingButton("select_02.png", kCheckScale, [this](MenuItem&) { menuItemAutoBringIn(); });
    checkText_ = Label::create(text("籌碼不足時，自動攜入"), boldText(kTextSize, kGrey));
    // Box and text are centred as a pair.
    const float box = checkBox_->getContentSize().width, words = checkText_->getContentSize().width;
    // With a box 20 wide and a text 100 wide, the pair takes 122 and starts at 216 - 61 = 155. The
    // box is centred at 165, and the text runs from 177 to 277, as far right of the middle as the
    // box starts left of it.
    const float left = kMiddle - (words + box + kCheckGap) / 2;
    addButton(checkBox_, onFrame({left + box / 2, kCheckLineY}));
    panel().addChild(checkText_, onFrame({left + box + kCheckGap, kCheckLineY}), anchor::Left);
}

void BringInDialog::buildSlider() {
    Ref<Sprite> thumbPicture = Sprite::create("common/sliderimage.png");
    // The picture sits in a node of its own size, so that it can be drawn two points right of
    // where the slider puts the thumb.
    Ref<Node> thumb = Node::create();
    thumb->setContentSize(thumbPicture->getContentSize());
    thumb->setCascadeOpacity(true);
    thumb->addChild(thumbPicture, thumb->getContentSize().center() + Point{kThumbShift, 0});
    slider_ = Slider::create(Sprite::create("common/buy_bar_bg.png"), Sprite::create("common/buy_bar.png"), thumb);
    // The scale runs past the allowed values at both ends, so the thumb stops short of the bar's
    // ends: 0.13 of 1.26, about a tenth of the length, stays free on each side.
    slider_->setRange(kSliderLow, kSliderHigh);
    slider_->setAllowedRange(0, 1);
    // Set after the ranges, so that no change they cause reaches the handler.
    slider_->setHandler([this](Slider&) { moneySliderValueChanged(); });
    panel().addChild(slider_, onFrame(kSliderAt));
    forwardTouchesTo(*slider_);
}

void BringInDialog::setSliderValue(float value) {
    slider_->setValue(value);
}

void BringInDialog::moneySliderValueChanged() {
    amount_ = range_.amountAt(slider_->getValue(), roundToTwoDigits_);
    showAmount();
}

void BringInDialog::menuItemAddMoney() {
    // Rounding would swallow small steps: with a step of 10, 1,230 goes to 1,240, which two
    // significant digits would turn into 1,200.
    roundToTwoDigits_ = false;
    // The step goes through the slider, not straight into amount_, so thumb and label stay
    // together. A step that reaches or passes the maximum gives exactly 1.
    setSliderValue(range_.valueAfterStep(amount_, +1));
}

void BringInDialog::menuItemSubMoney() {
    roundToTwoDigits_ = false;
    // A step down to the minimum or below gives exactly 0, so the amount stops at the minimum.
    setSliderValue(range_.valueAfterStep(amount_, -1));
}

void BringInDialog::menuItemAutoBringIn() {
    autoBringIn_ = !autoBringIn_;
    refreshCheckBox();
}

void BringInDialog::refreshCheckBox() {
    const std::string_view picture = autoBringIn_ ? "select_02.png" : "select_01.png";
    // New faces come without the scale and fade of the old ones, so both are applied again here.
    const Ref<Sprite> normal = Sprite::create(picture);
    const Ref<Sprite> pressed = Sprite::create(picture);
    normal->setScale(kCheckScale);
    pressed->setScale(kCheckScale);
    pressed->setOpacity(kPressedOpacity);
    checkBox_->setNormalFace(normal);
    checkBox_->setPressedFace(pressed);
}

void BringInDialog::showAmount() {
    amountLabel_->setString(CodeUtility::getCurrencyString(amount_));
}

bool BringInDialog::onTouchBegan(const Touch& touch) {
    // The base class goes first, as its handling of the touch decides whether the slider is
    // highlighted.
    const bool taken = ModalDialog::onTouchBegan(touch);
    // A finger on the slider picks round amounts.
    if (slider_->isHighlighted() && !roundToTwoDigits_) {
        roundToTwoDigits_ = true;
        // The touch may already have set an amount while rounding was off, so it is worked out
        // again under the new rule. When rounding was on before, there is nothing to redo.
        moneySliderValueChanged();
    }
    return taken;
}

}  // namespace morvo
