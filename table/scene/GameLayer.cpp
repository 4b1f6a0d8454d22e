/*
 * Runs the table scene: it stacks the table's layers, works through the queued game messages and
 * keeps track of the player's own seat. getCommandArrayObject is the pump; it stops while isBusy_
 * or isTurnBusy_ is set or when a handler asks to wait, and nextCmd or busydone starts it again.
 * The own seat, or the last one held, is the base that turns server seats into display positions.
 * initGame resets the table on entry, on a change of table and on a sit-and-go restart, and ends
 * by running the pump.
 */
#include "table/scene/GameLayer.h"

#include <array>
#include <climits>

#include "core/bridge/DataProcess.h"
#include "core/bridge/GetHost.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/DealerParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/TmAdBigLoadingParam.h"
#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextTools.h"
#include "core/widgets/AutoSizeLabel.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/pages/MessageNode.h"
#include "table/analysis/CardAnalysisLayer.h"
#include "table/cards/PokersLayer.h"
#include "table/chips/ChipsLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/UILayer.h"
#include "table/decor/ChairsLayer.h"
#include "table/decor/SpotLightLayer.h"
#include "table/emotes/EmoticonAnimationPlayer.h"
#include "table/emotes/GameMessageLayer.h"
#include "table/items/AimLayer.h"
#include "table/items/GameTipsLayer.h"
#include "table/items/ItemsLayer.h"
#include "table/items/SuperAnimationPlayer.h"
#include "table/rewards/AntennaLayer.h"
#include "table/rewards/RewardLayer.h"
#include "table/scene/ChairMapping.h"
#include "table/scene/TableValues.h"
#include "table/scratch/ScratchBtnLayer.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatNotifications.h"
#include "table/seats/SeatRing.h"
#include "table/sitting/BringMoneyLayer.h"
#include "table/sitting/BuyInLayer.h"
#include "table/sitting/SitsLayer.h"

namespace morvo {
namespace {

// The table's layers, bottom to top.
constexpr int kChairsZ = INT_MIN;
constexpr int kSpotLightZ = INT_MIN + 1;
constexpr int kLabelsZ = INT_MIN + 2;
constexpr int kDealerButtonZ = INT_MIN + 4;
constexpr int kPlayersZ = INT_MIN + 6;
constexpr int kSideFeaturesZ = INT_MIN + 7;
constexpr int kPokersZ = INT_MIN + 8;
constexpr int kChipsZ = INT_MIN + 9;
constexpr int kAntennaZ = INT_MIN + 19;
constexpr int kSitsZ = INT_MIN + 28;
constexpr int kRewardZ = 11;
constexpr int kEmotesZ = 10;
// Thrown items, the table's item effects and the tip button
constexpr int kItemPlayerZ = 10;
constexpr int kAimZ = 10;
constexpr int kItemsZ = INT_MIN + 18;
constexpr int kTipsZ = INT_MIN + 29;
// The highest possible order, so no sibling can cover the hint.
constexpr int kDealerHintZ = INT_MAX;

// The blind and entry-fee labels along the top right corner, from the visible size's top right.
constexpr float kLabelFontSize = 9;
constexpr float kLabelMinFontSize = 6;
constexpr Size kLabelValueBox{70, 16};
constexpr Point kBlindsTitle{-2, -6};
constexpr Point kBlindsValue{-2, -16};
constexpr Point kFeeTitle{-2, -26};
constexpr Point kFeeValue{-2, -36};

// The dealer hint: a bubble under the dealer, once.
constexpr float kDealerHintY = 225;
constexpr float kDealerHintFontSize = 14;
constexpr MessageType kDealerHintLook = static_cast<MessageType>(5);
constexpr float kDealerHintSeconds = 5;

// The dealer button's places by display position (or sit-and-go chair), and where it waits off the table.
constexpr std::array<Point, kSeatCount> kDealerButton{{
    {234, 115},
    {74, 115},
    {77, 124},
    {77, 188},
    {149, 202},
    {283, 202},
    {354, 188},
    {354, 124},
    {283, 115},
}};
constexpr Point kOffTable{-600, -600};
constexpr float kDealerMoveSeconds = 0.6f;
constexpr float kSeatButtonsSeconds = 6;
constexpr float kInGameDelay = 0.1f;

constexpr std::string_view kMusic = "Music/Background/GameMixTwo.ogg";
constexpr std::string_view kVipMusic = "Music/Background/game_vip.ogg";

constexpr std::string_view kOpenStandTimer = "openStandButton";
constexpr std::string_view kOpenReplaceTimer = "openReplaceButton";

/// A finished hand counts towards these events until an account has played this many.
constexpr int kCountedHands = 5;

std::string gameText(std::string_view key) {
    return std::string(localized(key, Table::Game));
}

// Both names are string literals, so the callers may pass data() on as a null-terminated string. A
// view into a longer string would break that.
std::string_view tableMusic() {
    return gameData().getGameType() == GameData::kVipTable ? kVipMusic : kMusic;
}

Ref<AutoSizeLabel> valueLabel(std::string_view placeholder) {
    Ref<AutoSizeLabel> label = AutoSizeLabel::create(placeholder, CodeUtility::getDefaultFontname(false),
                                                     kLabelFontSize, kLabelValueBox, HAlign::Right, VAlign::Center);
    // The placeholder is a long sample value, so the size fitted here leaves room for large
    // amounts.
    label->autoSizeToFit(kLabelMinFontSize);
    return label;
}

// The title copies the value label's font size, so the value label has to be created and fitted
// first.
Ref<Label> titleLabel(std::string_view text, const Label& value) {
    return Label::create(text, {.size = value.getFontSize(), .font = CodeUtility::getDefaultFontname(false)});
}

Point dealerButtonPoint(int display) {
    // The test guards the array index. A position that is no seat, such as kNoChair, sends the
    // button off the table.
    return isSeat(display) ? centered(kDealerButton[static_cast<std::size_t>(display)]) : kOffTable;
}

/// The stored count of finished hands of an account.
Setting<int> playedCounter(std::string account) {
    // The account came by value, so only this copy changes: "a@b" is stored under
    // "playedCounter_a_at_b". An account without an entry starts at 0.
    CodeUtility::replaceString(account, "@", "_at_");
    return {"playedCounter_" + account, 0};
}

}  // namespace

bool GameLayer::onRingTable() {
    // Sit-and-go is neither of these types. The tip button, the gauge and the stand and replace
    // buttons all depend on this test.
    const int type = gameData().getGameType();
    return type == GameData::kBasicTable || type == GameData::kVipTable;
}

GameLayer* GameLayer::gameLayer() {
    // Set by init and cleared by the destructor, so callers must expect null when there is no
    // table.
    return liveInstance<GameLayer>().get();
}

bool GameLayer::init() {
    setCascadeOpacity(true);
    // Registered before the layers are built, so a child can already find the table during its own
    // creation, though the table's layer pointers are then only partly filled.
    liveInstance<GameLayer>() = this;
    buildLayers();
    showDealerHint();
    DataProcess::sendString("get_camp_mood_list");
    DataProcess::sendString("act_moods_backpack");
    DataProcess::sendString("store_mood_backpack");
    CodeUtility::addBigLoadingView(false, false);
    postLoadingStep("準備玩家座位中..", 0.6f, 4);
    observeDialogs();
    post(GameAchieveDone);
    return true;
}

GameLayer::~GameLayer() {
    // Only one table may be alive at a time: this clears the entry without asking which table it
    // holds.
    liveInstance<GameLayer>() = nullptr;
}

void GameLayer::buildLayers() {
    Ref<ChairsLayer> chairs = ChairsLayer::create();
    chairsLayer_ = addChild(chairs, kChairsZ);
    Ref<SpotLightLayer> spotLight = SpotLightLayer::create();
    spotLightLayer_ = addChild(spotLight, kSpotLightZ);
    buildLabels();
    buildPlayers();
    buildDealerButton();
    // Emoticons and phrases
    Ref<EmoticonAnimationPlayer> emoticons = EmoticonAnimationPlayer::create();
    emoticonPlayer_ = addChild(emoticons, kEmotesZ);
    Ref<GameMessageLayer> messages = GameMessageLayer::create();
    messageLayer_ = addChild(messages, kEmotesZ);
    addChild(SuperAnimationPlayer::create(), kItemPlayerZ);
    AimLayer* aim = addChild(AimLayer::create(), kAimZ);
    // The aim layer starts hidden and has to be switched on by whoever needs it.
    aim->showAimLayer(false);
}

void GameLayer::buildPlayers() {
    Ref<PlayersLayer> players = PlayersLayer::create();
    playersLayer_ = addChild(players, kPlayersZ);
    // The table's side features
    Ref<CardAnalysisLayer> gauge = CardAnalysisLayer::create();
    // Hidden until the seats have finished turning; notifyPlayersTurnDone then shows it, on ring
    // tables only.
    gauge->setVisible(false);
    caLayer_ = addChild(gauge, kSideFeaturesZ);
    addChild(ScratchBtnLayer::create(), kSideFeaturesZ);
    Ref<PokersLayer> pokers = PokersLayer::create();
    pokersLayer_ = addChild(pokers, kPokersZ);
    Ref<ChipsLayer> chips = ChipsLayer::create();
    chipsLayer_ = addChild(chips, kChipsZ);
    addChild(AntennaLayer::create(), kAntennaZ);
    itemsLayer_ = addChild(ItemsLayer::create(), kItemsZ);
    Ref<SitsLayer> sits = SitsLayer::create();
    sitsLayer_ = addChild(sits, kSitsZ);
    if (onRingTable()) addChild(GameTipsLayer::create(), kTipsZ);
}

void GameLayer::buildLabels() {
    const Point topRight = fromScreen(anchor::TopRight);
    // The value comes before its title because titleLabel reads the font size from it.
    blindsValue_ = valueLabel("1000萬 / 1000萬");
    const std::string title = fmt::format("{}:{}", gameData().getGameRoomTypeName(), gameText("大小盲注"));
    blindsTitle_ = titleLabel(title, *blindsValue_);
    addChild(blindsTitle_, topRight + kBlindsTitle, anchor::Right, kLabelsZ);
    addChild(blindsValue_, topRight + kBlindsValue, anchor::Right, kLabelsZ);
    // The labels hold only sample text at this point, so they stay hidden until real amounts are
    // set.
    blindsTitle_->setVisible(false);
    blindsValue_->setVisible(false);
    // On other tables feeTitle_ and feeValue_ are not created here, so code that uses them must
    // allow for null.
    if (gameData().getGameType() != GameData::kSitAndGo) return;
    feeValue_ = valueLabel("1000萬 + 1000萬");
    feeTitle_ = titleLabel(gameText("參賽金額"), *feeValue_);
    addChild(feeTitle_, topRight + kFeeTitle, anchor::Right, kLabelsZ);
    addChild(feeValue_, topRight + kFeeValue, anchor::Right, kLabelsZ);
    feeTitle_->setVisible(false);
    feeValue_->setVisible(false);
}

void GameLayer::buildDealerButton() {
    dealerButton_ = Sprite::create("d.png");
    addChild(dealerButton_, dealerButtonPoint(chairs::kNoChair), kDealerButtonZ);
    // Visibility doubles as a state: dealerProcess places a hidden button at once and slides a
    // visible one.
    dealerButton_->setVisible(false);
}

void GameLayer::showDealerHint() {
    DealerParam* dealer = model().settingData->getDealerParam();
    if (!dealer || !dealer->getIsShow()) return;
    Ref<MessageParam> hint = MessageParam::create();
    hint->setMessage(gameText("點擊荷官即可選擇\n屬於你的幸運女神"));
    hint->setFontSize(kDealerHintFontSize);
    hint->setMessageType(kDealerHintLook);
    Ref<MessageNode> bubble = MessageNode::createWithMessageParam(hint);
    if (bubble) {
        // Half of the screen's extra height is added, which keeps the bubble level with content
        // centred on taller screens.
        const Point at{visibleSize().width / 2, kDealerHintY + CodeUtility::nScreen_Bonus_Height / 2};
        addChild(bubble, at, anchor::Top, kDealerHintZ)->show(kDealerHintSeconds, true);
    }
    // Clearing the flag is what limits the hint to one showing; later tables return at the test
    // above.
    dealer->setIsShow(false);
}

void GameLayer::observeDialogs() {
    // A null choice is valid for the two money dialogs and means that nothing was chosen; the
    // methods handle it themselves.
    observe(BringInDone, [this](BringMoneyParam* choice) { getBringInObj(choice); });
    observe(BuyInDone, [this](BuyInParam* choice) { getBuyInObj(choice); });
    observe(GameSuccess, [this] { notifyGameSuccess(); });
    observe(SNGRestartProcess, [this] { notifySNGRestartProcess(); });
    observe(ShowRewardLayer, [this](RewardLayerParam* reward) { notifyShowRewardLayer(reward); });
    observe(ShowRewardLayerDelay, [this](RewardLayerParam* reward) { notifyShowRewardLayerDelay(reward); });
}

void GameLayer::onEnter() {
    Layer::onEnter();
    removedLoadingView_ = false;
    tipStatus_ = TipsFlags::TipDealer;
    // The target is set before initGame, whose last steps run the pump and may handle messages
    // that are already queued.
    gameData().setTarget(this);
    initGame();
}

void GameLayer::onExit() {
    gameData().setTarget(nullptr);
    MusicUtility::playBackgroundMusic(tableMusic().data(), false, true);
    Layer::onExit();
}

// The pump

void GameLayer::notifyNewMessage(int) {
    // A new message also ends a handler's Wait, because between runs only the two busy flags hold
    // the pump.
    getCommandArrayObject();
}

void GameLayer::getCommandArrayObject() {
    // A layer that resumes from inside a handler only lets the loop below go on; so does a message that arrives.
    if (pumping_) {
        resumeAsked_ = true;
        return;
    }
    pumping_ = true;
    KeyValueParam message;
    // The busy flags are tested before the pop, so a message stays in the queue while the table is
    // busy. They are tested again after each handler, since a handler may set them.
    while (!isBusy_ && !isTurnBusy_ && gameData().popQueuedMessage(&message)) {
        // Cleared for each message, so a request made during an earlier handler cannot cancel the
        // Wait of this one.
        resumeAsked_ = false;
        // If a handler calls busydone and then returns Wait, the nested call has only set
        // resumeAsked_, and the loop goes on here. Without that flag the request would be lost and
        // the queue would stand still.
        if (handle(message) == Ending::Wait && !resumeAsked_) break;
    }
    pumping_ = false;
}

GameLayer::Ending GameLayer::handle(const KeyValueParam& message) {
    const Handler handler = handlerFor(message.key);
    // The table's side features and its keys without a handler pass.
    return handler ? (this->*handler)(message) : Ending::GoOn;
}

void GameLayer::nextCmd() {
    // Ends a handler's Wait but leaves isBusy_ as it is; use busydone when that flag was set.
    getCommandArrayObject();
}

void GameLayer::busydone() {
    // The flag must fall before the pump is called, or the loop would stop at its first test.
    // isTurnBusy_ is separate and still holds the pump if the seats are turning.
    isBusy_ = false;
    getCommandArrayObject();
}

void GameLayer::busydoneDelay() {
    busydone();
}

void GameLayer::prebusydoneDelay(float seconds) {
    // This sets no flag itself, so isBusy_ must already be set if the queue is to stand still
    // during the delay.
    runAction(act::after(seconds, [this] { busydoneDelay(); }));
}

// Seats

int GameLayer::getMyPos() const {
    // Seat 0 is a real seat, hence the test for >= 0. After standing up the last seat still serves
    // as base, so the view does not turn; the result is -1 when no seat has been held.
    return mySeat_ >= 0 ? mySeat_ : lastSeat_;
}

int GameLayer::sngTransform(int display) const {
    // Takes a display position, not a server seat, so displayOf has to come first, as in
    // dealerProcess.
    return chairs::sngTransform(display, getMyPos(), gameData().getGameType() == GameData::kSitAndGo);
}

int GameLayer::sngTransformBack(int value) const {
    return chairs::sngTransformBack(value, getMyPos(), gameData().getGameType() == GameData::kSitAndGo);
}

int GameLayer::displayOf(int seat) const {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function with two arguments.
    return morvo::displayOf(seat, getMyPos());
}

// The course of the table

void GameLayer::postLoadingStep(std::string_view text, float percent, float seconds) {
    post(UpdataLoading, TmAdBigLoadingParam::create(gameText(text), percent, seconds));
}

void GameLayer::initGame() {
    post(UnListenMoneyChange);
    idleDialogShown_ = false;
    // A player who is still choosing a seat keeps that menu; anyone else is set to wait for the
    // next hand.
    if (UILayer* bar = UILayer::uiLayer(); bar && bar->getMenuC() != MenuTags::ChooseSeat) {
        bar->menuSetting(MenuTags::WaitNextHand);
    }
    if (pokersLayer_) pokersLayer_->initPokers();
    if (chipsLayer_) chipsLayer_->initChips();
    if (playersLayer_) {
        playersLayer_->initplayers();
        playersLayer_->stopProgress();
        playersLayer_->initCount();
    }
    // Texts kept from the previous hand must go before the pump runs, or a delayed step could
    // replay them.
    currentPlayingText_.clear();
    finish1ArrayStr_.clear();
    if (spotLightLayer_) spotLightLayer_->spotLightOffNoAnima();
    if (itemsLayer_) itemsLayer_->initItemLayer();
    // Comes after the resets, so queued messages meet an empty table. It also clears the isBusy_
    // set by notifySNGRestartProcess.
    busydone();
    tipStatus_ = TipsFlags::TipDealer;
}

void GameLayer::getMyPosProcess(int seat) {
    // Standing up from seat 4 stores 4 in lastSeat_, and getMyPos goes on giving 4 once mySeat_ is
    // -1.
    if (seat == -1 && mySeat_ >= 0) lastSeat_ = mySeat_;
    // Seats are placed only on the step from no seat to a seat; hearing the same seat again moves
    // nothing.
    const bool takesSeat = mySeat_ == -1 && seat >= 0;
    // Must be read before mySeat_ changes. After standing up from 4 and sitting down on 7, the
    // previous base is 4 and the new one 7.
    const int previousBase = getMyPos();
    // The seats place themselves by the new own seat, so it is known before they move.
    mySeat_ = seat;
    if (takesSeat && playersLayer_) placeSeats(*playersLayer_, seat, previousBase);
    // A snapshot that came before the own seat was known has waited for this moment. exchange uses
    // up the flag even if the text is too short to play. Either branch ends in busydone, so the
    // pump always resumes.
    if (std::exchange(hasPendingCurrentPlaying_, false) && currentPlayingText_.size() >= 4) {
        curryPlayingProcess(currentPlayingText_);
    } else {
        busydone();
    }
}

void GameLayer::placeSeats(PlayersLayer& players, int ownSeat, int previousBase) {
    // Three cases, tested in this order: the first seat at this table, a seat after changing
    // tables, and sitting down again. The first two place the seats directly, while the last only
    // stores how far they have to turn.
    if (isFirstInTable_) {
        isFirstInTable_ = false;
        postLoadingStep("準備玩家資訊中..", 0.9f, 1);
        if (gameData().getGameType() == GameData::kSitAndGo) {
            players.firstAdjPlayerPos(ownSeat);
            // A sit-and-go table starts with seat 0 as dealer, so the button can be placed without
            // waiting for a hand.
            dealerSeat_ = 0;
            dealerProcess();
        } else {
            players.firstAdjPlayerPos(morvo::displayOf(0, ownSeat));
        }
    } else if (isReplaceRoomFlag_) {
        // Sitting at the new table after changing tables.
        isReplaceRoomFlag_ = false;
        isFirstInTable_ = false;
        players.firstAdjPlayerPos(morvo::displayOf(previousBase, ownSeat));
    } else if (lastSeat_ >= 0) {
        // Sitting down again at the same table, maybe on another seat: the seats turn the shorter way round.
        players.setTurnRightCount(0);
        players.setTurnLeftCount(0);
        players.setTurnRightCountRefence(0);
        players.setTurnLeftCountRefence(0);
        const Rotation steps = rotationSteps(lastSeat_, ownSeat);
        if (steps.clockwise > 0) {
            players.setTurnRightCount(steps.clockwise);
            players.setTurnRightCountRefence(steps.clockwise);
        } else {
            players.setTurnLeftCount(steps.anticlockwise);
            players.setTurnLeftCountRefence(steps.anticlockwise);
        }
    }
}

void GameLayer::curryPlayingProcess(std::string_view snapshot) {
    // Holds the pump while the running hand is rebuilt, so no newer message is applied to a
    // half-restored table.
    isBusy_ = true;
    std::optional<Json::Value> hand = gamedata::parseObject(snapshot);
    if (hand) {
        tablevalues::keepSnapshotToTable(*hand);
        const Json::Value& pot = CodeUtility::jsonMember(*hand, "pot");
        const Json::Value& spent = CodeUtility::jsonMember(*hand, "spent");
        // Pot and spent chips are restored together or not at all.
        if (chipsLayer_ && pot.isArray() && spent.isArray()) {
            chipsLayer_->currentPlayingChipsProcess(CodeUtility::jsonText(pot), CodeUtility::jsonText(spent));
        }
        std::string first = gamedata::textMember(*hand, "first_param", "-1");
        // A text of three characters or fewer, such as "[]", carries no usable first_param and is
        // treated like a missing one.
        if (first.size() <= 3) first = "-1";
        const Json::Value& board = CodeUtility::jsonMember(*hand, "public_card");
        const Json::Value& playing = CodeUtility::jsonMember(*hand, "playing");
        if (pokersLayer_ && board.isArray() && playing.isArray()) {
            pokersLayer_->currentPlaying(CodeUtility::jsonText(board), CodeUtility::jsonText(playing), first);
        }
    }
    // A dealer at no seat leaves the button where it stands.
    const int dealer = hand ? gamedata::intMember(*hand, "dealer") : 0;
    if (isSeat(dealer)) dealerSeat_ = dealer;
    // Reached even when the snapshot cannot be parsed, as is busydone, so a bad snapshot cannot
    // leave the table busy.
    dealerProcess();
    busydone();
}

void GameLayer::dealerProcess() {
    if (dealerSeat_ == -1 || !dealerButton_) return;
    // A slide that is still running stops where it is, and the next one starts from there.
    dealerButton_->stopAllActions();
    // A watcher who has never sat sees no dealer button.
    if (getMyPos() == -1) return;
    // First the rotation, then the chair. At a sit-and-go table with own seat 0, dealer seat 6 is
    // at display 6 and chair 5, so the button goes to the sixth place, {283, 202}.
    const int display = sngTransform(displayOf(dealerSeat_));
    if (dealerButton_->isVisible()) {
        moveDealerPosition(display);
    } else {
        setDealerPosition(display);
    }
}

void GameLayer::setDealerPosition(int display) {
    dealerButton_->setPosition(dealerButtonPoint(display));
    dealerButton_->setVisible(true);
}

void GameLayer::moveDealerPosition(int display) {
    dealerButton_->runAction(act::moveTo(kDealerMoveSeconds, dealerButtonPoint(display)));
}

void GameLayer::notifyPlayersTurnDone() {
    if (getMyPos() == -1) return;
    dealerProcess();
    setCAVisible(true);
    // Has to come before busydone, which clears only isBusy_; the pump would otherwise stop at
    // once.
    setIsTurnBusy(false);
    scheduleSeatButtons();
    busydone();
}

void GameLayer::scheduleSeatButtons() {
    // These timers repeat. Each callback removes its own timer once the button bar exists, and
    // until then it tries again every 6 seconds.
    schedule(kOpenStandTimer, kSeatButtonsSeconds, [this](float) { openStandButton(); });
    schedule(kOpenReplaceTimer, kSeatButtonsSeconds, [this](float) { openReplaceButton(); });
}

void GameLayer::openStandButton() {
    if (!UILayer::uiLayer()) return;
    // Comes before the table test, so on a sit-and-go table the timer ends too, without opening
    // anything.
    unschedule(kOpenStandTimer);
    if (onRingTable()) post(OpenStand);
}

void GameLayer::openReplaceButton() {
    if (!UILayer::uiLayer()) return;
    unschedule(kOpenReplaceTimer);
    if (onRingTable()) post(OpenReplace);
}

void GameLayer::inGameProcess() {
    MusicUtility::playBackgroundMusic(tableMusic().data(), true, true);
    UILayer* bar = UILayer::uiLayer();
    if (!bar) return;
    // An own turn that came with the entry messages keeps its buttons.
    const MenuTags shown = bar->getMenuC();
    // Any other menu is replaced by the waiting one below.
    if (shown == MenuTags::TurnCheck || shown == MenuTags::TurnCall || shown == MenuTags::TurnAllInOnly) return;
    bar->menuSetting(MenuTags::WaitNextHand);
}

void GameLayer::enterPlay() {
    removedLoadingView_ = true;
    postLoadingStep("準備玩家資訊中..", 1.0f, 0.5f);
    scheduleSeatButtons();
    // Messages handled in the 0.1 s before this runs may already have opened an own-turn menu,
    // which inGameProcess leaves alone.
    scheduleOnce(kInGameDelay, [this](float) { inGameProcess(); });
}

void GameLayer::finish1Delay() {
    // initGame empties this text, so a delayed call that arrives after a reset posts nothing.
    if (finish1ArrayStr_.size() >= 2) post(PokersFinish1);
}

void GameLayer::playerFold(int seat) {
    // The two layers count differently: the cards go by display position, the players by server
    // seat.
    if (pokersLayer_) pokersLayer_->playerFold(displayOf(seat));
    if (playersLayer_) playersLayer_->playerFold(seat);
}

void GameLayer::setCAVisible(bool visible) {
    // At a sit-and-go table hiding is ignored as well, which changes nothing because the gauge was
    // built hidden.
    if (onRingTable() && caLayer_) caLayer_->setVisible(visible);
}

void GameLayer::setCaLayerFold(bool folded) {
    if (caLayer_) caLayer_->setFold(folded);
}

void GameLayer::sitsLayerProcess() {
    if (sitsLayer_) sitsLayer_->sitProcess();
}

void GameLayer::sitsAllNoVisible() {
    if (sitsLayer_) sitsLayer_->sitsAllVisible(false);
}

void GameLayer::leaveProcess() {
    setIsReplaceRoomFlag(true);
    // Stops the stand and replace timers and an inGameProcess that has not run yet, so none of
    // them acts on a table being left.
    unscheduleAll();
    if (sitsLayer_) sitsLayer_->unscheduleAll();
    if (playersLayer_) playersLayer_->stopProgress();
    // Both targets are cleared, so neither the host nor the game data keeps pointing at this
    // layer.
    model().getHost->target = nullptr;
    gameData().setTarget(nullptr);
    gameData().setFirstUpdateSeat(true);
}

void GameLayer::replaceProcess() {
    // A waiting snapshot belongs to the old table and must not be played at the new one.
    hasPendingCurrentPlaying_ = false;
    if (playersLayer_) {
        playersLayer_->seatFlagAllNO();
        playersLayer_->stopProgress();
    }
    // Set before initGame, because the pump at its end may already bring the new seat. The own and
    // last seats are kept, so placeSeats can turn from the old base.
    setIsReplaceRoomFlag(true);
    initGame();
}

void GameLayer::playEffectYourTurn() {
    MusicUtility::playMusicEffect(kYourTurnEffect.data(), false);
}

// Observers

void GameLayer::getBuyInObj(const BuyInParam* choice) {
    if (choice) {
        wasClickSit_ = true;
        DataProcess::sendString(fmt::format("sit {} {}", choice->sitPos, choice->amount));
        // An amount of 0 turns the automatic bring-in off.
        gameData().setAutoBringInMoney(choice->autoBuyIn ? choice->amount : 0);
    }
    // Posted with or without a choice, so cancelling the dialog opens the lock too.
    post(OpenSitLock);
}

void GameLayer::getBringInObj(const BringMoneyParam* choice) const {
    if (choice) {
        DataProcess::sendString(fmt::format("bring_in {}", choice->amount));
        gameData().setAutoBringInMoney(choice->autoBringIn ? choice->amount : 0);
    } else if (!idleDialogShown_) {
        post(GameStandUp);
    }
}

void GameLayer::notifySNGRestartProcess() {
    isBusy_ = true;
    // Both seats are forgotten, so the next own seat counts as newly taken and placeSeats runs its
    // first-table case again.
    mySeat_ = lastSeat_ = -1;
    isFirstInTable_ = true;
    if (playersLayer_) playersLayer_->seatFlagAllNO();
    initGame();
}

void GameLayer::notifyShowRewardLayerDelay(RewardLayerParam* reward) {
    // A reward whose delay is zero or negative is dropped here, not shown at once.
    if (!reward || !(reward->delay > 0)) return;
    // The action runs later, so it holds its own reference; the bare pointer might no longer be
    // valid by then.
    Ref<RewardLayerParam> kept = reward;
    runAction(act::after(reward->delay, [this, kept] { notifyShowRewardLayer(kept); }));
}

void GameLayer::notifyShowRewardLayer(RewardLayerParam* reward) {
    if (!reward) return;
    if (Ref<RewardLayer> popUp = RewardLayer::createWithParam(reward)) addChild(popUp, kRewardZ);
}

void GameLayer::notifyGameSuccess() {
    analytics::logEvent("gamesuccess");
    const Setting<int> counter = playedCounter(ownProfile().getAccount());
    const int played = counter.get();
    // Hands past the fifth still log "gamesuccess" above but no longer touch the counter.
    if (played >= kCountedHands) return;
    counter.set(played + 1);
    // The second, third and fourth hands log "played2Round" to "played4Round". The first and fifth
    // are only counted: a stored 4 becomes 5, and 5 is not below the limit.
    if (played + 1 >= 2 && played + 1 < kCountedHands) analytics::logEvent(fmt::format("played{}Round", played + 1));
}

}  // namespace morvo
