/*
 * Passes calls about the poker table on to whatever holds the state or the widgets. Controller
 * calls go straight to table_. Calls that need a layer look up its current instance on the spot
 * and keep no pointer, so a layer may come and go between two calls. Where a layer is missing, a
 * query answers with a neutral value such as 0, false or an empty string. Chip shifts and tips
 * also travel as posted notifications, which need no layer pointer to send.
 */
#include "table/scene/TableWiring.h"

#include <cstdlib>
#include <vector>

#include "table/cards/PokersLayer.h"
#include "table/chips/ChipSet.h"
#include "table/chips/ChipsLayer.h"
#include "table/chips/GameTipsParam.h"
#include "table/controls/UILayer.h"
#include "table/decor/CountDownLayer.h"
#include "table/scene/GameLayer.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "table/sitting/SitsLayer.h"

namespace morvo {
namespace {

// Callers must test the result: it is null whenever the players layer is absent, and otherwise
// whatever getOnePlayer returns for the seat.
Player* widgetOf(int seat) {
    PlayersLayer* players = PlayersLayer::playersLayer();
    return players ? players->getOnePlayer(seat) : nullptr;
}

}  // namespace

// The controller

int TableWiring::getMyPos() const {
    return table_.getMyPos();
}

int TableWiring::sngTransform(int display) const {
    return table_.sngTransform(display);
}

int TableWiring::sngTransformBack(int value) const {
    return table_.sngTransformBack(value);
}

int TableWiring::getCaStatus() const {
    return table_.getCaStatus();
}

void TableWiring::busydone() {
    table_.busydone();
}

void TableWiring::nextCmd() {
    table_.nextCmd();
}

void TableWiring::prebusydoneDelay(float seconds) {
    table_.prebusydoneDelay(seconds);
}

void TableWiring::setIsTurnBusy(bool busy) {
    table_.setIsTurnBusy(busy);
}

void TableWiring::notifyPlayersTurnDone() {
    table_.notifyPlayersTurnDone();
}

GameTipsType TableWiring::getTipStatus() const {
    return table_.getTipStatus();
}

void TableWiring::setTipStatus(GameTipsType status) {
    table_.setTipStatus(status);
}

void TableWiring::setHadShowNeedPay(bool shown) {
    table_.setHadShowNeedPay(shown);
}

bool TableWiring::getIsSentSeeTable() const {
    return table_.getIsSentSeeTable();
}

void TableWiring::setIsSentSeeTable(bool sent) {
    table_.setIsSentSeeTable(sent);
}

void TableWiring::setCAVisible(bool shown) {
    table_.setCAVisible(shown);
}

void TableWiring::setCaLayerFold(bool folded) {
    table_.setCaLayerFold(folded);
}

bool TableWiring::getWasClickSit() const {
    return table_.getWasClickSit();
}

void TableWiring::setWasClickSit(bool clicked) {
    table_.setWasClickSit(clicked);
}

void TableWiring::sitsLayerProcess() {
    table_.sitsLayerProcess();
}

void TableWiring::openReplaceButton() {
    table_.openReplaceButton();
}

void TableWiring::openStandButton() {
    table_.openStandButton();
}

bool TableWiring::getRemovedLoadingView() const {
    return table_.getRemovedLoadingView();
}

bool TableWiring::getIsReplaceRoomFlag() const {
    return table_.getIsReplaceRoomFlag();
}

void TableWiring::setIsReplaceRoomFlag(bool replacing) {
    table_.setIsReplaceRoomFlag(replacing);
}

std::string TableWiring::getFinish1ArrayStr() const {
    return table_.getFinish1ArrayStr();
}

void TableWiring::setFinish1ArrayStr(std::string_view cards) {
    table_.setFinish1ArrayStr(cards);
}

void TableWiring::leaveProcess() {
    table_.leaveProcess();
}

void TableWiring::replaceProcess() {
    table_.replaceProcess();
}

void TableWiring::setWasClickStand(bool clicked) {
    table_.setWasClickStand(clicked);
}

// The seats

int TableWiring::getAllPlayersCount() const {
    const PlayersLayer* players = PlayersLayer::playersLayer();
    // Without a players layer the table counts as empty: 0 players here, and an empty text from
    // getAllPlayersID.
    return players ? players->getAllPlayersCount() : 0;
}

std::string TableWiring::getAllPlayersID() const {
    const PlayersLayer* players = PlayersLayer::playersLayer();
    return players ? players->getAllPlayersID() : std::string();
}

// False covers three cases that the caller cannot tell apart: no players layer, no widget for the
// seat, or a widget that is hidden.
bool TableWiring::isPlayerShown(int seat) const {
    const Player* widget = widgetOf(seat);
    return widget && widget->isShown();
}

// Calls a static function of PlayersLayer, so it needs no instance and has no fallback value.
Point TableWiring::getPlayerPosByNum(int display) const {
    return PlayersLayer::getPlayerPosByNum(display);
}

void TableWiring::throwChipPlayer(int display, Money amount) {
    if (PlayersLayer* players = PlayersLayer::playersLayer()) players->throwChipPlayer(display, amount);
}

void TableWiring::plusPlayerChips(ChipSet& stack, int display) {
    if (PlayersLayer* players = PlayersLayer::playersLayer()) {
        // The amount is read from the stack itself and handed over beside its pointer, so the
        // stack must already hold its sum when this is called.
        players->plusPlayerChips(&stack, stack.getPlayerGotChips(), display);
    }
}

void TableWiring::setPlayerStatus(int seat, int status) {
    if (Player* widget = widgetOf(seat)) widget->setSTA(status);
}

void TableWiring::setPlayerWin(int seat) {
    if (Player* widget = widgetOf(seat)) widget->setWin();
}

// False means either that the player has not folded or that there is no players layer.
bool TableWiring::getIsMeFold() const {
    const PlayersLayer* players = PlayersLayer::playersLayer();
    return players && players->getIsMeFold();
}

int TableWiring::getTurnRightCountRefence() const {
    const PlayersLayer* players = PlayersLayer::playersLayer();
    return players ? players->getTurnRightCountRefence() : 0;
}

int TableWiring::getTurnLeftCountRefence() const {
    const PlayersLayer* players = PlayersLayer::playersLayer();
    return players ? players->getTurnLeftCountRefence() : 0;
}

// Hands the timer out as a plain Node, so its holder need not know CountDownLayer. The three calls
// below take that node back and cast it down; for a node of another type the cast gives null and
// the call has no effect.
Ref<Node> TableWiring::createTurnTimer() {
    return CountDownLayer::create();
}

void TableWiring::startTurnTimer(Node& timer, float total, float left, bool own) {
    if (auto* countdown = dynamic_cast<CountDownLayer*>(&timer)) {
        // The vibration setting goes in first, so it is already in place when setProgressLength
        // runs.
        countdown->setVibrate(own);
        countdown->setProgressLength(total, left);
    }
}

void TableWiring::stopTurnTimer(Node& timer) {
    if (auto* countdown = dynamic_cast<CountDownLayer*>(&timer)) countdown->stop();
}

void TableWiring::initTurnTimer(Node& timer) {
    if (auto* countdown = dynamic_cast<CountDownLayer*>(&timer)) countdown->initCount();
}

// The cards

void TableWiring::setDealerIndex(int display) {
    if (PokersLayer* pokers = PokersLayer::pokersLayer()) pokers->setDealerIndex(display);
}

void TableWiring::offNowCard() {
    if (PokersLayer* pokers = PokersLayer::pokersLayer()) pokers->offNowCard();
}

void TableWiring::setWinCardlist(std::string_view codes) {
    if (PokersLayer* pokers = PokersLayer::pokersLayer()) pokers->setWinCardlist(codes);
}

void TableWiring::showWinCard(int display) {
    if (PokersLayer* pokers = PokersLayer::pokersLayer()) pokers->showWinCard(display);
}

std::string TableWiring::getBoardCode(int index) const {
    const PokersLayer* pokers = PokersLayer::pokersLayer();
    // A missing layer is treated like a missing card: kNoCard goes through the same conversion as
    // a real card, so callers handle one kind of text in both cases.
    return PokersLayer::pokerColorRever(pokers ? pokers->readCardArrayC(index) : kNoCard);
}

// Both cards must be known. One known card beside a kNoCard gives false, and so does a missing
// layer.
bool TableWiring::ownCardsKnown() const {
    const PokersLayer* pokers = PokersLayer::pokersLayer();
    return pokers && pokers->readMyCard(true) != kNoCard && pokers->readMyCard(false) != kNoCard;
}

// The chips

bool TableWiring::hasChipsLayer() const {
    // Lets a caller tell a missing layer from the plain 0 or false that the queries below return
    // without one.
    return ChipsLayer::chipsLayer() != nullptr;
}

bool TableWiring::checkWasSpent() const {
    const ChipsLayer* chips = ChipsLayer::chipsLayer();
    return chips && chips->checkWasSpent();
}

Money TableWiring::readPlusMoneyArray(int display) const {
    const ChipsLayer* chips = ChipsLayer::chipsLayer();
    return chips ? chips->readPlusMoneyArray(display) : 0;
}

// Works in two passes: notifications first change the place numbers, then each bet stack is sent
// to the spot for its new number, so the second pass relies on the posts having been handled.
// Steps of 3 post three times without a payload; steps of -2 post twice with the number 1, which
// marks the other direction. Steps of 0 post nothing but still send the stacks to their present
// places.
void TableWiring::shiftChipSets(int steps, float seconds) {
    ChipsLayer* chips = ChipsLayer::chipsLayer();
    // Leaves before the first post, so without a chips layer no notification goes out either.
    if (!chips) return;
    // Each step moves every stack's place number along; the pot stays in the middle.
    for (int step = 0; step < std::abs(steps); ++step) {
        if (steps > 0) {
            post(UpdateChipPosition);
        } else {
            post(UpdateChipPosition, Number::create(1));
        }
    }
    // Loops over a copy of the child list, whose Refs keep the nodes alive, so a change to the
    // layer's children during the loop cannot upset it.
    for (const Ref<Node>& child : std::vector(chips->getChildren())) {
        auto* stack = dynamic_cast<ChipSet*>(child.get());
        // The cast gives null for children that are not stacks; the pot is told apart by its tag.
        if (!stack || stack->getTag() == ChipsLayer::kPotTag) continue;
        // A positive time turns the stack to its place over that many seconds; 0 or less adjusts
        // the position without a duration.
        if (seconds > 0) {
            stack->turnPos(seconds, stack->getChipPosition());
        } else {
            stack->adjPos(stack->getChipPosition());
        }
    }
}

// The sit buttons, the control bar and the tip button

void TableWiring::sitProcess() {
    if (SitsLayer* sits = SitsLayer::sitsLayer()) sits->sitProcess();
}

// Goes through the controller, unlike sitProcess and checkStand beside it, which ask SitsLayer
// directly.
void TableWiring::sitsAllNoVisible() {
    table_.sitsAllNoVisible();
}

void TableWiring::checkStand(bool seated) {
    if (SitsLayer* sits = SitsLayer::sitsLayer()) sits->checkStand(seated);
}

bool TableWiring::hasControlBar() const {
    return UILayer::uiLayer() != nullptr;
}

MenuTags TableWiring::getMenuC() const {
    const UILayer* bar = UILayer::uiLayer();
    // Without a bar the state reads as WaitNextHand, so a caller that must know whether a bar
    // exists asks hasControlBar.
    return bar ? bar->getMenuC() : MenuTags::WaitNextHand;
}

void TableWiring::menuSetting(MenuTags state) {
    if (UILayer* bar = UILayer::uiLayer()) bar->menuSetting(state);
}

void TableWiring::setScore(std::string_view nickname, int category) {
    if (UILayer* bar = UILayer::uiLayer()) bar->setScore(nickname, category);
}

void TableWiring::allowEmoticons() {
    UILayer* bar = UILayer::uiLayer();
    if (!bar) return;
    // The permission and the button's state are set together so that the two agree.
    bar->setIsCanFace(true);
    bar->setFaceButtonState(UILayer::kToggleUp);
}

void TableWiring::showGameTips(GameTipsType type) {
    // Whoever observes UpdateGameTips receives the type wrapped in the param object, so no layer
    // has to be looked up or tested here.
    post(UpdateGameTips, GameTipsParam::create(type));
}

}  // namespace morvo
