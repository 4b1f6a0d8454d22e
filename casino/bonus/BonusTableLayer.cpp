/*
 * Draws the bonus table and everything on it that changes during a hand: button texts, prompt,
 * notice bar, bet places and decision clock. Presses are not decided here; the buttons post
 * notifications. In the other direction, the methods that follow the game read its state and hand
 * from BonusLayer::bonusLayer() and redraw to match. init builds every part up front, and the
 * later methods use these parts without checking them, so init must have run before any other
 * call.
 */
#include "casino/bonus/BonusTableLayer.h"

#include "casino/bonus/BonusClock.h"
#include "casino/bonus/BonusLayer.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

// The layout is given in points of the base frame. W and H are the visible size, W' and H' its margins, sx and sy
// its scales; a figure marked "of W" is a share of the width.

constexpr float kEdge = 5;

// The limit plate in the upper left, and its four lines.
constexpr float kPlateX = 0.19f, kPlateY = 0.92f;
// These places are offsets from the middle of the plate, which buildLimitPlate adds to each.
constexpr Point kPlateTitle{0, 11};
constexpr Point kPlateLowestTitle{-16, -2}, kPlateLowestValue{9, -1};
constexpr Point kPlateHighestTitle{-16, -13}, kPlateHighestValue{9, -11};
constexpr Size kPlateValueBox{25, 8};
constexpr float kPlateTitleSize = 8.5f, kPlateLineSize = 7;
constexpr Color kPlateTitleColour{111, 189, 255};
constexpr Color kPlateLineColour{141, 209, 255};

// Decor around the dealer: the logo and the two decks, from the top.
constexpr float kLogoX = 0.195f, kLogoFromTop = 70;
constexpr float kDeckX = 24, kDeckFromTop = 52;
constexpr float kDiscardX = 0.95f, kDiscardMarginShare = 0.25f, kDiscardFromTop = 47;

// The five board places, from the left of the first.
constexpr float kBoardX = 0.34f, kBoardFromTop = 77;
// The first three places stand 39.8 points apart, then a wider gap of 47.8 sets the turn off from
// the flop, and the river follows after 41.8. The offsets are not scaled with the screen.
constexpr std::array<float, 5> kBoardOffsets{0, 39.8f, 79.6f, 127.4f, 169.2f};
constexpr std::array<std::string_view, 5> kBoardNames{"翻牌", "翻牌", "翻牌", "轉牌", "河牌"};
constexpr float kBoardNameSize = 9;
constexpr Opacity kBoardNameOpacity = 140;

// The banner with the ante's rule, where the prompt also shows.
constexpr float kBannerX = 0.525f, kBannerY = 0.615f, kBannerMarginShare = 1.0f / 8;
constexpr float kRuleSize = 6;
constexpr float kPromptSize = 10;

// The bet panel and its places, in the panel's own points.
constexpr float kBetPanelX = 0.49f, kBetPanelY = 0.485f, kBetPanelMarginShare = 1.0f / 6;
// In the order of Spot, as are the names below: the ante in the lower row, then flop, turn and
// river 29 points apart in the upper one. A change of order has to be made in all three.
constexpr std::array<Point, 4> kSpots{{{45, 16}, {10, 40}, {39, 40}, {68, 40}}};
constexpr std::array<std::string_view, 4> kSpotNames{"底注", "翻牌", "轉牌", "河牌"};
constexpr Point kBonusSpot{100, 20};
/// The point of the panel that stands at the panel's place. The chips layer throws each bet to its spot measured from
/// that place, so this point keeps every chip on its own spot; the picture reaches further right to hold the bonus
/// spot.
constexpr Point kPanelHold{37, 28};
// Unscoped, so that its values can index the arrays without a cast.
enum Spot : std::size_t { AnteSpot, FlopSpot, TurnSpot, RiverSpot };

// The button row along the bottom, and the bar that covers the pass and bet buttons.
constexpr float kButtonHeight = 30;
// One emoticon button and two bet buttons take 0.18 + 0.4 + 0.4 = 0.98 of W, which leaves 0.02 of
// W for the two gaps of 3 points. That is enough from a width of 300 points up.
constexpr float kEmoWidth = 0.18f, kBetWidth = 0.4f;
constexpr float kButtonGap = 3;
constexpr float kButtonTextSize = 15;
constexpr Opacity kDisabledOpacity = 140;
// The bar reaches from about 0.188 to 0.998 of W. At a width of 480 it starts near 90, just right
// of the emoticon button, which ends near 88, so that button stays in view.
constexpr float kNoticeX = 0.593f, kNoticeWidth = 0.81f, kNoticeTextWidth = 0.82f;

// The decision clock beside the limit plate.
constexpr float kClockX = 0.35f, kClockY = 0.92f;

/// The room around the table, where the oval leaves the screen's corners.
constexpr Color kRoomColour{34, 8, 14};

// The notice bar is one above the button row it covers, and the prompt one above the banner it
// shares its place with.
constexpr int kRoomZ = -1, kFeltZ = 0, kBatchZ = 1, kBetPanelZ = 1, kBannerZ = 2, kPromptZ = 3, kTopZ = 10,
              kNoticeZ = 11;
// Inside the bet panel the highlight lies under the bet places, so their labels stay readable when
// it is lit.
constexpr int kOnPanelZ = 1, kBoardNameZ = 2, kHighlightZ = 2, kSpotZ = 3, kLabelZ = 1;

// A bet place: its label dims while the place is not the one being decided.
constexpr float kSpotTextSize = 7;
constexpr Color kSpotTextColour{255, 241, 101};
constexpr Opacity kSpotDimmed = 185;
constexpr int kSpotBackgroundZ = 1, kSpotTextZ = 2;

constexpr std::string_view kSquareUp = "btn_square_up.png";
constexpr std::string_view kSquareDown = "btn_square_down.png";
constexpr std::string_view kBonusSpotOff = "bonus_placement_bg.png";
constexpr std::string_view kBonusSpotOn = "bonus_placement_on.png";

std::string bonusText(std::string_view key) {
    return std::string(localized(key, Table::Bonus));
}

TextStyle boldText(float size, Color colour = kWhite) {
    return {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = colour};
}

Size screen() {
    return visibleSize();
}

Ref<NineSlice> square(std::string_view frame, Size size, Opacity opacity = kOpaque) {
    Ref<NineSlice> face = NineSlice::create(frame, size);
    face->setOpacity(opacity);
    return face;
}

/// A square button of the bottom row, with its own label over its faces.
Ref<MenuButton> rowButton(Size size, const Ref<Node>& content, MenuHandler handler) {
    // The disabled face is the normal one at lower opacity. The content is a child of the button,
    // not part of a face, so it stays on top whichever face is shown; enableBet and its relatives
    // dim the labels themselves.
    Ref<MenuButton> button = MenuButton::create({.normal = square(kSquareUp, size),
                                                 .pressed = square(kSquareDown, size),
                                                 .disabled = square(kSquareUp, size, kDisabledOpacity)},
                                                std::move(handler));
    button->addChild(content, size.center(), kLabelZ);
    return button;
}

}  // namespace

// One bet place

bool BetPlacement::init() {
    background_ = Sprite::create("bet_placement_bg.png");
    addChild(background_, kSpotBackgroundZ);
    label_ = Label::create({}, boldText(kSpotTextSize, kSpotTextColour));
    addChild(label_, kSpotTextZ);
    // Gives a new place its unlit look; it needs both children to exist already.
    removeSelected();
    return true;
}

void BetPlacement::setText(std::string_view text) {
    label_->setString(text);
}

void BetPlacement::showSelected() {
    // The lit picture and the full opacity go together, and removeSelected turns both back.
    background_->setPicture("bet_placement_on.png");
    label_->setOpacity(kOpaque);
}

void BetPlacement::removeSelected() {
    background_->setPicture("bet_placement_bg.png");
    label_->setOpacity(kSpotDimmed);
}

// The table

bool BonusTableLayer::init() {
    setCascadeOpacity(true);
    // Has to come before buildBoard, which puts its card places into the batch made here.
    buildFelt();
    buildLimitPlate();
    buildBoard();
    buildBanner();
    buildBetPanel();
    buildButtons();
    buildNoticeBar();
    observe(ClockExpire, [this] { notifyClockExpire(); });
    return true;
}

void BonusTableLayer::buildFelt() {
    addChild(ColorLayer::create(kRoomColour), kRoomZ);
    Ref<Sprite> felt = Sprite::create("background/bonus_table.png");
    // Stretched to the whole visible size, whatever the picture's own proportions.
    felt->scaleToSize(screen());
    addChild(felt, screen().center(), kFeltZ);
    // A batch draws all its children from one texture, so only frames from this picture may be
    // added to it.
    batch_ = SpriteBatchNode::create("game/bonus.png");
    addChild(batch_, Point{}, kBatchZ);

    Ref<MenuButton> back = MenuButton::create(
        {.normal = Sprite::create("btn_back_on.png"), .pressed = Sprite::create("btn_back_down.png")},
        [](MenuItem&) { post(BackClick); });
    const Size backSize = back->getContentSize();
    Ref<Node> icon = Sprite::create("rate_table_btn.png");
    Ref<MenuButton> chart = MenuButton::create({.normal = square(kSquareUp, {kButtonHeight, kButtonHeight}),
                                                .pressed = square(kSquareDown, {kButtonHeight, kButtonHeight})},
                                               [](MenuItem&) { post(OpenBonusRate); });
    chart->addChild(icon, Size{kButtonHeight, kButtonHeight}.center(), kLabelZ);
    Ref<Menu> corners = Menu::create();
    // With the menu at the origin, the buttons inside can be placed in screen points. On a screen
    // of 480 by 320 the chart button's middle is at 460, 300: half its 30 points plus the edge of
    // 5 from each side.
    corners->setPosition({});
    corners->addChild(back, Point{kEdge + backSize.width / 2, screen().height - backSize.height / 2 - kEdge});
    corners->addChild(chart,
                      Point{screen().width - kButtonHeight / 2 - kEdge, screen().height - kButtonHeight / 2 - kEdge});
    addChild(corners, kTopZ);
}

void BonusTableLayer::buildLimitPlate() {
    Ref<Sprite> plate = Sprite::create("bet_table_limit.png");
    addChild(plate, Point{screen().width * kPlateX, screen().height * kPlateY}, kTopZ);
    // Children are placed from the plate's lower left corner, so the middle is added to every
    // offset.
    const Point middle = plate->getContentSize().center();
    plate->addChild(Label::create(bonusText("下注限制"), boldText(kPlateTitleSize, kPlateTitleColour)),
                    middle + kPlateTitle, kLabelZ);
    plate->addChild(Label::create(bonusText("最小"), boldText(kPlateLineSize, kPlateLineColour)),
                    middle + kPlateLowestTitle, kLabelZ);
    plate->addChild(Label::create(bonusText("最大"), boldText(kPlateLineSize, kPlateLineColour)),
                    middle + kPlateHighestTitle, kLabelZ);
    // A fixed box with right alignment keeps the ends of the two amounts in line, however long
    // they are.
    const TextStyle value{.size = kPlateLineSize,
                          .font = CodeUtility::getDefaultFontname(false),
                          .box = kPlateValueBox,
                          .align = HAlign::Right,
                          .verticalAlign = VAlign::Center};
    lowestValue_ = Label::create("10,000", value);
    plate->addChild(lowestValue_, middle + kPlateLowestValue, kLabelZ);
    highestValue_ = Label::create(bonusText("1000萬"), value);
    plate->addChild(highestValue_, middle + kPlateHighestValue, kLabelZ);
}

void BonusTableLayer::buildBoard() {
    const float sx = CodeUtility::getScreenWidthScale(), sy = CodeUtility::getScreenHeightScale();
    const Size margins = screenMargins();
    addChild(Sprite::create("bet_logo.png"), Point{screen().width * kLogoX, screen().height - sy * kLogoFromTop});
    addChild(Sprite::create("bet_recover_deck.png"), Point{sx * kDeckX, screen().height - sy * kDeckFromTop});
    addChild(Sprite::create("bet_out_deck.png"), Point{screen().width * kDiscardX - margins.width * kDiscardMarginShare,
                                                       screen().height - sy * kDiscardFromTop});
    // Distances from the top grow with the height scale: at a height of 320 and a scale of 1, the
    // row stands at 320 - 77 = 243.
    const float y = screen().height - sy * kBoardFromTop;
    for (std::size_t i = 0; i < kBoardOffsets.size(); ++i) {
        const Point at{screen().width * kBoardX + kBoardOffsets[i], y};
        // The card places go into the batch, but the names are added to the layer itself, since a
        // label does not draw from the batch's texture. Their higher order keeps them over the
        // batch.
        batch_->addChild(Sprite::create("bet_bank_card_bg.png"), at, kOnPanelZ);
        Ref<Label> name = Label::create(bonusText(kBoardNames[i]), boldText(kBoardNameSize));
        name->setOpacity(kBoardNameOpacity);
        addChild(name, at, kBoardNameZ);
    }
}

void BonusTableLayer::buildBanner() {
    const Point at{screen().width * kBannerX, screenMargins().height * kBannerMarginShare + screen().height * kBannerY};
    addChild(Sprite::create("game/bet_table_banner.png"), at, kBannerZ);
    addChild(
        Label::create(bonusText("順子以上的牌型獲勝，才可贏得底注等額獎勵"),
                      {.size = kRuleSize, .font = CodeUtility::getDefaultFontname(false), .color = kPlateTitleColour}),
        at, kBannerZ);
    // Stands at the banner's own place one layer higher, so it lies over the rule while it is
    // visible and uncovers it when dismissed.
    prompt_ = Sprite::create("bet_notice_bg.png");
    promptText_ = Label::create({}, boldText(kPromptSize));
    prompt_->addChild(promptText_, prompt_->getContentSize().center(), kLabelZ);
    prompt_->setVisible(false);
    addChild(prompt_, at, kPromptZ);
}

void BonusTableLayer::buildBetPanel() {
    const Point at{screen().width * kBetPanelX,
                   screenMargins().height * kBetPanelMarginShare + screen().height * kBetPanelY};
    Ref<Sprite> panel = Sprite::create("bonus_bet_bg.png");
    const Size extent = panel->getContentSize();
    // An anchor is a fraction of the picture, so the hold point is divided by its size: a picture
    // of 148 by 56 would give 0.25 and 0.5. The check avoids a division by zero when the picture
    // has no size, and the default anchor then stays.
    if (extent.width > 0 && extent.height > 0)
        panel->setAnchorPoint({kPanelHold.x / extent.width, kPanelHold.y / extent.height});
    betPanel_ = addChild(panel, at, kBetPanelZ);
    for (std::size_t i = 0; i < spots_.size(); ++i) {
        spots_[i] = BetPlacement::create();
        spots_[i]->setText(bonusText(kSpotNames[i]));
        betPanel_->addChild(spots_[i], kSpots[i], kSpotZ);
    }
    highlight_ = Sprite::create("bet_current_light.png");
    highlight_->setVisible(false);
    // Starts at the ante but hidden; setBetStatePosition moves it and shows it.
    betPanel_->addChild(highlight_, kSpots[AnteSpot], kHighlightZ);
    bonusSpot_ = Sprite::create(kBonusSpotOff);
    betPanel_->addChild(bonusSpot_, kBonusSpot, kSpotZ);
}

void BonusTableLayer::buildButtons() {
    const Size emoSize{screen().width * kEmoWidth, kButtonHeight};
    const Size betSize{screen().width * kBetWidth, kButtonHeight};
    emoButton_ = rowButton(emoSize, Sprite::create("bonus_pic_emoticons.png"), [](MenuItem&) { post(FaceOpen); });
    // This first text lasts until updateButtonText replaces it with the one for the current state.
    passLabel_ = Label::create(bonusText("清除"), boldText(kButtonTextSize));
    passButton_ = rowButton(betSize, passLabel_, [](MenuItem&) { post(PassClick); });
    betLabel_ = Label::create(bonusText("下注"), boldText(kButtonTextSize));
    betButton_ = rowButton(betSize, betLabel_, [](MenuItem&) { post(BetClick); });
    Ref<Menu> row = Menu::create();
    row->addChild(emoButton_);
    row->addChild(passButton_);
    row->addChild(betButton_);
    // Needs all three buttons in the menu, because it spreads them by their widths with the gap
    // between them.
    row->alignItemsHorizontally(kButtonGap);
    addChild(row, Point{screen().width / 2, 2 + kButtonHeight / 2}, kTopZ);
}

void BonusTableLayer::buildNoticeBar() {
    const Size size{screen().width * kNoticeWidth, kButtonHeight};
    noticeBar_ = square(kSquareUp, size);
    // Lets the label fade together with the bar.
    noticeBar_->setCascadeOpacity(true);
    noticeLabel_ = Label::create({}, {.size = kButtonTextSize,
                                      .font = CodeUtility::getDefaultFontname(false),
                                      .box = {screen().width * kNoticeTextWidth, kButtonHeight},
                                      .verticalAlign = VAlign::Center});
    noticeBar_->addChild(noticeLabel_, size.center(), kLabelZ);
    // Hidden until displayNotifyBar has a text for it.
    noticeBar_->setVisible(false);
    addChild(noticeBar_, Point{screen().width * kNoticeX, 2 + kButtonHeight / 2}, kNoticeZ);
}

// Limits and buttons

void BonusTableLayer::setLowestBetText(Money amount) {
    lowestValue_->setString(CodeUtility::getSimpleMoneyString(amount));
}

void BonusTableLayer::setHighestBetText(Money amount) {
    highestValue_->setString(CodeUtility::getSimpleMoneyString(amount));
}

// Pass and bet switch together here, while disablePass and disableBet each turn one off. The
// labels are dimmed by hand because the disabled face does not affect them.
void BonusTableLayer::enableBet(bool on) {
    passButton_->setEnabled(on);
    betButton_->setEnabled(on);
    passLabel_->setOpacity(on ? kOpaque : kDisabledOpacity);
    betLabel_->setOpacity(on ? kOpaque : kDisabledOpacity);
}

void BonusTableLayer::disablePass() {
    passButton_->setEnabled(false);
    passLabel_->setOpacity(kDisabledOpacity);
}

void BonusTableLayer::disableBet() {
    betButton_->setEnabled(false);
    betLabel_->setOpacity(kDisabledOpacity);
}

void BonusTableLayer::enableEmo(bool on) {
    emoButton_->setEnabled(on);
}

void BonusTableLayer::changeToBetState() {
    // The resting face takes the pressed picture, so the bet button looks held down while an
    // amount is being chosen. It needs the same size as the face it replaces.
    betButton_->setNormalFace(square(kSquareDown, {screen().width * kBetWidth, kButtonHeight}));
    updateButtonText();
}

// Brings back the face alone; the texts stay as updateButtonText last set them.
void BonusTableLayer::changeToDefaultState() {
    betButton_->setNormalFace(square(kSquareUp, {screen().width * kBetWidth, kButtonHeight}));
}

void BonusTableLayer::updateButtonText() {
    const BonusLayer* controller = BonusLayer::bonusLayer();
    if (!controller) return;
    const Money ante = controller->getHand().anteBet;
    const std::string bet = bonusText("下注");
    switch (controller->getGameState()) {
    case BonusGameState::Ante:
        betLabel_->setString(bet);
        // Passing has no meaning while the ante is chosen, so its label is blank; disabling the
        // button is a separate call.
        passLabel_->setString({});
        break;
    case BonusGameState::BonusBet:
        betLabel_->setString(bonusText("下注BONUS"));
        passLabel_->setString("PASS");
        break;
    case BonusGameState::FlopDecision:
        // A bet on the flop costs twice the ante, and one on the turn or river costs the ante
        // once. With an ante of 1,000 the button names 2,000 here and 1,000 in the next two
        // states.
        betLabel_->setString(fmt::format("{}({})", bet, CodeUtility::getCurrencyString(2 * ante)));
        passLabel_->setString(bonusText("棄牌"));
        break;
    case BonusGameState::TurnDecision:
    case BonusGameState::RiverDecision:
        betLabel_->setString(fmt::format("{}({})", bet, CodeUtility::getCurrencyString(ante)));
        passLabel_->setString(bonusText("過牌"));
        break;
    // In the remaining states the last texts stay.
    default: break;
    }
}

// The prompt and the notice bar

void BonusTableLayer::showNotifyText() {
    const BonusLayer* controller = BonusLayer::bonusLayer();
    if (!controller) return;
    promptText_->setColor(kWhite);
    std::string_view text;
    switch (controller->getGameState()) {
    case BonusGameState::Ante: text = "請選擇下注底注金額"; break;
    case BonusGameState::BonusBet: text = "請選擇下注Bonus金額"; break;
    case BonusGameState::FlopDecision: text = "請選擇是否下注翻牌"; break;
    case BonusGameState::TurnDecision: text = "請選擇是否下注轉牌"; break;
    case BonusGameState::RiverDecision: text = "請選擇是否下注河牌"; break;
    default: break;
    }
    // In a state without a question, the prompt still appears but keeps its last words, and no
    // voice is played.
    if (!text.empty()) {
        promptText_->setString(bonusText(text));
        playPromptVoice();
    }
    promptText_->setPosition(prompt_->getContentSize().center());
    prompt_->setVisible(true);
}

void BonusTableLayer::playPromptVoice() {
    // Used without a null check: showNotifyText, the caller, has already returned if there is no
    // controller.
    const BonusLayer* controller = BonusLayer::bonusLayer();
    if (controller->getGameState() != BonusGameState::Ante) {
        BonusLayer::playVoice("chipIn.mp3");
        return;
    }
    // The ante prompt can come up repeatedly, so its voice is limited. The welcome is spoken once
    // and takes no lock; after it, the chip voice plays at most once per kVoiceLockSeconds, until
    // the timer opens the lock. The other states speak each time.
    if (welcomePending_) {
        welcomePending_ = false;
        BonusLayer::playVoice("welcome.mp3");
    } else if (!voiceLock_) {
        voiceLock_ = true;
        BonusLayer::playVoice("chipIn.mp3");
        scheduleOnce("openVoiceLock", kVoiceLockSeconds, [this](float) { openVoiceLock(); });
    }
}

void BonusTableLayer::dismissNotifyText() {
    prompt_->setVisible(false);
}

void BonusTableLayer::displayNotifyBar(std::string_view text) {
    noticeLabel_->setString(text);
    noticeBar_->setVisible(true);
    // The bar covers the pass and bet buttons, so they must not react beneath it. dismissNotifyBar
    // does not turn them on again; that takes a call to enableBet.
    enableBet(false);
}

void BonusTableLayer::dismissNotifyBar() {
    noticeBar_->setVisible(false);
}

void BonusTableLayer::displayWinNotifyBar(int handType, std::string_view five, std::string_view name) {
    const BonusLayer* controller = BonusLayer::bonusLayer();
    std::string text;
    // A result of 1 names the player and -1 the dealer, each followed by the hand in words. On a
    // tie, or without a controller, the hand arguments are not used. Any other result shows the
    // bar with no text.
    switch (controller ? controller->getHand().resultWin : 0) {
    case 0: text = bonusText("平手!"); break;
    case 1:
        text = std::string(name) + bonusText(" 以") + BonusLayer::convertHandToText(handType, five, true, true);
        break;
    case -1:
        text = bonusText("莊家") + bonusText(" 以") + BonusLayer::convertHandToText(handType, five, true, false);
        break;
    default: break;
    }
    displayNotifyBar(text);
}

// The bet places

void BonusTableLayer::setBetStatePosition() {
    // Each case puts out the place lit by the state before it, so the states have to be shown in
    // order. Going from the ante straight to the flop, for example, would leave the ante lit,
    // since the bonus case is the one that clears it. Nothing here clears the river;
    // removeBetState does.
    const BonusLayer* controller = BonusLayer::bonusLayer();
    if (!controller) return;
    Point light;
    switch (controller->getGameState()) {
    case BonusGameState::Ante:
        spots_[AnteSpot]->showSelected();
        light = kSpots[AnteSpot];
        break;
    case BonusGameState::BonusBet:
        spots_[AnteSpot]->removeSelected();
        bonusSpot_->setPicture(kBonusSpotOn);
        light = kBonusSpot;
        break;
    case BonusGameState::FlopDecision:
        bonusSpot_->setPicture(kBonusSpotOff);
        spots_[FlopSpot]->showSelected();
        light = kSpots[FlopSpot];
        break;
    case BonusGameState::TurnDecision:
        spots_[FlopSpot]->removeSelected();
        spots_[TurnSpot]->showSelected();
        light = kSpots[TurnSpot];
        break;
    case BonusGameState::RiverDecision:
        spots_[TurnSpot]->removeSelected();
        spots_[RiverSpot]->showSelected();
        light = kSpots[RiverSpot];
        break;
    // Returns instead of breaking, so in other states the highlight stays where it was and is not
    // moved to the empty point.
    default: return;
    }
    highlight_->setPosition(light);
    highlight_->setVisible(true);
}

void BonusTableLayer::removeBetState() {
    // Clears every place whatever the state, so it also serves when a hand ends early.
    for (const Ref<BetPlacement>& spot : spots_) spot->removeSelected();
    bonusSpot_->setPicture(kBonusSpotOff);
    highlight_->setVisible(false);
}

void BonusTableLayer::resetTable() {
    // Hides the prompt and the highlight; lit bet places and the notice bar have their own calls,
    // removeBetState and dismissNotifyBar.
    dismissNotifyText();
    highlight_->setVisible(false);
}

// The decision clock

void BonusTableLayer::startClock(int seconds) {
    // Removes a clock that is still running, so two never show at once.
    stopClock();
    Ref<BonusClock> clock = BonusClock::create();
    clock_ = addChild(clock, Point{screen().width * kClockX, screen().height * kClockY}, kTopZ);
    // The length is set before the start, so the clock runs with the right time from its first
    // moment.
    clock->setProgressLength(seconds, seconds);
    clock->startClock();
}

void BonusTableLayer::stopClock() {
    if (BonusClock* clock = clock_) clock->removeFromParent();
    // Cleared after the removal, so a second stopClock finds nothing and does no harm.
    clock_ = nullptr;
}

// What tests and screenshots read

std::string BonusTableLayer::getPromptText() const {
    // Returns the last words even while the prompt is hidden, so a check of what the player sees
    // needs isPromptVisible as well. The notice text works the same way.
    return promptText_->getString();
}

bool BonusTableLayer::isPromptVisible() const {
    return prompt_->isVisible();
}

std::string BonusTableLayer::getNoticeText() const {
    return noticeLabel_->getString();
}

bool BonusTableLayer::isNoticeVisible() const {
    return noticeBar_->isVisible();
}

std::string BonusTableLayer::getBetText() const {
    return betLabel_->getString();
}

std::string BonusTableLayer::getPassText() const {
    return passLabel_->getString();
}

bool BonusTableLayer::isBetEnabled() const {
    return betButton_->isEnabled();
}

bool BonusTableLayer::isPassEnabled() const {
    return passButton_->isEnabled();
}

bool BonusTableLayer::isEmoEnabled() const {
    return emoButton_->isEnabled();
}

}  // namespace morvo
