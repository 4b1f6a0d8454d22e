/*
 * Runs the bring-money dialog against a countdown and posts BringInDone with the choice, or
 * without an object on a cancel or timeout. The confirm, cancel and tick paths all test isClosing
 * first, so one dialog gives one answer even if a tap and the last tick come close together.
 */
#include "table/sitting/BringMoneyLayer.h"

#include <fmt/format.h>

#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/LobbyDialogLayer.h"

namespace morvo {
namespace {

/// A little right of the frame's edge, clear of its border.
constexpr Point kLeadAt{67, 231};
constexpr float kNumberY = 233;
constexpr float kNumberGap = 1, kTailGap = 2;
constexpr float kTextSize = 10, kNumberSize = 16;
constexpr float kTickSeconds = 1;

}  // namespace

bool BringMoneyLayer::init() {
    if (!initDialog(CloseOn::Buttons)) return false;
    const GameData& table = *GameGlobal::dataModal->gameData;
    // One more than the time given, because the refreshTimeLabel call below takes one off at once:
    // 20 seconds start as 21 and first show as 20.
    secondsLeft_ = static_cast<int>(table.getGameBringInTime() + 1);
    runAction(act::forever(act::after(kTickSeconds, [this] { refreshTimeLabel(); })));
    // Replaces the middle value set by initDialog with the table's default.
    setSliderValue(getRange().valueOf(table.getDefaultBringIn()));
    refreshTimeLabel();
    post(CloseGameDialog);
    return true;
}

void BringMoneyLayer::menuItemGoBringIn() {
    if (isClosing()) return;
    Ref<BringMoneyParam> choice = BringMoneyParam::create();
    choice->amount = getAmount();
    choice->autoBringIn = getAutoBringIn();
    post(BringInDone, choice);
    close();
}

void BringMoneyLayer::closeDialog() {
    bringInTimeout();
}

void BringMoneyLayer::bringInTimeout() {
    // A dialog that is already closing, confirmed or not, says nothing more: the player keeps the seat.
    if (isClosing()) return;
    post(BringInDone);
    close();
}

void BringMoneyLayer::buildCountdown() {
    const Point lead = onFrame(kLeadAt);
    lead_ = Label::create(localized("還有", Table::Game), boldText(kTextSize));
    number_ = Label::create("", boldText(kNumberSize, kFigureColour));
    tail_ = Label::create(localized("秒可以攜入", Table::Game), boldText(kTextSize));
    panel().addChild(lead_, lead, anchor::Left);
    panel().addChild(number_, Point{lead.x + lead_->getContentSize().width + kNumberGap, onFrame({0, kNumberY}).y},
                     anchor::Left);
    // A provisional place; refreshTimeLabel moves it behind the number.
    panel().addChild(tail_, lead, anchor::Left);
}

void BringMoneyLayer::refreshTimeLabel() {
    if (isClosing()) return;
    // Zero is still shown for one tick; the next one goes below it and cancels.
    if (--secondsLeft_ < 0) return bringInTimeout();
    if (!lead_) buildCountdown();
    number_->setString(fmt::format("{}", secondsLeft_));
    // Worked out on each tick, as the number gets narrower from 10 to 9. The gap covers both sides
    // of the number.
    const float shift = lead_->getContentSize().width + number_->getContentSize().width + kTailGap;
    tail_->setPosition(lead_->getPosition() + Point{shift, 0});
}

}  // namespace morvo
