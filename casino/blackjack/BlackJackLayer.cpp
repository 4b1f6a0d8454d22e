/*
 * Runs the blackjack page: it builds the table, takes bets and decisions, sends them to the server
 * as text commands and deals the cards. A click checks the coins where a stake is involved, then
 * passes a state to flagChangByState, which sets the buttons first and the hand's flags after
 * them. Betting also clears the last hand and lets the message pump go on. The page receives
 * GameData's messages while it is the target, from viewDidAppear until it is covered or left.
 * Delayed steps go through later, which drops them after a table switch.
 */
#include "casino/blackjack/BlackJackLayer.h"

#include "casino/blackjack/BlackJackInfoLayer.h"
#include "casino/blackjack/BlackJackLedLayer.h"
#include "casino/blackjack/BlackJackNotifications.h"
#include "casino/blackjack/BlackJackOptionLayer.h"
#include "casino/blackjack/BlackJackPoker.h"
#include "casino/blackjack/BlackJackScoreLayer.h"
#include "casino/common/BuyChipsButton.h"
#include "casino/hub/VegasIntroLayer.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/TmControlButton.h"
#include "table/rewards/AntennaLayer.h"

namespace morvo {
namespace {

// Places are in points from the lower left of the visible area; cx, cy is its centre.

constexpr float kBottomBarHeight = 28;
// The button's centre from the screen's corner: half of its 30 points is 15, which leaves a gap of
// 3 points to both edges.
constexpr Point kCornerButtonInset{18, 18};
constexpr Size kCornerButton{30, 30};
constexpr Point kRulesGlyph{15, 15};
constexpr float kTableDrop = 7.5f;
constexpr Point kTitle{1.5f, 113.5f};
constexpr std::array<Point, 3> kTableLights{{{-159, 129.5f}, {35, 98.5f}, {112, 130}}};
// Each light waits, flashes for a second and waits again: 4.1 s a cycle.
constexpr std::array<std::pair<float, float>, 3> kTableLightWaits{{{2.0f, 1.1f}, {2.5f, 0.6f}, {3.0f, 0.1f}}};
constexpr Point kShoe{195.5f, 65.5f}, kDiscard{-193.5f, 76};
constexpr float kChipsY = 52.5f;
constexpr std::array<float, 3> kChipX{-47.5f, 0, 47.5f};
constexpr float kButtonsY = 52, kDoubleY = 92, kButtonX = 143;
constexpr Size kActionButton{130, 30};
constexpr float kActionTextSize = 20;
constexpr Point kBuyChipsFromRight{34, 14};
constexpr Point kChipMark{14, 14};
constexpr Point kMoneyLabel{42, 16};
constexpr Size kMoneyBoxBase{100, 18};
constexpr float kMoneyTextSize = 14;
constexpr Point kLedAt{-88.5f, 90};
// The chip hint after a clear.
constexpr float kArrowX = 0, kArrow1Y = 104, kArrow2Y = 82.5f, kArrowBob = 4;
// The double: its line over the bet display and its word.
constexpr Point kDoubleLine{-208, 76};
constexpr Size kDoubleLineSize{130, 26};
constexpr Point kDoubleWord{-136.5f, 115.5f};

constexpr Opacity kDim = 150;
constexpr Color kPressed = Buttons::kPressedTint;

// z orders in the page.
constexpr int kLowestZ = -100, kBatchZ = -99, kLedZ = 1, kLayersZ = 12, kMenuZ = 12, kTopZ = 13;

constexpr const char* kMusic = "Music/Background/GameMixTwo.ogg";
constexpr const char* kLobbyMusic = "Music/Background/Lobbymix.ogg";
constexpr std::string_view kSheet = "blackJack/blackJack.plist";
constexpr std::string_view kBatchPicture = "blackJack/blackJack.png";
constexpr std::string_view kCardsSheet = "game/cards.plist";

/// Delays of the reset's deferred top-up page.
constexpr float kBuyChipsAfterReset = 0.5f;

// The picture numbers count the chip's value in units of 10,000: the 500,000 chip uses picture 50.
// The big table follows the same rule, up to 1000 for 10,000,000.
const BlackJackTable kSmallTable{.isBig = false,
                                 .picture = "blackJack/bj_bgTable2.jpg",
                                 .entryBet = 10'000,
                                 .highestBet = 500'000,
                                 .chips = {10'000, 100'000, 500'000},
                                 .chipPictures = {1, 10, 50}};
const BlackJackTable kBigTable{.isBig = true,
                               .picture = "blackJack/bj_bgTable.jpg",
                               .entryBet = 500'000,
                               .highestBet = 10'000'000,
                               .chips = {500'000, 2'000'000, 10'000'000},
                               .chipPictures = {50, 200, 1000}};

Point centre() {
    return screenCenter();
}

Point fromCentre(Point offset) {
    return centre() + offset;
}

std::string bjText(std::string_view key) {
    return std::string(localized(key, Table::Blackjack));
}

void playEffect(const char* file) {
    MusicUtility::playMusicEffect(file, false);
}

// The callers return right after this, so a bet or decision that the coins don't cover changes
// nothing and sends nothing.
void notEnoughChips() {
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::NotEnoughChipsToBet, ""));
}

/// A chip with its value word centred on it; tinted for the pressed face.
Ref<Sprite> chipPicture(int number, bool tinted) {
    Ref<Sprite> chip = Sprite::create(fmt::format("bj_chip{}.png", number));
    Ref<Sprite> word = Sprite::create(fmt::format("bj_word{}.png", number));
    // Without the cascade the pressed tint and a fade would colour the chip but leave its value
    // word as it was.
    chip->setCascadeColor(true);
    chip->setCascadeOpacity(true);
    const Size size = chip->getContentSize();
    chip->addChild(word, Point{size.width / 2, size.height / 2});
    if (tinted) chip->setColor(kPressed);
    return chip;
}

// Builds a new face with its own label on every call, since a node can have one parent and a
// button needs three faces.
Ref<Node> actionFace(std::string_view frame, std::string_view text, bool tinted) {
    Ref<NineSlice> face = NineSlice::create(frame, kActionButton);
    face->setCascadeColor(true);
    face->setCascadeOpacity(true);
    Ref<Label> label = Label::create(text, {.size = kActionTextSize, .font = CodeUtility::getDefaultFontname(true)});
    face->addChild(label, Point{kActionButton.width / 2, kActionButton.height / 2});
    if (tinted) face->setColor(kPressed);
    return face;
}

// The faces are normal, pressed and disabled in this order; the disabled one is grey whatever
// colour the button has.
Ref<MenuButton> actionButton(std::string_view frame, std::string_view key, MenuHandler handler) {
    const std::string text = bjText(key);
    return MenuButton::create(
        {actionFace(frame, text, false), actionFace(frame, text, true), actionFace("bj_btnGray.png", text, false)},
        std::move(handler));
}

Ref<ControlButton> cornerButton(std::string_view up, std::string_view down, bool withRulesGlyph) {
    Ref<NineSlice> normal = NineSlice::create(up, kCornerButton);
    Ref<NineSlice> pressed = NineSlice::create(down, kCornerButton);
    // The glyph belongs to the face, not to the button, so both faces need their own or it would
    // vanish while the button is pressed.
    if (withRulesGlyph) {
        normal->addChild(Sprite::create("rate_table_btn.png"), kRulesGlyph);
        pressed->addChild(Sprite::create("rate_table_btn.png"), kRulesGlyph);
    }
    Ref<ControlButton> button = ControlButton::create(normal);
    button->setBackground(ControlState::Highlighted, pressed);
    button->setPreferredSize(kCornerButton);
    button->setZoomOnTouchDown(false);
    return button;
}

}  // namespace

const BlackJackTable& BlackJackTable::small() {
    return kSmallTable;
}

const BlackJackTable& BlackJackTable::big() {
    return kBigTable;
}

const BlackJackTable& BlackJackTable::forCoins(Money coins) {
    // The limit itself still belongs to the small table: 2,000,000 coins sit down there, 2,000,001
    // at the big one.
    return coins > BlackJackLayer::kBigTableCoins ? kBigTable : kSmallTable;
}

BlackJackLayer::BlackJackLayer() : pictures_(*this, {kSheet, kCardsSheet}) {
    backKey_.claim();
}

BlackJackLayer::~BlackJackLayer() {
    // Gives up the target here too, so that GameData isn't left pointing to a page that no longer
    // exists.
    leaveGameData();
}

Money BlackJackLayer::coins() {
    return ownProfile().getTMoney();
}

bool BlackJackLayer::init() {
    // Messages left over from an earlier game must not be played into this hand.
    gameData().cleanMessageQueue();
    setCascadeOpacity(true);
    // The table is chosen before anything is built, because the picture, the chips shown and the
    // first bet depend on it. The build order matters as well: buildLayers places the option menu
    // at the option button, which buildControls creates.
    const BlackJackTable& table = BlackJackTable::forCoins(coins());
    isBigTable_ = table.isBig;
    bet_ = table.entryBet;
    buildTable();
    buildButtons();
    buildControls();
    buildLayers();
    isBusy_ = false;
    isCanExit_ = isFirstHit_ = true;
    isRewardBack_ = isFinishDone_ = wasDouble_ = willGoBuyMoney_ = false;
    showBet(bet_);
    showTableChips();
    // The table in use asks for the button of the other one: at the big table the option menu
    // offers the small one.
    post(isBigTable_ ? ShowBJWithSmallBtn : ShowBJWithBigBtn);
    enableTouches(kTouchPriority);
    observeAll();
    return true;
}

void BlackJackLayer::buildTable() {
    const Size w = visibleSize();
    Ref<NineSlice> bar = NineSlice::create("common_bg1.png", {w.width, kBottomBarHeight});
    addChild(bar, Point{0, 0}, anchor::BottomLeft, kTopZ);
    tablePicture_ = Sprite::create(getTable().picture);
    addChild(tablePicture_, centre() - Point{0, kTableDrop}, kLowestZ);

    // The shoe, the discard pile, the title and the lights come from one sheet, so a single batch
    // can draw them. The two piles lie at -1, below the title and the lights.
    Ref<SpriteBatchNode> batch = SpriteBatchNode::create(kBatchPicture);
    addChild(batch, kBatchZ);
    batch->addChild(Sprite::create("bj_poker_start.png"), fromCentre(kShoe), -1);
    batch->addChild(Sprite::create("bj_poker_end.png"), fromCentre(kDiscard), -1);
    batch->addChild(Sprite::create("bj_wordBlackjack.png"), fromCentre(kTitle));
    for (std::size_t i = 0; i < kTableLights.size(); ++i) {
        Sprite* light = batch->addChild(Sprite::create("bj_effectLight_02.png"), fromCentre(kTableLights[i]));
        light->setOpacity(0);
        light->runAction(act::forever(act::rotateBy(2, 360)));
        const auto [before, after] = kTableLightWaits[i];
        // The three cycles are equally long but start their flash after 2, 2.5 and 3 s, so the
        // lights keep flashing half a second apart.
        light->runAction(act::forever(
            act::sequence({act::delay(before), act::fadeTo(0.5f, kOpaque), act::fadeTo(0.5f, 0), act::delay(after)})));
    }
}

void BlackJackLayer::buildButtons() {
    menu_ = Menu::create();
    addChild(menu_, Point{0, 0}, kMenuZ);
    const Point c = centre();
    for (int place = 0; place < 3; ++place) {
        // The chips of both tables are built at the same three places, and showTableChips decides
        // which set is seen. The handler keeps the place and not the value, so betClick looks the
        // value up in the current table.
        for (const bool big : {false, true}) {
            const int number = BlackJackTable::of(big).chipPictures[static_cast<std::size_t>(place)];
            Ref<MenuButton> chip =
                MenuButton::create({chipPicture(number, false), chipPicture(number, true), chipPicture(number, false)},
                                   [this, place] { betClick(place); });
            (big ? bigChips_ : smallChips_)[static_cast<std::size_t>(place)] = chip;
            menu_->addChild(chip, Point{c.x + kChipX[static_cast<std::size_t>(place)], kChipsY});
        }
    }
    clearItem_ = actionButton("bj_btnRed.png", "清除", [this] { cleanClick(); });
    dealItem_ = actionButton("bj_btnGreen.png", "發牌", [this] { playClick(); });
    doubleItem_ = actionButton("bj_btnGreen.png", "加倍", [this] { doubleClick(); });
    hitItem_ = actionButton("bj_btnGreen.png", "補牌", [this] { hitClick(); });
    standItem_ = actionButton("bj_btnRed.png", "不補牌", [this] { standClick(); });
    menu_->addChild(clearItem_, Point{c.x - kButtonX, kButtonsY});
    menu_->addChild(dealItem_, Point{c.x + kButtonX, kButtonsY});
    menu_->addChild(doubleItem_, Point{c.x + kButtonX, kDoubleY});
    menu_->addChild(hitItem_, Point{c.x + kButtonX, kButtonsY});
    menu_->addChild(standItem_, Point{c.x - kButtonX, kButtonsY});
    // Hit lies exactly on deal and stand exactly on clear, so the two pairs must not be visible
    // together. The page starts with betting, which needs clear and deal.
    for (MenuItem* hidden : {doubleItem_.get(), hitItem_.get(), standItem_.get()}) hidden->setVisible(false);
}

void BlackJackLayer::buildControls() {
    const Size w = visibleSize();
    optionButton_ = cornerButton("btn_back_on.png", "btn_back_down.png", false);
    optionButton_->setHandler([this] { optionClick(); });
    addChild(optionButton_, Point{kCornerButtonInset.x, w.height - kCornerButtonInset.y}, kTopZ);
    rulesButton_ = cornerButton("btn_square_up.png", "btn_square_down.png", true);
    rulesButton_->setHandler([this] { openRateList(); });
    addChild(rulesButton_, Point{w.width - kCornerButtonInset.x, w.height - kCornerButtonInset.y}, kTopZ);

    buyChipsButton_ = createBuyChipsButton([this] { buyChipsClick(); });
    if (Label* title = buyChipsButton_->getTitleLabel()) title->setCascadeOpacity(true);
    addChild(buyChipsButton_, Point{w.width - kBuyChipsFromRight.x, kBuyChipsFromRight.y}, kTopZ);
    buttonList_ = {optionButton_, rulesButton_, buyChipsButton_};

    addChild(Sprite::create("chip_pic.png"), kChipMark, kTopZ);
    moneyLabel_ = BvNumberLabel::create("", CodeUtility::getDefaultFontname(true), kMoneyTextSize,
                                        {CodeUtility::nScreen_Bonus_Width + kMoneyBoxBase.width, kMoneyBoxBase.height},
                                        HAlign::Left, VAlign::Center);
    moneyLabel_->useCurrencyString = true;
    addChild(moneyLabel_, kMoneyLabel, Point{0, 0.5f}, kTopZ);
    // The first amount is set without counting up; later changes go through refreshMyMoney.
    moneyLabel_->setToNumber(coins(), false);
    antenna_ = addChild(AntennaLayer::createWithVegasNewPos(), kTopZ);
}

void BlackJackLayer::buildLayers() {
    ledLayer_ = addChild(BlackJackLedLayer::createWithPoint({centre().x + kLedAt.x, kLedAt.y}), kLedZ);
    scoreLayer_ = addChild(BlackJackScoreLayer::create(), kLayersZ);
    cardsLayer_ = addChild(Layer::create(), kLayersZ);
    optionLayer_ = BlackJackOptionLayer::create();
    // The menu keeps its place on the screen while it scales about the option button.
    const Point button = optionButton_->getPosition();
    // Example: with the button at (18, 302), a child at (60, 200) moves to (42, -102), and the
    // layer's own place at the button brings it back to (60, 200).
    for (const Ref<Node>& child : optionLayer_->getChildren()) child->setPosition(child->getPosition() - button);
    addChild(optionLayer_, button, anchor::BottomLeft, kTopZ);
    effectsLayer_ = addChild(Layer::create(), kLayersZ);
    GameData& data = gameData();
    if (data.getWillShowBJInfo()) {
        // The flag is cleared as soon as the card is made, so the next blackjack page doesn't show
        // it again.
        data.setWillShowBJInfo(false);
        infoLayer_ = addChild(BlackJackInfoLayer::create(), kTopZ);
    }
}

void BlackJackLayer::showTableChips() {
    for (std::size_t i = 0; i < 3; ++i) {
        bigChips_[i]->setVisible(isBigTable_);
        smallChips_[i]->setVisible(!isBigTable_);
    }
}

void BlackJackLayer::observeAll() {
    observe(SessionStatusDone, [this] { notifyRefreshStatus(); });
    // The text itself isn't read, as the amount comes from the profile. Its presence decides the
    // manner: without a text the label counts to the new amount, with one it jumps there.
    observe(SetTMoney, [this](Text* amount) { refreshMyMoney(amount == nullptr); });
    observe(BlackJackPopLayer, [this] { notifyPopLayer(); });
    observe(ShowBlackJackOptionBtn, [this] { notifyShowOpenMainBtn(); });
    observe(BJChangeToSmallTable, [this] { notifyBJChangeToSmallTable(); });
    observe(BJChangeToBigTable, [this] { notifyBJChangeToBigTable(); });
    // A refused deal gives the bet back to the player.
    observe(BetOff, [this] { notifyBetOff(); });
}

MenuItem* BlackJackLayer::getChip(bool bigTable, int chip) const {
    // The place must be 0, 1 or 2.
    return (bigTable ? bigChips_ : smallChips_)[static_cast<std::size_t>(chip)];
}

// The stage and the queue

void BlackJackLayer::viewDidAppear() {
    // The page must be the target before the queue is taken up below, since messages are meant for
    // the target.
    gameData().setTarget(this);
    MusicUtility::playBackgroundMusic(kLobbyMusic, false, true);
    MusicUtility::playBackgroundMusic(kMusic, true, true);
    // What came while another page covered this one waits in the queue.
    getCommandArrayObject();
}

void BlackJackLayer::viewWillDisappear() {
    // Once the page is covered it stops being the target, so no message is played on a table that
    // the player can't see.
    leaveGameData();
}

void BlackJackLayer::viewDidDisappear() {
    MusicUtility::playBackgroundMusic(kMusic, false, true);
    MusicUtility::playBackgroundMusic(kLobbyMusic, true, true);
}

void BlackJackLayer::onExit() {
    leaveGameData();
    Layer::onExit();
}

void BlackJackLayer::leaveGameData() {
    // The data can already be gone when the page is torn down, so it is checked before gameData()
    // is used.
    if (!GameGlobal::dataModal) return;
    GameData& data = gameData();
    // This runs from viewWillDisappear, onExit and the destructor. Comparing with this page makes
    // the repeats harmless and keeps a page that has since become the target from losing its
    // messages.
    if (data.getTarget() == this) data.setTarget(nullptr);
}

bool BlackJackLayer::isGameDataTarget() const {
    return GameGlobal::dataModal && gameData().getTarget() == this;
}

// Touches: the page takes every touch that its buttons leave, so nothing below it reacts.

bool BlackJackLayer::onTouchBegan(const Touch& touch) {
    // A hidden page lets touches through to whatever lies below.
    if (!isVisibleInTree()) return false;
    // The first finger is the tracked one; further fingers are swallowed all the same by the
    // return value.
    if (!trackedTouch_) trackedTouch_ = touch.id;
    return true;
}

void BlackJackLayer::onTouchMoved(const Touch&) {}

void BlackJackLayer::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ == touch.id) trackedTouch_.reset();
}

void BlackJackLayer::onTouchCancelled(const Touch& touch) {
    onTouchEnded(touch);
}

// States

void BlackJackLayer::buttonChangByState(BlackJackStateType state) {
    // Sets the buttons alone. changeTable relies on that: it wants the betting buttons without the
    // coin check and the pump's restart that flagChangByState would bring.
    state_ = state;
    auto show = [](MenuItem* item, bool visible, bool enabled) {
        item->setVisible(visible);
        item->setEnabled(enabled);
    };
    switch (state) {
    case BlackJackStateType::Betting:
        show(clearItem_, true, true);
        show(dealItem_, true, true);
        for (MenuItem* item : {doubleItem_.get(), hitItem_.get(), standItem_.get()}) item->setVisible(false);
        return;
    case BlackJackStateType::Cleared:
        // With a bet of 0 there is nothing to clear or deal. Both buttons stay visible but grey
        // until a chip brings back Betting.
        clearItem_->setEnabled(false);
        dealItem_->setEnabled(false);
        return;
    case BlackJackStateType::Waiting:
    case BlackJackStateType::Disabled:
        // Hit and stand already appear here, but grey, so a deal swaps the pairs at once and no
        // decision can be sent before the server asks for one.
        for (MenuItem* item : {clearItem_.get(), dealItem_.get(), doubleItem_.get()}) item->setVisible(false);
        show(hitItem_, true, false);
        show(standItem_, true, false);
        return;
    case BlackJackStateType::DecisionWithDouble:
        // The decision states don't touch clear and deal: they were hidden by Waiting, which
        // playClick sets before a hand begins.
        show(doubleItem_, true, true);
        show(hitItem_, true, true);
        show(standItem_, true, true);
        return;
    case BlackJackStateType::Decision:
        doubleItem_->setVisible(false);
        show(hitItem_, true, true);
        show(standItem_, true, true);
        return;
    }
}

// Both sets are switched, the hidden one too, so the chips are right whichever table is shown
// next.
void BlackJackLayer::enableChips(bool enabled) {
    for (std::size_t i = 0; i < 3; ++i) {
        smallChips_[i]->setEnabled(enabled);
        bigChips_[i]->setEnabled(enabled);
    }
}

void BlackJackLayer::flagChangByState(BlackJackStateType state) {
    // The buttons come first, because resetHand ends by releasing the pump, and a message played
    // from there may set a new state that must not be overwritten.
    buttonChangByState(state);
    switch (state) {
    case BlackJackStateType::Betting: resetHand(); return;
    case BlackJackStateType::Cleared: showChipHint(); return;
    case BlackJackStateType::Waiting:
        // From the deal on the hand is running: buyChipsClick now stores the wish instead of
        // leaving the page, and notifyBetOff accepts a refusal. clearHand sets the flag back.
        isCanExit_ = false;
        enableChips(false);
        return;
    // The double has now been offered, so the next decision of this hand no longer counts as the
    // first.
    case BlackJackStateType::DecisionWithDouble: isFirstHit_ = false; return;
    case BlackJackStateType::Decision:
    case BlackJackStateType::Disabled: return;
    }
}

void BlackJackLayer::resetHand() {
    clearHand();
    checkCoinsAfterReset();
    // The pump is released last, so the next message finds an empty table and fresh flags.
    busydone();
}

void BlackJackLayer::clearHand() {
    menu_->setTouchEnabled(true);
    enableChips(true);
    // The result show is stopped before the table is emptied, so its timers can't add effects to
    // the new hand.
    stopResultEffects();
    cardsLayer_->removeAllChildren();
    wasDouble_ = isFinishDone_ = isRewardBack_ = false;
    isCanExit_ = isFirstHit_ = true;
    post(BJScore);
    // The bet carries over to the next hand. This also corrects the display after a double: with a
    // bet of 10,000 it showed 20,000, while bet_ stayed at 10,000.
    showBet(bet_);
}

void BlackJackLayer::checkCoinsAfterReset() {
    // The measure is the table's lowest hand, not the current bet: with 30,000 coins at the small
    // table nothing is reported here, even if the bet is 100,000. playClick checks the bet itself.
    if (coins() < getTable().entryBet) {
        notEnoughChips();
        return;
    }
    if (!willGoBuyMoney_) return;
    // The wish is used up before the delayed step runs. If a new hand has been dealt within that
    // half second, buyChipsClick just stores it again.
    willGoBuyMoney_ = false;
    later(kBuyChipsAfterReset, [this] { buyChipsClick(); });
}

void BlackJackLayer::showChipHint() {
    const Size w = visibleSize();
    const Point c = centre();
    // The dim lies lowest in cardsLayer_, which was added after the menu at the same z, so it
    // darkens the real buttons too.
    cardsLayer_->addChild(ColorLayer::create(kBlack, kDim, w), kLowestZ);
    cardsLayer_->addChild(Sprite::create("bj_arrow1.png"), Point{c.x + kArrowX, kArrow1Y});
    Sprite* bobbing = cardsLayer_->addChild(Sprite::create("bj_arrow2.png"), Point{c.x + kArrowX, kArrow2Y});
    bobbing->runAction(
        act::forever(act::sequence({act::moveBy(0.25f, {0, kArrowBob}), act::moveBy(0.25f, {0, -kArrowBob})})));
    for (std::size_t i = 0; i < 3; ++i) {
        // These are pictures without handlers, laid over the dimmed chips so that they stand out;
        // the menu's own chips below them take the tap. The next clearHand removes the whole hint.
        cardsLayer_->addChild(chipPicture(getTable().chipPictures[i], false), Point{c.x + kChipX[i], kChipsY});
    }
}

void BlackJackLayer::showBet(Money amount) const {
    post(BlackJackLed, fmt::format("{}", amount));
}

// Bets and decisions

void BlackJackLayer::betClick(int chip) {
    const BlackJackTable& table = getTable();
    // The cap is applied before the coins are checked. With a bet of 10,000 at the small table,
    // the 500,000 chip gives 500,000 and not 510,000, so 505,000 coins are enough.
    const Money raised = std::min(bet_ + table.chips[static_cast<std::size_t>(chip)], table.highestBet);
    if (coins() < raised) {
        notEnoughChips();
        return;
    }
    // The bet is stored before the state changes, because the reset that Betting starts shows bet_
    // again.
    bet_ = raised;
    showBet(bet_);
    flagChangByState(BlackJackStateType::Betting);
    playEffect(chip == 2 ? "chipwin.mp3" : "chipone.mp3");
}

void BlackJackLayer::cleanClick() {
    // From here the chips count from zero: the 10,000 chip then gives 10,000, whereas on entry it
    // raises the first bet to 20,000.
    bet_ = 0;
    post(BlackJackLed, "0");
    playEffect("blackJack_btn1.mp3");
    flagChangByState(BlackJackStateType::Cleared);
}

void BlackJackLayer::playClick() {
    // A bet of 0 is refused with the same dialog as too few coins.
    if (coins() < bet_ || bet_ <= 0) {
        notEnoughChips();
        return;
    }
    post(BJCloseOption);
    // The buttons and chips are locked before the command goes out, so a quick second tap can't
    // deal twice or change the bet that was sent. A bet of 10,000 goes out as "slot_machine 10
    // 10000".
    flagChangByState(BlackJackStateType::Waiting);
    DataProcess::sendString(fmt::format("slot_machine 10 {}", bet_));
    playEffect("blackJack_btn1.mp3");
}

void BlackJackLayer::hitClick() {
    // The buttons stay locked until one of the decision states or a reset sets them again.
    flagChangByState(BlackJackStateType::Waiting);
    DataProcess::sendString("slot10_hitP");
    playEffect("blackJack_btn2.mp3");
}

void BlackJackLayer::standClick() {
    flagChangByState(BlackJackStateType::Waiting);
    DataProcess::sendString("slot10_stand");
    playEffect("blackJack_btn1.mp3");
    post(BJreduceScoreLabel);
}

void BlackJackLayer::doubleClick() {
    // The profile's coins must cover the bet once more; otherwise the decision stays open and hit
    // and stand can still be chosen.
    if (coins() < bet_) {
        notEnoughChips();
        return;
    }
    flagChangByState(BlackJackStateType::Waiting);
    DataProcess::sendString("slot10_double");
    // The flag lasts until clearHand. bet_ itself isn't doubled, so the next hand starts from the
    // single bet.
    wasDouble_ = true;
    playEffect("blackJack_btn3.mp3");
    showDoubleEffect();
}

void BlackJackLayer::showDoubleEffect() {
    Ref<NineSlice> line = NineSlice::create("bj_double_line0.png", kDoubleLineSize);
    line->setOpacity(0);
    effectsLayer_->addChild(line, fromCentre(kDoubleLine), anchor::BottomLeft, kLowestZ);
    // The amount is fixed now and posted when the line has faded in after 0.2 s. The line is gone
    // after 0.9 s and the word after 1.7 s, and both remove themselves.
    const Money doubled = bet_ * 2;
    line->runAction(act::sequence({act::fadeTo(0.2f, kOpaque), act::call([this, doubled] { showBet(doubled); }),
                                   act::delay(0.5f), act::fadeTo(0.2f, 0), act::removeSelf()}));
    Sprite* word = effectsLayer_->addChild(Sprite::create("bj_wordDouble.png"), fromCentre(kDoubleWord), kLowestZ);
    word->setScale(0);
    word->runAction(act::sequence({act::easeInOut(act::scaleTo(0.2f, 1), 2), act::delay(1.5f), act::removeSelf()}));
}

void BlackJackLayer::notifyBetOff() {
    // Only a deal that the server has not begun to play is refused.
    if (!isGameDataTarget() || isCanExit_ || !cardsLayer_->getChildren().empty()) return;
    flagChangByState(BlackJackStateType::Betting);
}

// Pages, the option menu and the tables

void BlackJackLayer::optionClick() {
    // The back key comes here as well, past the button's own check, so a menu that is already open
    // must not be opened again.
    if (!optionButton_->isEnabled()) return;
    optionButton_->setEnabled(false);
    optionButton_->runAction(act::sequence({act::easeBackIn(act::scaleTo(0.15f, 0)), act::hide()}));
    optionLayer_->open();
}

void BlackJackLayer::notifyShowOpenMainBtn() {
    optionButton_->setEnabled(true);
    // A shrink from optionClick may still be running, and its closing hide would make the button
    // vanish again.
    optionButton_->stopAllActions();
    // The button is reset to the end of optionClick's animation, then waits 0.25 s and grows back
    // to full size.
    optionButton_->setScale(0);
    optionButton_->setVisible(false);
    optionButton_->runAction(act::sequence({act::delay(0.25f), act::show(), act::easeBackOut(act::scaleTo(0.15f, 1))}));
}

void BlackJackLayer::notifyPopLayer() {
    if (LayerPushScene::running()) popPage();
    // The server is told that the player leaves even if no page stack is running to pop.
    DataProcess::sendString("slot10_leave");
}

void BlackJackLayer::changeTable(bool big) {
    if (isBigTable_ == big) return;
    DataProcess::sendString("slot10_leave");
    // The old hand ends here: its cards, effects, delayed steps and messages go with it.
    ++generation_;
    stopResultEffects();
    gameData().cleanMessageQueue();
    // A step that would have released the pump may just have been dropped, so the pump is freed
    // here or it would wait on.
    isBusy_ = false;
    tablePicture_->removeFromParent();
    // The side changes before the lines below, since getTable() and the chips shown follow it.
    isBigTable_ = big;
    tablePicture_ = Sprite::create(getTable().picture);
    addChild(tablePicture_, centre() - Point{0, kTableDrop}, kLowestZ);
    showTableChips();
    bet_ = getTable().entryBet;
    post(big ? ShowBJWithSmallBtn : ShowBJWithBigBtn);
    // A new table starts a new hand, but only the big table's own price is checked, by clearing the bet.
    buttonChangByState(BlackJackStateType::Betting);
    clearHand();
    // This must come after clearHand, which would otherwise wipe the chip hint at once. Example:
    // with 400,000 coins the big table's entry bet of 500,000 is out of reach, so the bet becomes
    // 0 and the player picks a chip.
    if (big && coins() < kBigTable.entryBet) cleanClick();
}

void BlackJackLayer::buyChipsClick() {
    // A running hand isn't left for the shop: the wish is kept, and checkCoinsAfterReset opens the
    // page after the hand.
    if (isCanExit_) {
        pushPage(PushLayer::Purchase);
        return;
    }
    willGoBuyMoney_ = true;
}

void BlackJackLayer::openRateList() {
    addChild(VegasIntroLayer::create(VegasIntroType::BlackJack), kTopZ);
}

void BlackJackLayer::refreshMyMoney(bool animated) {
    moneyLabel_->setToNumber(coins(), animated);
}

// Cards

void BlackJackLayer::dellingCardDelay(float delay, bool isPlayer, const std::string& code, int position) {
    // The card's data is an object of its own, so the delayed step can hold it until the card is
    // due.
    Ref<BJDellingParam> card = BJDellingParam::create(isPlayer, code, position);
    if (delay <= 0) {
        dellingCard(*card);
        return;
    }
    later(delay, [this, card] { dellingCard(*card); });
}

void BlackJackLayer::dellingCard(const BJDellingParam& card) {
    Ref<BlackJackPoker> poker = BlackJackPoker::createWithPlayerCard(card.isPlayer);
    // The card counts as on the table from here, even while it flies: notifyBetOff no longer
    // accepts a refusal, and clearHand takes the card away.
    cardsLayer_->addChild(poker);
    poker->setColorCount(card.cardCode);
    poker->dellingTo(card.cardIndex);
}

void BlackJackLayer::putCard(bool isPlayer, const std::string& code, int position) {
    Ref<BlackJackPoker> poker = BlackJackPoker::createWithPlayerCard(isPlayer);
    cardsLayer_->addChild(poker);
    poker->setColorCount(code);
    // The same steps as dellingCard, except that the card appears in its place instead of flying
    // from the shoe.
    poker->putTo(position);
}

void BlackJackLayer::later(float seconds, std::function<void()> step) {
    // The number is copied now and compared when the time is up: a step planned at 4 does nothing
    // if a table switch has made it 5.
    const int generation = generation_;
    scheduleOnce(seconds, [this, generation, step = std::move(step)] {
        if (generation == generation_) step();
    });
}

}  // namespace morvo
