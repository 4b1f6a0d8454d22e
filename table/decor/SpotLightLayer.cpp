/*
 * Turns and stretches one cone of light, pinned by its tip to the screen centre, towards the chair
 * of a display position. A display first goes through the table's chair mapping, and the resulting
 * chair indexes the tables of angles and lengths. The display last asked for is kept, so that the
 * light can follow when the seats rotate.
 */
#include "table/decor/SpotLightLayer.h"

#include <array>

#include "core/app/Seams.h"
#include "core/toolbox/Screen.h"
#include "table/decor/TableLinks.h"

namespace morvo {
namespace {

constexpr int kChairs = 9;
constexpr std::array<float, kChairs> kAngles{286, 324, 353, 18, 44, 141, 162, 188, 210};
constexpr std::array<float, kChairs> kLengths{0.5f, 0.63f, 0.9f, 0.9f, 0.7f, 0.7f, 1.0f, 1.0f, 0.7f};
constexpr float kScale = 4;
constexpr float kSwingSeconds = 0.2f;
constexpr float kQuickFadeSeconds = 0.01f;
constexpr int kLightZ = 1;

}  // namespace

float SpotLightLayer::spotLightAngle(int chair) {
    return chair >= 0 && chair < kChairs ? kAngles[chair] : 0;
}

float SpotLightLayer::spotLightScale(int chair) {
    return chair >= 0 && chair < kChairs ? kLengths[chair] * kScale : 0;
}

bool SpotLightLayer::init() {
    setCascadeOpacity(true);
    light_ = Sprite::create("focus.png");
    light_->setScale(kScale, kScale);
    // The tip is at the right end, on the table's centre.
    light_->setAnchorPoint({1, 0.5f});
    light_->setOpacity(0);
    light_->setVisible(false);
    addChild(light_, screenCenter(), kLightZ);
    observe(SpotLightAdj, [this] { notifySpotLightAdj(); });
    return true;
}

void SpotLightLayer::spotLightOn(int display) {
    currentSeat_ = display;
    const seams::PokerTable* table = seams::PokerTable::current();
    if (!table) return;
    const int chair = table->sngTransform(display);
    const Ref<Action> turn = act::rotateTo(kSwingSeconds, spotLightAngle(chair));
    const Ref<Action> stretch = act::scaleTo(kSwingSeconds, spotLightScale(chair), kScale);
    light_->stopAllActions();
    // A light already showing only swings; a hidden or fully faded one also fades in.
    if (light_->isVisible() && light_->getOpacity() != 0) {
        light_->runAction(act::spawn({turn, stretch}));
        return;
    }
    light_->setVisible(true);
    light_->runAction(act::spawn({act::fadeTo(kSwingSeconds, kOpaque), turn, stretch}));
}

void SpotLightLayer::spotLightOffAnima() {
    light_->stopAllActions();
    light_->runAction(act::sequence({act::fadeTo(kSwingSeconds, 0), act::hide()}));
}

void SpotLightLayer::spotLightOffNoAnima() {
    light_->stopAllActions();
    light_->runAction(act::fadeTo(kQuickFadeSeconds, 0));
    // Hidden at once, so the next `spotLightOn` takes the fading branch whatever opacity the short
    // fade has reached.
    light_->setVisible(false);
}

void SpotLightLayer::notifySpotLightAdj() {
    const TableLinks* links = TableLinks::current();
    if (currentSeat_ == -1 || !light_->isVisible() || !links) return;
    const int right = links->getTurnRightCountRefence();
    const int left = links->getTurnLeftCountRefence();
    // The larger step count sets the direction, and the result wraps into 0 to 8: seat 7 with 4
    // steps right gives 11, then 2; seat 1 with 3 steps left gives -2, then 7.
    int seat = left > right ? currentSeat_ - left : currentSeat_ + right;
    if (seat > kChairs - 1) seat %= kChairs;
    if (seat < 0) seat += kChairs;
    spotLightOn(seat);
}

}  // namespace morvo
