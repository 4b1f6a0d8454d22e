/*
 * Drives a button, a countdown label and a ring of stars from three notifications.
 * ScratchBtnCountDown starts a timer that only updates the label; running out does not enable the
 * button. That is left to ScratchIsReady, which also hides the label and starts the stars. A tap
 * sends the request and shuts the button, and requested_ blocks further requests until the next
 * ScratchIsReady. FrozeScratchCountDown halts the wait or withdraws a ready card.
 */
#include "table/scratch/ScratchBtnLayer.h"

#include <array>

#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/Buttons.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

constexpr Point kButtonFromRight{-36.5f, 48};
constexpr Point kLabelFromRight{-36.5f, 36};
constexpr float kLabelSize = 10;
constexpr std::string_view kNoCard = "--:--";
constexpr Opacity kFrozenOpacity = 150;
constexpr std::string_view kCountTimer = "secCount";
constexpr float kStarStep = 0.1f;
constexpr float kStarFadeSeconds = 0.35f;
constexpr int kSecondsPerMinute = 60;

struct Star {
    Point offset;
    float scale = 1;
};

constexpr std::array<Star, ScratchBtnLayer::kStars> kStarPlaces{{
    {{14, -4}, 1.0f},
    {{-14, -0.5f}, 1.0f},
    {{7, 10.5f}, 1.0f},
    {{15.5f, 4}, 0.7f},
    {{-19, 5.5f}, 0.7f},
    {{-8, -4}, 0.7f},
    {{-6, 15.5f}, 0.8f},
}};

// The offset's x is negative to stay inside the screen: with a width of 480, -36.5 gives 443.5.
Point fromRightEdge(Point offset) {
    return {visibleSize().width + offset.x, offset.y};
}

}  // namespace

bool ScratchBtnLayer::init() {
    button_ = Buttons::tinted("scratch_icon_01.png", [this](MenuItem&) { openScratch(); });
    button_->setDisabledFace(Sprite::create("scratch_icon_02.png"));
    button_->setEnabled(false);
    Ref<Menu> menu = Menu::create();
    // With the menu at the origin, the button's position is also a position in this layer, which
    // createStar relies on.
    menu->setPosition({});
    menu->addChild(button_, fromRightEdge(kButtonFromRight));
    addChild(menu);
    countDown_ = addChild(Label::create(kNoCard, {.size = kLabelSize}), fromRightEdge(kLabelFromRight));
    stars_ = addChild(Layer::create());
    observe(ScratchIsReady, [this] { notifyForceOpenBtn(); });
    observe(ScratchBtnCountDown, [this](Text* seconds) { notifyBtnCountDown(seconds); });
    observe(FrozeScratchCountDown, [this] { notifyFrozeScratchCountDown(); });
    // A table entered during a wait goes on counting it down.
    const int wait = GameGlobal::dataModal->gameData->getScratchWaitSec();
    // Comes back through the observer registered above, so it must follow the observe calls.
    if (wait >= 1) post(ScratchBtnCountDown, fmt::format("{}", wait));
    return true;
}

void ScratchBtnLayer::notifyBtnCountDown(const Text* seconds) {
    stopCountDown();
    // A null text, or one that is no number, gives 0: the old countdown stops and no new one
    // starts.
    waitSeconds_ = seconds ? std::atof(seconds->value.c_str()) : 0;
    if (waitSeconds_ > 0) startCountDown();
}

void ScratchBtnLayer::startCountDown() {
    countDown_->setOpacity(kOpaque);
    elapsed_ = 0;
    secCount(0);
    if (!isScheduled(kCountTimer)) scheduleEveryFrame(kCountTimer, [this](float dt) { secCount(dt); });
}

void ScratchBtnLayer::secCount(float dt) {
    elapsed_ += dt;
    const double left = waitSeconds_ - elapsed_;
    if (left < 0) {
        stopCountDown();
        countDown_->setString("");
        return;
    }
    // Cut down to whole seconds: 124.5 left shows 02:04. Minutes do not roll over into hours, so
    // 3725 shows 62:05.
    const int whole = static_cast<int>(left);
    countDown_->setString(fmt::format("{:02d}:{:02d}", whole / kSecondsPerMinute, whole % kSecondsPerMinute));
}

void ScratchBtnLayer::stopCountDown() {
    unschedule(kCountTimer);
    elapsed_ = 0;
}

void ScratchBtnLayer::notifyForceOpenBtn() {
    requested_ = false;
    stopCountDown();
    button_->setEnabled(true);
    playBtnEffect(true);
    countDown_->setVisible(false);
}

void ScratchBtnLayer::notifyForceCloseBtn() {
    stopCountDown();
    button_->setEnabled(false);
    playBtnEffect(false);
    countDown_->setVisible(true);
    countDown_->setString(kNoCard);
}

void ScratchBtnLayer::notifyFrozeScratchCountDown() {
    if (button_->isEnabled()) {
        notifyForceCloseBtn();
        return;
    }
    // Only the timer goes, so the dimmed label keeps the time it had reached. startCountDown
    // restores the opacity.
    unschedule(kCountTimer);
    countDown_->setOpacity(kFrozenOpacity);
}

void ScratchBtnLayer::openScratch() {
    if (requested_) return;
    requested_ = true;
    DataProcess::sendString("scratch_do");
    notifyForceCloseBtn();
}

void ScratchBtnLayer::playBtnEffect(bool play) {
    // Stars still waiting for their turn are actions on stars_, so they are cancelled too and a
    // second call cannot double the ring.
    stars_->stopAllActions();
    stars_->removeAllChildren();
    if (!play) return;
    for (int i = 0; i < kStars; ++i) {
        // Starts lie 0.1 s apart and a pulse lasts 0.7 s, so the seven stars spread evenly over
        // one pulse.
        stars_->runAction(act::after(kStarStep * static_cast<float>(i), [this, i] { createStar(i); }));
    }
}

void ScratchBtnLayer::createStar(int index) {
    Ref<Sprite> star = Sprite::create("scratch_icon_star.png");
    star->setScale(kStarPlaces[index].scale);
    star->setOpacity(0);
    star->runAction(
        act::forever(act::sequence({act::fadeTo(kStarFadeSeconds, kOpaque), act::fadeTo(kStarFadeSeconds, 0)})));
    stars_->addChild(star, button_->getPosition() + kStarPlaces[index].offset);
}

}  // namespace morvo
