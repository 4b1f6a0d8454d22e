/*
 * Lets the player pick a sit-and-go level with a slider or the plus and minus buttons, shows its
 * fees and prizes, and offers to join it or to buy money. A drag goes through sliderValueChanged,
 * a button through stepTo; both set chosenLevel_, redraw by refreshSNGInfo and put the arrow under
 * the thumb by followThumb. Joining uses chosenLevel_, while shownLevel_ only spares drawing the
 * same level again. refreshSNGInfo works on labels and buttons that the build methods create, so
 * those run first.
 */
#include "lobby/tournaments/SNGDialogLayer.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/Buttons.h"
#include "lobby/tournaments/SitAndGoRules.h"
#include "lobby/tournaments/TournamentLayout.h"

namespace morvo {
namespace {

using namespace tournaments;

// The frame is the panel; places are those of the 432 x 288 screen.
constexpr Size kFrame{318, 206};
constexpr float kMiddle = kBaseSize.width / 2;
constexpr Point kLight{8, 5};
constexpr Point kTitleAt{kMiddle, 225};
constexpr Point kCloseAt{359, 232};

constexpr Size kFeeBox{250, 70};
constexpr Point kFeeBoxAt{kMiddle, 178};
constexpr Point kFeeCaptionAt{kMiddle, 200};
constexpr float kFeeLineY = 182, kFeeGap = 10;
constexpr Point kDividerAt{kMiddle, 168};
/// The rule between the fees and the prizes spans the fee box, short of its rounded ends.
constexpr float kDividerInset = 16;
constexpr float kPrizeLineY = 157, kPrizeWordGap = 4, kPrizeGap = 10;

constexpr Point kPlusAt{340, 114}, kMinusAt{92, 114};
constexpr Point kSliderAt{kMiddle, 114};
// The range is wider than the allowed 0 to 1, so the thumb stops short of both ends of the track,
// by 0.13 / 1.26 or about a tenth of its length.
constexpr float kSliderLow = -0.13f, kSliderHigh = 1.13f;
constexpr float kFillShift = 2;
/// The arrow stands under the thumb.
constexpr Point kArrowUnderThumb{-2, -18};
constexpr Point kButtonAt{kMiddle, 80};
constexpr Size kButton{100, 30};
constexpr Point kNoteAt{kMiddle, 56};

constexpr float kCaptionSize = 12, kFeeSize = 16, kButtonSize = 16, kNoteSize = 10, kPrizeSize = 10;
constexpr Color kFigureColour{255, 200, 45};
constexpr Opacity kDim = 150;

std::string_view lobbyText(std::string_view key) {
    return localized(key, Table::Lobby);
}

// Turns a place on the 432 x 288 screen into one on the panel. Positions already read from the
// panel's children, as in followThumb, must not go through it.
Point at(Point design) {
    return onFrame(kFrame, design);
}

const std::vector<Ref<SNGTournamentParam>>& levels() {
    return GameGlobal::dataModal->competeData->getSNGTournamentArray();
}

/// A picture button whose pressed face is the same picture, faded.
Ref<MenuButton> fadingButton(std::string_view picture, MenuHandler handler) {
    const Ref<Sprite> pressed = Sprite::create(picture);
    pressed->setOpacity(kPressedOpacity);
    return MenuButton::create({.normal = Sprite::create(picture), .pressed = pressed}, std::move(handler));
}

}  // namespace

bool SNGDialogLayer::init() {
    if (!GameGlobal::dataModal || !ModalDialog::init(kFrame)) return false;
    setTag(kTag);
    levelCount_ = static_cast<int>(levels().size());
    buildFrame();
    buildFees();
    // Without levels the dialog has its frame, its captions and empty fee labels, but no slider
    // and none of the level's buttons.
    if (levelCount_ == 0) return true;
    buildButtons();
    buildSlider();
    // Unlike setValueSilently, this runs the handler, which fills in the fees, the prizes and the
    // button for the first time; so it needs the buttons and the arrow in place.
    slider_->setValue(sitandgo::sliderValueOfLevel(1, levelCount_));
    observe(SNGDialogClose, [this] { close(); });
    return true;
}

void SNGDialogLayer::buildFrame() {
    Node& panel = *getPanel();
    panel.addChild(NineSlice::create("bg_slim.png", kFrame), kFrame.center(), kBackZ);
    addFrameDecor(panel, kFrame, kLight, "sng_title_01.png", kTitleAt);
    addButton(closeButton([this](MenuItem&) { closeDialog(); }), at(kCloseAt));
}

void SNGDialogLayer::buildFees() {
    Node& panel = *getPanel();
    panel.addChild(NineSlice::create("bg_sng_slim.png", kFeeBox), at(kFeeBoxAt), kBackZ);
    panel.addChild(Label::create(lobbyText("參賽費   +   手續費"), boldText(kCaptionSize)), at(kFeeCaptionAt), kBackZ);
    panel.addChild(Label::create("+", boldText(kCaptionSize, kFigureColour)), at({kMiddle, kFeeLineY}), kBackZ);
    entryFee_ = Label::create("", boldText(kFeeSize, kFigureColour));
    // The entry fee's right edge stands 10 left of the middle and the service fee's left edge 10
    // right of it, so longer figures grow away from the plus sign.
    panel.addChild(entryFee_, at({kMiddle - kFeeGap, kFeeLineY}), anchor::Right, kBackZ);
    serviceFee_ = Label::create("", boldText(kFeeSize, kFigureColour));
    panel.addChild(serviceFee_, at({kMiddle + kFeeGap, kFeeLineY}), anchor::Left, kBackZ);
    Ref<Sprite> divider = Sprite::create("users_line.png");
    if (divider->getContentSize().width > 0) {
        // A picture 117 wide is stretched by (250 - 16) / 117 = 2.
        divider->setScaleX((kFeeBox.width - kDividerInset) / divider->getContentSize().width);
    }
    panel.addChild(divider, at(kDividerAt), kBackZ);
    // A node of its own, so that buildPrizeRow can clear the row without touching the rest of the
    // panel.
    prizeRow_ = Node::create();
    panel.addChild(prizeRow_, kBackZ);
}

void SNGDialogLayer::buildButtons() {
    addButton(fadingButton("common/buy_btn_+.png", [this](MenuItem&) { menuItemAddClick(); }), at(kPlusAt));
    addButton(fadingButton("common/buy_btn_-.png", [this](MenuItem&) { menuItemSubClick(); }), at(kMinusAt));

    // The join button, the buy button and the locked plate share one place; for each level it
    // draws, refreshSNGInfo shows exactly one of them.
    joinButton_ = addButton(Buttons::labelled(
                                "btn_style_02_on.png", kButton, lobbyText("參加比賽"), boldText(kButtonSize),
                                [this](MenuItem&) { menuItemGoSNGClick(); }, "btn_style_02_down.png"),
                            at(kButtonAt));
    buyMoneyButton_ =
        addButton(Buttons::labelled(
                      "btn_style_01_on.png", kButton, localized("添加德撲幣", Table::Common), boldText(kButtonSize),
                      [this](MenuItem&) { menuItemGoBuyMoneyClick(); }, "btn_style_01_down.png"),
                  at(kButtonAt));
    Ref<NineSlice> locked = NineSlice::create("btn_style_02_on.png", kButton);
    // The label has its own dimming. Were the plate's opacity passed down too, it would show at
    // 150 x 150 / 255, about 88, instead of 150.
    locked->setCascadeOpacity(false);
    locked->setOpacity(kDim);
    levelLockedLabel_ = Label::create("", boldText(kButtonSize));
    levelLockedLabel_->setOpacity(kDim);
    locked->addChild(levelLockedLabel_, kButton.center());
    levelLocked_ = getPanel()->addChild(locked, at(kButtonAt));
    notEnoughNote_ = Label::create(lobbyText("金額不足，無法參賽"), boldText(kNoteSize, kGrey));
    getPanel()->addChild(notEnoughNote_, at(kNoteAt));
    for (Node* hidden : {static_cast<Node*>(joinButton_.get()), static_cast<Node*>(buyMoneyButton_.get()),
                         levelLocked_.get(), static_cast<Node*>(notEnoughNote_.get())}) {
        hidden->setVisible(false);
    }
}

void SNGDialogLayer::buildSlider() {
    arrow_ = Sprite::create("bg_sng_arrow.png");
    getPanel()->addChild(arrow_);
    Ref<Sprite> fill = Sprite::create("common/buy_bar.png");
    slider_ = Slider::create(Sprite::create("common/buy_bar_bg.png"), fill, Sprite::create("common/sliderimage.png"));
    fill->setPosition(fill->getPosition() + Point{kFillShift, 0});
    slider_->setRange(kSliderLow, kSliderHigh);
    slider_->setAllowedRange(0, 1);
    slider_->setHandler([this](Slider&) { sliderValueChanged(); });
    getPanel()->addChild(slider_, at(kSliderAt));
    forwardTouchesTo(*slider_);
}

void SNGDialogLayer::followThumb() {
    // Worked out on the panel itself, which is still scaled to nothing while the dialog opens.
    const Size track = slider_->getContentSize();
    // The thumb's place counts from the slider's lower left corner, so that corner is found from
    // the position and the anchor: with an anchor of 0.5, a track 200 wide starts 100 left of the
    // slider's position. The sum holds only while the slider itself is not scaled or rotated.
    const Point sliderOrigin = slider_->getPosition() - Point{track.width * slider_->getAnchorPoint().x,
                                                              track.height * slider_->getAnchorPoint().y};
    arrow_->setPosition(sliderOrigin + slider_->getThumb()->getPosition() + kArrowUnderThumb);
}

// Runs at the changes of a drag; refreshSNGInfo returns early while the value stays within one
// level.
void SNGDialogLayer::sliderValueChanged() {
    followThumb();
    chosenLevel_ = sitandgo::levelAtSliderValue(slider_->getValue(), levelCount_);
    refreshSNGInfo(chosenLevel_);
}

void SNGDialogLayer::menuItemAddClick() {
    // The thumb goes to the start of the next level's part, or to the track's end after the last level.
    slider_->setValueSilently(sitandgo::sliderValueOfLevel(chosenLevel_ + 1, levelCount_));
    // Moving the thumb silently keeps the handler from choosing a level by the value. Both lines
    // work from the old chosenLevel_, which changes only inside stepTo.
    stepTo(sitandgo::steppedLevel(chosenLevel_, +1, levelCount_));
}

void SNGDialogLayer::menuItemSubClick() {
    if (chosenLevel_ == 0) return;
    const int level = sitandgo::steppedLevel(chosenLevel_, -1, levelCount_);
    slider_->setValueSilently(sitandgo::sliderValueOfLevel(level, levelCount_));
    stepTo(level);
}

void SNGDialogLayer::stepTo(int level) {
    // The level is the one stepped to, whatever the slider's value reads back as.
    chosenLevel_ = level;
    refreshSNGInfo(level);
    // Needed here because the silent move skips the handler that otherwise moves the arrow.
    followThumb();
}

void SNGDialogLayer::refreshSNGInfo(int level) {
    if (level == shownLevel_ || level < 0 || level >= levelCount_) return;
    const SNGTournamentParam& shown = *levels()[static_cast<std::size_t>(level)];
    const int ownLevel = ownProfile().getLevel();
    // A level that is too high for the player outranks the money test: with own level 5 and 10
    // required, only the locked plate shows, whatever getRequireCheck says.
    const bool locked = ownLevel < shown.getRequireLevel();
    const bool available = shown.getRequireCheck() != 0;
    if (locked) {
        levelLockedLabel_->setString(fmt::format("{}{}{}", localized("等級", Table::Game), shown.getRequireLevel(),
                                                 localized("不足", Table::Game)));
    }
    levelLocked_->setVisible(locked);
    joinButton_->setVisible(!locked && available);
    notEnoughNote_->setVisible(!locked && !available);
    buyMoneyButton_->setVisible(!locked && !available);
    entryFee_->setString(CodeUtility::getCurrencyString(shown.getSeatFee()));
    serviceFee_->setString(CodeUtility::getCurrencyString(shown.getCharge()));
    buildPrizeRow(shown);
    shownLevel_ = level;
}

void SNGDialogLayer::buildPrizeRow(const SNGTournamentParam& level) {
    prizeRow_->removeAllChildren();
    const auto label = [this](std::string_view text, Color colour) {
        Ref<AutoSizeLabel> made = AutoSizeLabel::create(text, CodeUtility::getDefaultFontname(true), kPrizeSize);
        made->setColor(colour);
        // prizeRow_ holds the labels, so the plain pointers below stay good until the next
        // removeAllChildren. The left anchor makes every x below a left edge.
        return prizeRow_->addChild(made, Point{}, anchor::Left);
    };
    Label* first = label(lobbyText("第一名"), kWhite);
    Label* firstPrize = label(CodeUtility::getCurrencyString(level.getPrize1()), kFigureColour);
    Label* second = label(lobbyText("第二名"), kWhite);
    Label* secondPrize = label(CodeUtility::getCurrencyString(level.getPrize2()), kFigureColour);
    Label* third = label(lobbyText("第三名"), kWhite);
    Label* thirdPrize = label(CodeUtility::getCurrencyString(level.getPrize3()), kFigureColour);
    const auto width = [](const Label* text) { return text->getContentSize().width; };

    // The second prize is centred on the frame's middle line; the others lean on it.
    float x = kMiddle;
    secondPrize->setPosition(at({x, kPrizeLineY}));
    // With widths of 30 for the words, 40 for the first prize and 50 for the second, the left
    // edges are 182, 132 and 98 going left, and 276 and 310 going right.
    x -= kPrizeWordGap + width(second);
    second->setPosition(at({x, kPrizeLineY}));
    x -= kPrizeGap + width(firstPrize);
    firstPrize->setPosition(at({x, kPrizeLineY}));
    x -= kPrizeWordGap + width(first);
    first->setPosition(at({x, kPrizeLineY}));
    x = kMiddle + width(secondPrize) + kPrizeGap;
    third->setPosition(at({x, kPrizeLineY}));
    x += width(third) + kPrizeWordGap;
    thirdPrize->setPosition(at({x, kPrizeLineY}));
}

void SNGDialogLayer::menuItemGoSNGClick() {
    close();
    // chosenLevel_ is an index into the array that levels() returns, counted from 0.
    GameGlobal::dataModal->competeData->joinSNGbyIndex(chosenLevel_);
}

void SNGDialogLayer::menuItemGoBuyMoneyClick() {
    close();
    // Without a running LayerPushScene the tap only closes the dialog.
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::Purchase, false, true);
}

}  // namespace morvo
