/*
 * Runs the control bar at the bottom of the table and the panels that open from it. init builds
 * the menus, labels and child layers, and menuSetting shows the set that belongs to one state; the
 * raise panel, which holds the figures of the turn, calls back into it to choose the betting
 * state. Button handlers send plain text commands through DataProcess, and the corner buttons and
 * leave requests reach the rest of the table largely by posted notifications. menuC_ names the
 * shown state and tells releaseRaiseToggle which toggle to let up.
 */
#include "table/controls/UILayer.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/Device.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/pages/MessageNode.h"
#include "table/analysis/UICardRankLayer.h"
#include "table/chips/ChipsLayer.h"
#include "table/controls/ControlItems.h"
#include "table/controls/ControlLinks.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/RaiseLayer.h"
#include "table/controls/UIOptionLayer.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

// The corner buttons, from the top left corner of the screen, and the emoticon button at the bottom left.
constexpr Point kOptionButtonFromTopLeft{18.5f, -18.5f};
constexpr Point kHandRankButtonFromTopLeft{49, -18.5f};
constexpr Point kFaceButtonAt{34.75f, 13};
constexpr Size kFaceButton{67.5f, kBarButtonHeight};

// The bar's three buttons, side by side; the strip behind the status texts spans them.
constexpr float kBarY = 13;
constexpr float kBarLeftMargin = 67.5f + 1.5f;
constexpr float kButtonGap = 1.5f;
constexpr float kStripExtraWidth = 361.75f;

// The amount to call, over the lower right of the call button, its box resting on the screen's lower edge so that
// no stroke of the text is cut off.
constexpr float kCallMoneyBoxHeight = 15;
// 13 - 15 / 2 = 5.5 below the bar's centre, which puts the middle of the box at 7.5 and its lower
// edge at 0.
constexpr float kCallMoneyDrop = kBarY - kCallMoneyBoxHeight / 2;
constexpr float kCallMoneyNarrower = 1.25f;
constexpr float kCallMoneySize = 10;
constexpr Color kCallMoneyColour{255, 255, 0};

constexpr float kStatusSize = 16;

// The result line: the hand in gold, the winner's name in amber, each piece 4 points after the one before.
constexpr float kResultSize = 16;
constexpr float kResultGap = 4;
constexpr Color kHandColour{255, 204, 0};
constexpr Color kNameColour{255, 200, 45};
// Indexed by the hand category that setScore gets, 0 to 9 from high card to royal flush, so the
// order must stay. The strings are also the keys that gameText looks up.
constexpr std::string_view kHandNames[] = {"高牌", "一對", "兩對", "三條",   "順子",
                                           "同花", "葫蘆", "四條", "同花順", "同花大順"};

// The tutorial: a frame over each betting button, a light under the one being told, and a bubble above it.
constexpr float kTeachBarHeight = 26.7f;
constexpr float kTeachBarRaise = 0.65f;
constexpr float kTeachLightHeight = 14;
constexpr float kTeachLightDrop = 6;
constexpr float kTeachBubbleRise = 28;
/// The check bubble stands above the own seat's chip count; it keeps this far right of the seat's frame.
constexpr float kTeachBubbleClearance = 3;
// The frames take the tags 0 to 2 and the bubbles 4 to 6; the light sits between them at 3.
constexpr int kTeachLightTag = 3, kFirstTeachBubbleTag = 4;
constexpr std::string_view kTeachTexts[] = {"下局再戰", "先跟再說", "好牌就加注!"};
// Fade and hold add up to one step, which keeps the moving light in time with the frames that
// appear at 1, 2 and 3 seconds.
constexpr float kTeachStep = 1, kTeachFade = 0.1f, kTeachHold = 0.9f;
/// The tutorial is for players new to the game.
constexpr int kTutorialLevel = 1;

constexpr float kOptionButtonOut = 0.15f;
constexpr float kOptionButtonBackDelay = 0.25f, kOptionButtonBack = 0.15f;
constexpr int kVibrationMilliseconds = 200;

// Drawing order, lowest first.
constexpr int kButtonsZ = 0, kOptionZ = 1, kTutorialZ = 2, kStatusZ = 3, kPanelsZ = 4, kEmoticonsZ = 5;

/// The lobby's casual and fast room lists choose a table by its blind.
constexpr int kBlindListPages[] = {1, 4};

std::string_view gameText(std::string_view key) {
    return localized(key, Table::Game);
}

Point barCentre() {
    return {(visibleSize().width + kBarLeftMargin) / 2, kBarY};
}

/// The places of the bar's three buttons, left to right, from its centre.
Point buttonOffset(int index) {
    // Index 1 is the centre itself. Buttons 135 wide would stand at -136.5, 0 and 136.5.
    return {(index - 1) * (barButtonWidth() + kButtonGap), 0};
}

/// How far right of the bar's centre the check bubble must start so as to leave the own chip count readable: the own
/// seat stands just left of the check button, its chip count under the bubble's left end.
float ownSeatClearance() {
    return PlayersLayer::getPlayerPosByNum(0).x + Player::kFrameHalfWidth + kTeachBubbleClearance - barCentre().x;
}

/// The tutorial bubbles shrink together where the check bubble cannot stand between the own seat and the raise
/// bubble at full size (narrow screens: the buttons are narrower there).
float teachBubbleScale(float bubbleWidth) {
    const float room = buttonOffset(2).x - kTeachBubbleClearance - ownSeatClearance();
    // The room has to hold the whole check bubble and the left half of the raise bubble, hence 1.5
    // widths. With a room of 120 and bubbles 100 wide the scale is 0.8: 80 for the one and 40 for
    // the other. It stays between half and full size.
    return std::clamp(room / (1.5f * bubbleWidth), 0.5f, 1.0f);
}

/// Where a tutorial bubble stands, from the bar's centre: above its button; the check bubble moves right of the own
/// seat, its tail still on the button and its body clear of the raise bubble.
Point teachBubblePlace(int index, float bubbleWidth) {
    Point place = buttonOffset(index) + Point{0, kTeachBubbleRise};
    if (index != 1) return place;
    const float half = teachBubbleScale(bubbleWidth) * bubbleWidth / 2;
    // The centre at which the check bubble's right edge meets the clearance before the raise
    // bubble: one half for each of the two bubbles.
    const float lastClear = buttonOffset(2).x - kTeachBubbleClearance - 2 * half;
    // std::max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow. On a screen with too little room the bubble therefore stays over its button.
    place.x = std::clamp(ownSeatClearance() + half, place.x, std::max(place.x, lastClear));
    return place;
}

/// A hidden menu of the bar's three buttons, left to right.
Ref<Menu> barMenu(const std::array<Ref<MenuItem>, 3>& items) {
    Ref<Menu> menu = Menu::create();
    for (int i = 0; i < 3; ++i) menu->addChild(items[i], buttonOffset(i));
    // The items sit at offsets from the menu's own position, so placing the menu at the bar's
    // centre places all three.
    menu->setPosition(barCentre());
    menu->setVisible(false);
    return menu;
}

Ref<Sprite> greyed(std::string_view frame) {
    Ref<Sprite> sprite = Sprite::create(frame);
    sprite->setColor(Buttons::kPressedTint);
    return sprite;
}

/// A square face with the hand-rank picture on it.
Ref<Node> handRankFace(std::string_view frame, bool tinted) {
    Ref<Sprite> face = tinted ? greyed(frame) : Sprite::create(frame);
    face->setCascadeColor(true);
    face->addChild(Sprite::create("pic_poker.png"), face->getContentSize().center());
    return face;
}

Ref<Label> resultLabel(std::string_view text, Color colour = kWhite) {
    return Label::create(text, {.size = kResultSize, .font = CodeUtility::getDefaultFontname(true), .color = colour});
}

/// Labels one after another, left anchored at their vertical middle, the whole line centred on the origin.
Ref<Node> resultLine(const std::vector<Ref<Label>>& pieces) {
    Ref<Node> line = Node::create();
    float x = 0;
    for (const Ref<Label>& piece : pieces) {
        // An empty piece, such as the hand name of an unknown category, takes neither width nor
        // gap.
        if (piece->getString().empty()) continue;
        if (x > 0) x += kResultGap;
        line->addChild(piece, Point{x, 0}, anchor::Left);
        x += piece->getContentSize().width;
    }
    // x is now the width of the line, so each piece moves left by half of it. Widths of 30 and 50
    // start at 0 and 34, end at 84, and are moved to -42 and -8.
    for (const Ref<Node>& piece : line->getChildren()) piece->setPositionX(piece->getPosition().x - x / 2);
    return line;
}

}  // namespace

UILayer* UILayer::uiLayer() {
    return liveInstance<UILayer>().get();
}

bool UILayer::init() {
    setCascadeOpacity(true);
    // Like a page, the bar stands at the visible origin.
    setPosition(visibleOrigin());
    // Registered before the child layers exist, because menuSetting below closes the raise panel,
    // and that looks the bar up here.
    liveInstance<UILayer>() = this;
    buildCornerButtons();
    buildPreActionMenu();
    buildCheckMenu();
    buildCallMenu();
    buildStatus();
    buildTutorial();
    buildChildLayers();
    // Comes after the builders, since menuInvisible reaches into the menus, the labels and the
    // raise panel, which must exist by then.
    menuSetting(MenuTags::WaitNextHand);
    callMoneyLabel_->setVisible(false);
    observeTable();
    return true;
}

UILayer::~UILayer() {
    // A newer bar may have taken the slot by now; clearing it then would hide that bar from
    // uiLayer.
    if (liveInstance<UILayer>().get() == this) liveInstance<UILayer>() = nullptr;
}

void UILayer::buildCornerButtons() {
    cornerMenu_ = Menu::create();
    // With the menu at the origin, the buttons' positions are also positions in the bar, which
    // buildChildLayers relies on when it places the option layer.
    cornerMenu_->setPosition({});
    addChild(cornerMenu_, kButtonsZ);
    optionButton_ = MenuButton::create({.normal = Sprite::create("game_btn_back_on.png"),
                                        .pressed = Sprite::create("game_btn_back_down.png"),
                                        .disabled = greyed("game_btn_back_on.png")},
                                       [this](MenuItem&) { openMainOption(); });
    cornerMenu_->addChild(optionButton_, fromScreen(anchor::TopLeft, kOptionButtonFromTopLeft));
    const Ref<MenuButton> handRank = MenuButton::create({.normal = handRankFace("btn_square_up.png", false),
                                                         .pressed = handRankFace("btn_square_down.png", false),
                                                         .disabled = handRankFace("btn_square_up.png", true)},
                                                        [this](MenuItem&) { openCardRankLayer(); });
    cornerMenu_->addChild(handRank, fromScreen(anchor::TopLeft, kHandRankButtonFromTopLeft));
    faceToggle_ = createUIItemToggle(
        kFaceButton, "pic_emoticons.png", {}, [this](MenuItem&) { faceSelectTouched(); }, ToggleForm::Icon);
    cornerMenu_->addChild(faceToggle_, kFaceButtonAt);
}

void UILayer::buildPreActionMenu() {
    const Size box{barButtonWidth(), kBarButtonHeight};
    const auto toggle = [&](std::string_view text, void (UILayer::*handler)()) {
        return createUIItemToggle(
            box, {}, gameText(text), [this, handler](MenuItem&) { (this->*handler)(); }, ToggleForm::CheckBox);
    };
    // Kept in the order of the commands: waitToggles_[command - 1] is the box of kWaitFold,
    // kWaitCheck or kWaitCall.
    waitToggles_ = {toggle("棄牌", &UILayer::waitFoldTouched), toggle("過牌", &UILayer::waitCheckTouched),
                    toggle("無條件跟注", &UILayer::waitCallTouched)};
    preActionMenu_ = barMenu({waitToggles_[0], waitToggles_[1], waitToggles_[2]});
    addChild(preActionMenu_, kButtonsZ);
}

void UILayer::buildCheckMenu() {
    const Size button{barButtonWidth(), kBarButtonHeight};
    checkRaiseToggle_ = createUIItemToggle(
        button, "pic_raise.png", gameText("加注"), [this](MenuItem& toggle) { raiseSelectTouched(toggle); },
        ToggleForm::Icon);
    checkMenu_ = barMenu({createUIItemSprite("pic_fold.png", gameText("棄牌"), [this](MenuItem&) { foldTouched(); }),
                          createUIItemSprite("pic_check.png", gameText("過牌"), [this](MenuItem&) { checkTouched(); }),
                          checkRaiseToggle_});
    addChild(checkMenu_, kButtonsZ);
}

void UILayer::buildCallMenu() {
    const Size button{barButtonWidth(), kBarButtonHeight};
    const auto raiseToggle = [&](std::string_view text) {
        return createUIItemToggle(
            button, "pic_raise.png", gameText(text), [this](MenuItem& toggle) { raiseSelectTouched(toggle); },
            ToggleForm::Icon);
    };
    callRaiseToggle_ = raiseToggle("加注");
    // Shares the handler with the raise toggle; isRaiseAllIn_ decides there whether a tap opens
    // the panel or goes all in.
    allInToggle_ = raiseToggle("All in");
    allInToggle_->setVisible(false);
    callMenu_ = barMenu({createUIItemSprite("pic_fold.png", gameText("棄牌"), [this](MenuItem&) { foldTouched(); }),
                         createUIItemSprite("pic_call.png", gameText("跟注"), [this](MenuItem&) { callTouched(); }),
                         callRaiseToggle_});
    // Both on the third button's place; the state shows one of them.
    callMenu_->addChild(allInToggle_, buttonOffset(2));
    addChild(callMenu_, kButtonsZ);
}

void UILayer::buildStatus() {
    const Point centre = barCentre();
    statusStrip_ =
        NineSlice::create("btn_square_up.png", {CodeUtility::nScreen_Bonus_Width + kStripExtraWidth, kBarButtonHeight});
    addChild(statusStrip_, centre, kButtonsZ);
    // In the order that menuSetting indexes: hand starting, next hand, choose a seat.
    const std::string_view texts[] = {"本局即將開始", "請等待下一局", "Please select a seat"};
    for (std::size_t i = 0; i < statusLabels_.size(); ++i) {
        statusLabels_[i] =
            Label::create(gameText(texts[i]), {.size = kStatusSize, .font = CodeUtility::getDefaultFontname(true)});
        addChild(statusLabels_[i], centre, kStatusZ);
    }
    resultContainer_ = Node::create();
    addChild(resultContainer_, centre, kStatusZ);
    callMoneyLabel_ = Label::create({}, {.size = kCallMoneySize,
                                         .font = CodeUtility::getDefaultFontname(true),
                                         .color = kCallMoneyColour,
                                         .box = {barButtonWidth() - kCallMoneyNarrower, kCallMoneyBoxHeight},
                                         .align = HAlign::Right,
                                         .verticalAlign = VAlign::Center});
    addChild(callMoneyLabel_, centre - Point{0, kCallMoneyDrop}, kStatusZ);
}

void UILayer::buildTutorial() {
    tutorial_ = Node::create();
    tutorial_->setVisible(false);
    addChild(tutorial_, barCentre(), kTutorialZ);
    const float width = barButtonWidth();
    for (int i = 0; i < 3; ++i) {
        Ref<NineSlice> bar = NineSlice::create("line_teach.png", {width, kTeachBarHeight});
        bar->setTag(i);
        tutorial_->addChild(bar, buttonOffset(i) + Point{0, kTeachBarRaise});
        Ref<MessageNode> bubble = MessageNode::createWithSimpleTutotial(gameText(kTeachTexts[i]));
        if (!bubble) continue;
        bubble->setTag(kFirstTeachBubbleTag + i);
        const float bubbleWidth = bubble->getContentSize().width;
        teachBubbleScale_ = teachBubbleScale(bubbleWidth);
        tutorial_->addChild(bubble, teachBubblePlace(i, bubbleWidth));
    }
    Ref<NineSlice> light = NineSlice::create("teach_light.png", {width, kTeachLightHeight});
    light->setTag(kTeachLightTag);
    tutorial_->addChild(light, buttonOffset(0) - Point{0, kTeachLightDrop});
}

void UILayer::buildChildLayers() {
    optionLayer_ = UIOptionLayer::create();
    // It grows out of the option button: scaled about the button's point, its children kept where they were.
    const Point button = optionButton_->getPosition();
    optionLayer_->setAnchorPoint({});
    optionLayer_->setPosition(button);
    // The shift undoes the layer's new position. With the button at (18.5, 300), a child at (100,
    // 200) goes to (81.5, -100), which is still (100, 200) on the bar.
    for (const Ref<Node>& child : optionLayer_->getChildren()) child->setPosition(child->getPosition() - button);
    addChild(optionLayer_, kOptionZ);
    addChild(UICardRankLayer::create(), kPanelsZ);
    raiseLayer_ = RaiseLayer::create();
    raiseLayer_->setVisible(false);
    addChild(raiseLayer_, kPanelsZ);
    emoticonsLayer_ = EmoticonsLayer::create();
    addChild(emoticonsLayer_, kEmoticonsZ);
}

void UILayer::observeTable() {
    observe(FaceCloseDone, [this] { notifyFaceCloseDone(); });
    observe(GameBackToLobby, [this] { notifyToLobbyProcess(); });
    observe(GameStandUp, [this] { notifyStandProcess(); });
    observe(GameChangeRoom, [this] { notifyReplaceProcess(); });
    observe(GameSceneBackKey, [this] { notifyGameSceneBackKey(); });
    observe(ShowOpenMainBtn, [this] { notifyShowOpenMainBtn(); });
    observe(SNGLeaveProcess, [this] { notifySNGLeaveProcess(); });
}

// States

void UILayer::menuSetting(MenuTags tag) {
    // Each case hides what the other states show and then reveals its own set. The amount to call
    // is the exception: in the two call states its label is left as it was, and notifyMoneyChange
    // fills and shows it right afterwards. An open raise panel closes at each call, even when the
    // state stays the same.
    switch (tag) {
    case MenuTags::TurnCheck:
    case MenuTags::TurnCall:
    case MenuTags::TurnAllInOnly:
        // Runs before showTurnMenu, which may raise isRaiseAllIn_; the other way round
        // menuInvisible would clear the flag and hide the buttons just shown.
        menuInvisible();
        showTurnMenu(tag);
        break;
    case MenuTags::PreAction:
        menuInvisible();
        callMoneyLabel_->setVisible(false);
        preActionMenu_->setVisible(true);
        displaySimpleTutorial(false);
        break;
    case MenuTags::Idle:
        callMoneyLabel_->setVisible(false);
        menuInvisible();
        statusStrip_->setVisible(true);
        displaySimpleTutorial(false);
        break;
    case MenuTags::HandStarting:
    case MenuTags::WaitNextHand:
    case MenuTags::ChooseSeat:
    case MenuTags::CustomText:
        menuInvisible();
        callMoneyLabel_->setVisible(false);
        statusStrip_->setVisible(true);
        if (tag == MenuTags::CustomText) {
            resultContainer_->setVisible(true);
        } else {
            statusLabels_[tag == MenuTags::HandStarting ? 0 : tag == MenuTags::WaitNextHand ? 1 : 2]->setVisible(true);
        }
        displaySimpleTutorial(false);
        break;
    }
    // Stored last, so that the raise panel, closing above, let the toggle of the state that was shown up.
    menuC_ = tag;
}

void UILayer::showTurnMenu(MenuTags tag) {
    if (tag == MenuTags::TurnCheck) {
        callMoneyLabel_->setVisible(false);
        checkMenu_->setVisible(true);
    } else if (tag == MenuTags::TurnCall) {
        callMenu_->setVisible(true);
        callRaiseToggle_->setVisible(true);
        allInToggle_->setVisible(false);
    } else {
        callMenu_->setVisible(true);
        // The hidden raise toggle is parked on grey; menuInvisible puts it back up at the next
        // change of state.
        callRaiseToggle_->setSelectedIndex(kToggleGrey);
        callRaiseToggle_->setVisible(false);
        allInToggle_->setVisible(true);
        isRaiseAllIn_ = true;
    }
    displaySimpleTutorial(true);
}

// Leaves callMoneyLabel_ to its callers. Closing the raise panel here calls releaseRaiseToggle
// while menuC_ still names the state being left.
void UILayer::menuInvisible() {
    isRaiseAllIn_ = false;
    callRaiseToggle_->setSelectedIndex(kToggleUp);
    raiseLayer_->closeRaiseLayer();
    for (Node* node : {static_cast<Node*>(preActionMenu_.get()), static_cast<Node*>(checkMenu_.get()),
                       static_cast<Node*>(callMenu_.get()), static_cast<Node*>(statusStrip_.get()),
                       static_cast<Node*>(resultContainer_.get())}) {
        node->setVisible(false);
    }
    for (const Ref<Label>& label : statusLabels_) label->setVisible(false);
}

// In TurnAllInOnly there is nothing to release: the raise toggle is hidden, and the all-in toggle
// is stepped back in raiseSelectTouched.
void UILayer::releaseRaiseToggle() {
    if (menuC_ == MenuTags::TurnCall) callRaiseToggle_->setSelectedIndex(kToggleUp);
    if (menuC_ == MenuTags::TurnCheck) checkRaiseToggle_->setSelectedIndex(kToggleUp);
}

// Starts the own turn: the figures go in first, then listening goes on, since notifyMoneyChange
// returns at once without it, and the null text makes it use the stack just set. With 1000 behind,
// a minimum raise of 400, 200 to call and 100 in front, the reach is 1100, so the bar shows
// TurnCall and 200. With 250 behind, the reach of 350 falls short and the bar shows TurnAllInOnly.
void UILayer::setRaiseInfo(Money myMoney, Money minRaise, Money followMoney, Money tableMoney) {
    raiseLayer_->setMyMoney(myMoney);
    raiseLayer_->setMinRaise(minRaise);
    raiseLayer_->setFollowMoney(followMoney);
    raiseLayer_->setTableMoney(tableMoney);
    raiseLayer_->setIsListenMoneyChange(true);
    raiseLayer_->notifyMoneyChange(nullptr);
}

void UILayer::setCallMoney(Money amount) {
    callMoneyLabel_->setString(CodeUtility::getSimpleMoneyString(amount));
    callMoneyLabel_->setVisible(true);
}

// Pre-actions

void UILayer::cleanAllWait() {
    // The stored command and the ticks are cleared together; a tick left alone would promise an
    // action that carryOutPreAction does not take.
    menuWaitCmd_ = kWaitNone;
    for (const Ref<MenuToggle>& toggle : waitToggles_) toggle->setSelectedIndex(kToggleUp);
}

void UILayer::waitFoldTouched() {
    // A second tap takes the choice back. The toggle has already flipped its own box when this
    // runs, so what remains is to clear the other two.
    menuWaitCmd_ = menuWaitCmd_ == kWaitFold ? kWaitNone : kWaitFold;
    untickOthers(kWaitFold);
}

void UILayer::waitCheckTouched() {
    menuWaitCmd_ = menuWaitCmd_ == kWaitCheck ? kWaitNone : kWaitCheck;
    untickOthers(kWaitCheck);
}

void UILayer::waitCallTouched() {
    menuWaitCmd_ = menuWaitCmd_ == kWaitCall ? kWaitNone : kWaitCall;
    untickOthers(kWaitCall);
}

void UILayer::untickOthers(int armed) {
    // A box that has just been unticked leaves the others alone. After a tap on check with fold
    // armed, the check box is down and the fold and call boxes are set up.
    if (waitToggles_[armed - 1]->getSelectedIndex() != kToggleDown) return;
    for (int command = kWaitFold; command <= kWaitCall; ++command) {
        if (command != armed) waitToggles_[command - 1]->setSelectedIndex(kToggleUp);
    }
}

void UILayer::carryOutPreAction(Money followMoney) {
    const int armed = menuWaitCmd_;
    // Cleared before anything is sent, so that a choice serves for one turn.
    menuWaitCmd_ = kWaitNone;
    // With nothing armed, the device vibrates and the decision stays with the player. The range
    // test also guards the index below, which would be -1 for a command of 0.
    if (armed < kWaitFold || armed > kWaitCall) {
        CodeUtility::vibration(kVibrationMilliseconds);
        return;
    }
    waitToggles_[armed - 1]->setSelectedIndex(kToggleUp);
    if (armed == kWaitFold) {
        foldTouched();
    } else if (armed == kWaitCall) {
        callTouched();
    } else if (followMoney == 0) {
        checkTouched();
    } else {
        // Never a check against a bet: the player decides.
        CodeUtility::vibration(kVibrationMilliseconds);
    }
}

// Betting

void UILayer::foldTouched() {
    DataProcess::sendString("fold");
    post(GameSuccess);
}

void UILayer::checkTouched() {
    DataProcess::sendString("check");
}

void UILayer::callTouched() {
    DataProcess::sendString("call");
}

void UILayer::raiseSelectTouched(MenuItem& item) {
    auto* toggle = dynamic_cast<MenuToggle*>(&item);
    if (!toggle) return;
    // The toggle moves on one state before its handler runs. For an all-in it is put back: with
    // three states, a tap from 0 to 1 gives (1 + 3 - 1) % 3 = 0, and adding the count keeps the
    // sum from going negative at 0.
    if (isRaiseAllIn_) {
        // The button keeps its look: the tap is the all-in itself.
        toggle->setSelectedIndex((toggle->getSelectedIndex() + toggle->getStateCount() - 1) % toggle->getStateCount());
        DataProcess::sendString("allin");
        return;
    }
    switch (toggle->getSelectedIndex()) {
    case kToggleDown:
        // The panel stands over the tutorial's bubbles, which have told what they had to.
        displaySimpleTutorial(false);
        raiseLayer_->openRaiseLayer();
        break;
    case kToggleGrey:
        toggle->setSelectedIndex(kToggleUp);
        raiseLayer_->closeRaiseLayer();
        break;
    default: raiseLayer_->closeRaiseLayer(); break;
    }
}

// The result line

void UILayer::setScore(std::string_view name, int handCategory) {
    // Builds one of three lines: without a name, a tie with the shared hand; with a name and a
    // category, the winner and the hand; with a name and a negative category, the winner alone.
    // The text appears when menuSetting goes to CustomText.
    resultContainer_->removeAllChildren();
    const bool named = handCategory >= 0 && handCategory < static_cast<int>(std::size(kHandNames));
    // Category 5 gives the flush; 10 or more gives an empty label, which resultLine leaves out.
    const Ref<Label> hand = resultLabel(named ? gameText(kHandNames[handCategory]) : std::string_view{}, kHandColour);
    std::vector<Ref<Label>> pieces;
    if (name.empty()) {
        pieces = {resultLabel(gameText("同為")), hand, resultLabel(gameText("平手"))};
    } else if (handCategory >= 0) {
        pieces = {resultLabel(gameText("恭喜")), resultLabel(name, kNameColour), resultLabel(gameText("以")), hand,
                  resultLabel(gameText("獲勝"))};
    } else {
        pieces = {resultLabel(gameText("恭喜")), resultLabel(name, kNameColour), resultLabel(gameText("獲勝"))};
    }
    resultContainer_->addChild(resultLine(pieces));
}

// The tutorial

void UILayer::displaySimpleTutorial(bool show) {
    const ProfileParam* profile = ownProfileIfAny();
    if (!show || !profile || profile->getLevel() != kTutorialLevel) {
        tutorial_->setVisible(false);
        return;
    }
    tutorial_->setVisible(true);
    for (int i = 0; i < 3; ++i) {
        if (Node* bar = tutorial_->getChildByTag(i)) {
            // A change of the stack during the turn comes through here again, so the show restarts
            // from the first button.
            bar->stopAllActions();
            bar->setOpacity(0);
            bar->runAction(act::sequence({act::delay(kTeachStep * (i + 1)), act::fadeIn(kTeachFade)}));
        }
        if (Node* bubble = tutorial_->getChildByTag(kFirstTeachBubbleTag + i)) {
            bubble->stopAllActions();
            bubble->setScale(0);
            bubble->runAction(act::sequence(
                {act::delay(kTeachStep * (i + 1)), act::easeBackIn(act::scaleTo(kTeachFade, teachBubbleScale_))}));
        }
    }
    Node* light = tutorial_->getChildByTag(kTeachLightTag);
    const auto under = [](int i) { return buttonOffset(i) - Point{0, kTeachLightDrop}; };
    light->stopAllActions();
    light->setPosition(under(0));
    light->setOpacity(0);
    // Lights up under the first button at 1 second, moves on at 2 and 3 seconds, as the next
    // frames fade in, and goes out at 4.
    light->runAction(act::sequence(
        {act::delay(kTeachStep), act::fadeIn(kTeachFade), act::delay(kTeachHold), act::moveTo(kTeachFade, under(1)),
         act::delay(kTeachHold), act::moveTo(kTeachFade, under(2)), act::delay(kTeachHold), act::fadeOut(kTeachFade)}));
}

// The corner buttons

void UILayer::setFaceButtonState(int state) {
    faceToggle_->setSelectedIndex(state);
}

void UILayer::faceSelectTouched() {
    // The picker shows the store emoticons and the owned items as they are now.
    DataProcess::sendString("store_mood_backpack");
    DataProcess::sendString("act_moods_backpack");
    // While isCanFace_ is false the tap just turns the toggle grey; both requests have gone out by
    // then.
    if (!isCanFace_) {
        faceToggle_->setSelectedIndex(kToggleGrey);
        return;
    }
    if (faceToggle_->getSelectedIndex() == kToggleDown) {
        emoticonsLayer_->show();
        // Locked until FaceCloseDone arrives, whose handler enables the toggle and puts it up.
        faceToggle_->setEnabled(false);
    } else {
        emoticonsLayer_->close();
    }
}

void UILayer::notifyFaceCloseDone() {
    faceToggle_->setEnabled(true);
    faceToggle_->setSelectedIndex(kToggleUp);
}

void UILayer::openMainOption() {
    // Disabled against a second tap while it shrinks; notifyShowOpenMainBtn brings it back.
    optionButton_->setEnabled(false);
    optionButton_->stopAllActions();
    optionButton_->runAction(act::sequence({act::easeBackIn(act::scaleTo(kOptionButtonOut, 0)), act::hide()}));
    optionLayer_->open();
}

void UILayer::notifyShowOpenMainBtn() {
    optionButton_->setEnabled(true);
    optionButton_->stopAllActions();
    // Set outright, because stopAllActions may have cut the shrinking short at some size in
    // between.
    optionButton_->setScale(0);
    optionButton_->setVisible(false);
    optionButton_->runAction(act::sequence(
        {act::delay(kOptionButtonBackDelay), act::show(), act::easeBackOut(act::scaleTo(kOptionButtonBack, 1))}));
}

void UILayer::openCardRankLayer() {
    post(ShowCardRankLayer);
}

void UILayer::notifyGameSceneBackKey() {
    post(BackDown);
}

// Leaving the seat or the table

void UILayer::notifyToLobbyProcess() {
    post(CloseOption);
    inGameFlag_ = false;
    DataProcess::sendString("toLobby");
    GameData* game = gameDataIfAny();
    // Game data and table links may each be missing; the scene changes in either case.
    if (game) game->setScratchWaitSec(0);
    if (ControlLinks* table = ControlLinks::current()) table->leaveProcess();
    if (game) game->cleanMessageQueue();
    director().replaceScene(seams::createLobbyScene());
}

void UILayer::notifyStandProcess() {
    ControlLinks* table = ControlLinks::current();
    if (!table) return;
    DataProcess::sendString("stand");
    table->setWasClickStand(true);
    post(CloseStand);
    table->showGameTips(GameTipsType::Hide);
    table->setTipStatus(GameTipsType::Hide);
    post(CloseOption);
}

void UILayer::notifySNGLeaveProcess() {
    ControlLinks* table = ControlLinks::current();
    if (!table) return;
    // The same command as for standing up, but without the click flag and without posting the
    // close of the stand and option windows.
    DataProcess::sendString("stand");
    table->showGameTips(GameTipsType::Hide);
    table->setTipStatus(GameTipsType::Hide);
}

void UILayer::notifyReplaceProcess() {
    ControlLinks* table = ControlLinks::current();
    GameData* game = gameDataIfAny();
    // Does nothing while the table's replace flag is up, so that a repeated request does not send
    // a second join.
    if (!table || !game || table->getIsReplaceRoomFlag()) return;
    // Messages still queued belong to the table being left, so they go before the change starts.
    game->cleanMessageQueue();
    table->replaceProcess();
    game->setFirstUpdateSeat(true);
    const int page = GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage();
    const bool byBlind =
        std::find(std::begin(kBlindListPages), std::end(kBlindListPages), page) != std::end(kBlindListPages);
    // From list page 1 or 4 with a blind of 200 this sends "quickJoinP 200"; from another page,
    // plain "quickJoinP".
    DataProcess::sendString(byBlind ? fmt::format("quickJoinP {}", game->getGameBlind()) : "quickJoinP");
    post(CloseStand);
    post(CloseReplace);
    table->sitsAllNoVisible();
    post(CloseOption);
    menuSetting(MenuTags::HandStarting);
    post(GameSimpleAlert, gameText("正在更換房間"));
}

}  // namespace morvo
