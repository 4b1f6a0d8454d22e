/*
 * Stacks four pictures on one point beside the own seat and drives them with three flags: open,
 * folded and animating. open() and close() set the look, setFold() reuses them while keeping the
 * open flag across a fold, and updateMyCA() moves the bar. A trial run ends in close() and tells
 * observers through CAani.
 */
#include "table/analysis/CardAnalysisLayer.h"

#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

constexpr Opacity kDimmed = 130;
constexpr float kFull = 100;

/// The service is sold at ring tables only.
bool onRingTable() {
    // Relies on the order of the game types: a value up to kVipTable counts as a ring table.
    return GameGlobal::dataModal->gameData->getGameType() <= GameData::kVipTable;
}

}  // namespace

bool CardAnalysisLayer::init() {
    const Point centre = PlayersLayer::getPlayerPosByNum(0) + Point{kBesideOwnSeat, 0};
    background_ = addChild(Sprite::create("ca_bg.png"), centre);
    progress_ = addChild(ProgressNode::create("ca_progress.png", ProgressNode::Direction::BottomToTop), centre);
    frame_ = addChild(Sprite::create("ca_frame.png"), centre);
    lightFrame_ = addChild(Sprite::create("ca_lightFrame.png"), centre);
    // Only ring tables light it.
    lightFrame_->setVisible(false);
    // Comes last because close() touches the bar and the sprites made above; at a ring table it
    // lights the frame.
    close();
    return true;
}

void CardAnalysisLayer::open() {
    if (!onRingTable()) return;
    open_ = true;
    background_->setOpacity(kOpaque);
    frame_->setOpacity(kOpaque);
    lightFrame_->setVisible(false);
}

void CardAnalysisLayer::close() {
    progress_->setPercentage(0);
    open_ = false;
    background_->setOpacity(kDimmed);
    frame_->setOpacity(kDimmed);
    if (onRingTable()) lightFrame_->setVisible(true);
}

void CardAnalysisLayer::setFold(bool fold) {
    folded_ = fold;
    if (fold) {
        progress_->setPercentage(0);
        // The open flag is kept, so that the gauge opens again at the next hand.
        const bool wasOpen = open_;
        close();
        open_ = wasOpen;
        lightFrame_->setOpacity(kDimmed);
        return;
    }
    lightFrame_->setOpacity(kOpaque);
    if (open_) {
        open();
    } else {
        close();
    }
}

void CardAnalysisLayer::updateMyCA(float percent) {
    progress_->stopAllActions();
    progress_->runAction(act::progressTo(kFillSeconds, std::clamp(percent, 0.0f, kFull)));
}

void CardAnalysisLayer::showAnimation(bool show) {
    if (!onRingTable()) return;
    if (show) {
        lightFrame_->setVisible(true);
        progress_->stopAllActions();
        progress_->setPercentage(0);
        animating_ = true;
        progress_->runAction(
            act::sequence({act::repeat(kTrialRuns, act::progressFromTo(kTrialRunSeconds, 0, kFull)), act::call([this] {
                               animationDone();
                               post(CAani, Text::create("true"));
                           })}));
        return;
    }
    // Without a running trial nothing is posted, so observers hear of a stop only when one was
    // under way.
    if (!animating_) return;
    progress_->stopAllActions();
    animationDone();
    post(CAani);
}

// Both ends of a trial come through here. close() clears the open flag, even if the gauge was open
// before the trial, and at a ring table shows the light frame again.
void CardAnalysisLayer::animationDone() {
    lightFrame_->setVisible(false);
    animating_ = false;
    close();
}

}  // namespace morvo
