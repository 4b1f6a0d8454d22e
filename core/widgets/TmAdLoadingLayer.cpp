/*
 * Builds and runs the waiting overlay in its three forms, and the spinner. The small and big forms
 * start at opacity 0 and are seen only after `show`, which also wakes a resting engine, since
 * time-out and fade are actions. In the big form each `UpdataLoading` step sets a new target
 * width; the frame callback moves the bar there and announces a full bar once. `dismiss` fades the
 * small form out under `kFadeOutTag` and removes the others at once. While that tag runs the back
 * key is free, and `keepShowing` can still call the fade off.
 */
#include "core/widgets/TmAdLoadingLayer.h"

#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/toolbox/LoginReturn.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/TmAdBigLoadingParam.h"
#include "core/toolbox/TmPauseDirectorAction.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

// Asked before everything, dialogs included: nothing under the overlay may be touched.
constexpr int kTouchPriority = INT_MIN;

// The small form.
constexpr Opacity kDimOpacity = 190;
constexpr std::string_view kAnimationFile = "SuperAnim/Loading.sam";
constexpr std::string_view kAnimationSection = "loading";
constexpr int kAnimationZ = 100;
constexpr float kTextSize = 16;
constexpr float kTextBoxHeight = 80;
constexpr float kTextAboveBottom = 30;

// The big form, from the visible origin; `w` and `h` mark places from the right and top.
constexpr std::string_view kAvatar = "common/common_avatar.png";
constexpr std::string_view kBrandLogo = "tollumar_logo.png";
// Added to the top left corner: on a visible area 320 high the logo stands at (66, 306) from the
// origin.
constexpr Point kBrandLogoFromTopLeft{66, -14};
constexpr std::string_view kAdvertPanel = "common/loading_ad_bg.png";
constexpr Size kAdvertPanelSize{228, 150};
constexpr Point kAdvertPanelFromCentre{92, 52};
constexpr Size kAdvertSize{208, 130};
constexpr Point kAdvertInPanel{-2, 2};
// The panel draws above the advert, so the advert is seen only where the panel lets it through.
constexpr int kAdvertPanelZ = 2;
constexpr int kAdvertZ = 1;
constexpr std::string_view kGameLogo = "common/common_logo.png";
constexpr float kGameLogoFromCentreX = 92;
constexpr float kGameLogoY = 98;
constexpr std::string_view kBarBackground = "loading_bar_bg.png";
constexpr Size kBarBackgroundSize{200, 8};
constexpr Point kBarBackgroundBelowLogo{0, -34};
constexpr std::string_view kBar = "loading_bar.png";
/// The bar runs from its smallest drawable width to that plus its track.
constexpr float kBarEmptyWidth = 6;
constexpr float kBarTrack = 192;
// From the middle of the 200-wide background, the bar starts one point inside its left end, at
// -99. Full, it is 6 + 192 = 198 wide and ends at 99, one point inside the right end.
constexpr float kBarStartInBackground = -99;
constexpr float kProgressTextSize = 12;
constexpr Point kProgressTextBelowBar{0, -14};
constexpr float kDoneDelay = 0.1f;

// The text itself is the key looked up in the common string table.
constexpr std::string_view kTimeoutText = "因網路不穩，連線逾時\n請重新登入。";

/// The serial of the advert that the lobby data keeps for this screen, if it keeps one.
std::optional<std::string> loadingBannerSerial() {
    // The overlay can be built before there is any lobby data; no data and no banners both give no
    // serial.
    if (!GameGlobal::dataModal) return std::nullopt;
    const std::vector<Ref<LobbyBannerParam>>& banners = GameGlobal::dataModal->lobbyInfo->getBannerAtLoadingArray();
    if (banners.empty()) return std::nullopt;
    return banners.front()->getSerialString();
}

Point visibleCentre() {
    return visibleOrigin() + Point{visibleSize().width * 0.5f, visibleSize().height * 0.5f};
}

}  // namespace

// A serial "42" is looked for as "loadingbanner_42.png" in the writable folder. It goes into a
// path, so it must pass the name check first; a refused serial or a file not there leads to a
// shipped advert.
std::string chooseLoadingAdvert(const std::optional<std::string>& firstBannerSerial, bool showDefault) {
    if (firstBannerSerial && !showDefault && isSafePathName(*firstBannerSerial)) {
        std::string downloaded = fmt::format("{}loadingbanner_{}.png", files().getWritablePath(), *firstBannerSerial);
        if (files().exists(downloaded)) return downloaded;
    }
    return fmt::format("common/adLoading_default_{}.jpg", randomInt(0, 1));
}

Ref<TmAdLoadingLayer> TmAdLoadingLayer::create() {
    Ref<TmAdLoadingLayer> overlay = make<TmAdLoadingLayer>();
    return overlay->initSmall() ? overlay : nullptr;
}

Ref<TmAdLoadingLayer> TmAdLoadingLayer::createWithBigLoadingAndAvatorPosition(bool fadeIn, Point avatarPosition,
                                                                              Color textColour,
                                                                              std::string_view backgroundPicture) {
    Ref<TmAdLoadingLayer> overlay = make<TmAdLoadingLayer>();
    return overlay->initBig(fadeIn, avatarPosition, textColour, backgroundPicture) ? overlay : nullptr;
}

Ref<TmAdLoadingLayer> TmAdLoadingLayer::createEmptyLoading() {
    Ref<TmAdLoadingLayer> overlay = make<TmAdLoadingLayer>();
    // Neither builder runs for this form, so it has no children, claims no input and leaves a web
    // view as it is.
    overlay->instantDismiss_ = true;
    return overlay;
}

TmAdLoadingLayer::~TmAdLoadingLayer() {
    if (playsAnimation_) AnimationPlayer::unloadFile(kAnimationFile);
    // The children go first, because the textures they hold would still count as used in the sweep
    // that follows.
    removeAllChildren();
    textures().removeUnused();
}

bool TmAdLoadingLayer::initSmall() {
    setCascadeOpacity(true);
    const Size screen = visibleSize();
    // One point wider than the screen on either side, so that no bright line is left at the edges.
    const Ref<ColorLayer> dimmer = ColorLayer::create(kBlack, kDimOpacity, {screen.width + 2, screen.height});
    addChild(dimmer, visibleOrigin() - Point{1, 0}, -1);
    setOpacity(0);

    if (const Ref<AnimationPlayer> animation = AnimationPlayer::create(kAnimationFile)) {
        playsAnimation_ = true;
        // The section is played again each time it ends, which makes the loop. The handler holds a
        // plain pointer, as a counted one stored in the player itself would keep the player alive
        // for good.
        animation->setEndHandler([player = animation.get()](std::string_view) { player->play(kAnimationSection); });
        animation->play(kAnimationSection);
        addChild(animation, visibleCentre(), kAnimationZ);
    }

    // A web view would hide the overlay; it comes back when the overlay goes, and the game runs on meanwhile.
    if (NativeInterface::getWebViewIsShowing()) {
        webViewWasShowing_ = true;
        NativeInterface::webViewSetVisibility(false);
    }
    takeInput();
    return true;
}

bool TmAdLoadingLayer::initBig(bool fadeIn, Point avatarPosition, Color textColour,
                               std::string_view backgroundPicture) {
    setCascadeOpacity(true);
    fadeIn_ = fadeIn;
    const Point origin = visibleOrigin();
    const Size screen = visibleSize();

    // The lowest order there is keeps the background under the pieces added with the default
    // order.
    addChild(Sprite::create(backgroundPicture), visibleCentre(), INT_MIN);
    addChild(Sprite::create(kAvatar), origin + avatarPosition);
    addChild(Sprite::create(kBrandLogo),
             origin + Point{kBrandLogoFromTopLeft.x, screen.height + kBrandLogoFromTopLeft.y});
    buildAdvert(visibleCentre() + kAdvertPanelFromCentre);

    const Point logoAt = origin + Point{screen.width * 0.5f + kGameLogoFromCentreX, kGameLogoY};
    addChild(Sprite::create(kGameLogo), logoAt);
    buildProgressBar(logoAt, textColour);

    // The big form leaves without a fade-out, so `dismiss` never runs `kFadeOutTag` on it.
    instantDismiss_ = true;
    // Needs the bar that `buildProgressBar` has just made.
    barFromWidth_ = progressBar_->getContentSize().width;
    setOpacity(0);
    takeInput();
    scheduleEveryFrame("loading.bar", [this](float seconds) { updateBar(seconds); });
    observe(UpdataLoading, [this](TmAdBigLoadingParam* step) { notifyUpdateLoadingBar(step); });
    return true;
}

void TmAdLoadingLayer::buildAdvert(Point panelAt) {
    addChild(NineSlice::create(kAdvertPanel, kAdvertPanelSize), panelAt, kAdvertPanelZ);
    // The lobby fills the loading advert, so the first login after start shows a shipped one.
    const std::string picture = chooseLoadingAdvert(loadingBannerSerial(), IsShowDefaultLodingAD.get());
    // A downloaded advert comes as an absolute path and is opened as a file; the shipped names are
    // relative and go through the usual lookup.
    Ref<Sprite> advert = picture.starts_with('/') ? Sprite::createFromFile(picture) : Sprite::create(picture);
    // A downloaded advert that is no picture (a cut-off download, an error page) gives way to a shipped one.
    if (!advert) advert = Sprite::create(chooseLoadingAdvert(std::nullopt, true));
    if (!advert) return;
    advert->scaleToSize(kAdvertSize);
    addChild(advert, panelAt + kAdvertInPanel, kAdvertZ);
}

void TmAdLoadingLayer::buildProgressBar(Point logoAt, Color textColour) {
    const Point trackAt = logoAt + kBarBackgroundBelowLogo;
    addChild(NineSlice::create(kBarBackground, kBarBackgroundSize), trackAt);
    progressBar_ = NineSlice::create(kBar, {kBarEmptyWidth, kBarEmptyWidth});
    // Anchored at its left edge, the bar grows to the right alone as `updateBar` widens it.
    addChild(progressBar_, trackAt + Point{kBarStartInBackground, 0}, anchor::Left);

    loadingLabel_ = Label::create(localized("連接伺服器中..", Table::Common),
                                  {.size = kProgressTextSize, .font = CodeUtility::getDefaultFontname(false)});
    loadingLabel_->setColor(textColour);
    addChild(loadingLabel_, trackAt + kProgressTextBelowBar);
}

void TmAdLoadingLayer::takeInput() {
    backKey_.claim();
    enableTouches(kTouchPriority, true);
}

// Does nothing unless the overlay is fading out. Stopping the tagged sequence also stops the
// removal at its end, so the overlay stays on its parent.
void TmAdLoadingLayer::keepShowing() {
    if (!isRunningAction(kFadeOutTag)) return;
    stopActionByTag(kFadeOutTag);
    // `dismiss` gave the back key up. Only a form that took touches had claimed it, so the empty
    // form does not claim it here.
    if (isTouchEnabled()) backKey_.claim();
}

void TmAdLoadingLayer::setString(std::string_view text) {
    keepShowing();
    // The big form has its label from the start and the small one after its first text; from then
    // on only the text changes.
    if (loadingLabel_) return loadingLabel_->setString(text);
    const Size screen = visibleSize();
    loadingLabel_ = Label::create(text, {.size = kTextSize,
                                         .font = CodeUtility::getDefaultFontname(false),
                                         .box = {screen.width, kTextBoxHeight},
                                         .align = HAlign::Center,
                                         .verticalAlign = VAlign::Top});
    const float y = visibleOrigin().y + kTextAboveBottom + CodeUtility::nScreen_Bonus_Height * 0.5f;
    addChild(loadingLabel_, Point{visibleCentre().x, y});
}

void TmAdLoadingLayer::setNeedTimeOut(bool needed) {
    needTimeOut_ = needed;
    refreshAction();
}

void TmAdLoadingLayer::setTimeoutTime(float seconds) {
    timeoutTime_ = seconds;
    refreshAction();
}

// Stops the running time-out before it starts another, so at most one is pending and the full time
// counts again from now. A change of either setting and each loading step come through here.
void TmAdLoadingLayer::refreshAction() {
    stopActionByTag(kTimeoutTag);
    if (needTimeOut_) runAction(act::after(timeoutTime_, [this] { timeout(); }), kTimeoutTag);
}

void TmAdLoadingLayer::show() {
    // Comes first: a fade-out left running would go on to remove the overlay that is being shown.
    keepShowing();
    wakeEngine();
    // Only the big form can ask for a fade-in; the others appear at once.
    if (fadeIn_) {
        setOpacity(0);
        runAction(act::fadeIn(kFadeSeconds));
    } else {
        setOpacity(kOpaque);
    }
}

void TmAdLoadingLayer::onEnter() {
    Layer::onEnter();
    // Paired with the decrement in `onExit`, so the count holds the overlays that are on stage
    // now.
    ++CodeUtility::loadingOverlaysUp;
}

void TmAdLoadingLayer::onExit() {
    --CodeUtility::loadingOverlaysUp;
    // Its full-screen picture, and those of the advert, are let go once the overlay itself is, a frame later: the
    // scene under it may not need them, and they are megabytes.
    if (Scene* scene = director().getRunningScene()) {
        // Scheduled on the scene, because the overlay itself is leaving and could not be relied on
        // to run it.
        scene->scheduleOnce(0, [] { textures().removeUnused(); });
    }
    Layer::onExit();
}

void TmAdLoadingLayer::wakeEngine() {
    // Under a native view the engine rests, and with it the time-out and the fade that end the overlay, which takes
    // every touch and the back key meanwhile: the player could never get past it.
    if (!CodeUtility::havePauseByWebView() && !director().isPaused()) return;
    CodeUtility::removePauseActionByNode(nullptr);
    post(NotifyStopAllPauseQuillonAction);
}

void TmAdLoadingLayer::timeout() {
    // The overlay may be the last holder of itself once it leaves its parent.
    const Ref<TmAdLoadingLayer> keep(this);
    // The connection is closed before the player is sent back to the login. The notification goes
    // out last, when the overlay has already been dismissed.
    NativeInterface::DataProcess_disconnect();
    CodeUtility::backToLoginError(std::string(localized(kTimeoutText, Table::Common)).c_str());
    dismiss();
    post(NotifyLoadingTimeout);
}

void TmAdLoadingLayer::dismiss() {
    // A second dismissal while the overlay fades would leave a fade that `keepShowing` does not stop.
    if (isRunningAction(kFadeOutTag)) return;
    // Given up before the fade starts, so that the back key works for what lies beneath while the
    // overlay is still fading.
    backKey_.giveUp();
    if (instantDismiss_) return removeThisLayer();
    // The web view returns as the fade begins, not when it ends. Only the small form ever hides
    // it.
    if (webViewWasShowing_) NativeInterface::webViewSetVisibility(true);
    runAction(act::sequence({act::fadeOut(kFadeSeconds), act::removeSelf()}), kFadeOutTag);
}

void TmAdLoadingLayer::notifyUpdateLoadingBar(const TmAdBigLoadingParam* step) {
    // Only the big form has a bar; for the others a step changes nothing.
    if (!step || !progressBar_) return;
    // Starts from the width the bar has now, so a step that arrives while the last one is still
    // moving causes no jump.
    barFromWidth_ = progressBar_->getContentSize().width;
    // The percentage is a fraction: 0.5 aims at 6 + 0.5 * 192 = 102, and 1 at the full 198.
    barToWidth_ = kBarEmptyWidth + step->getLoadingPercent() * kBarTrack;
    barElapsed_ = 0;
    barDuration_ = step->getAniTime();
    if (loadingLabel_) loadingLabel_->setString(step->getLoadingString());
    // A step is a sign of progress, so the wait for the time-out starts over.
    refreshAction();
    post(NotifyLoginErrorLog, fmt::format("Loading={}", step->getLoadingString()));
}

void TmAdLoadingLayer::updateBar(float seconds) {
    constexpr float kFullWidth = kBarEmptyWidth + kBarTrack;
    constexpr float kFullTolerance = 0.001f;
    // Also true before the first step, when both times are 0, so the bar rests at its smallest
    // width.
    if (barElapsed_ >= barDuration_) return;
    barElapsed_ += seconds;
    float width = barToWidth_;
    if (barElapsed_ < barDuration_) {
        // Halfway measures are linear: from 6 to 102 in 2 seconds, the bar is 6 + 0.25 * 96 = 30
        // wide after half a second. Once the time is up, the exact target is used, so a long frame
        // cannot overshoot.
        width = barFromWidth_ + (barElapsed_ / barDuration_) * (barToWidth_ - barFromWidth_);
    } else if (std::abs(barToWidth_ - kFullWidth) < kFullTolerance && !loadingDonePosted_) {
        // Set before the delayed post, so that another full step cannot announce the end a second
        // time.
        loadingDonePosted_ = true;
        runAction(act::after(kDoneDelay, [] { post(NotifyLoadingDone); }));
    }
    progressBar_->setContentSize({width, progressBar_->getContentSize().height});
}

Ref<TmLoadingSprite> TmLoadingSprite::create() {
    constexpr Color kTint{126, 74, 16};
    Ref<TmLoadingSprite> spinner = make<TmLoadingSprite>();
    spinner->setPicture("loading.png");
    spinner->setColor(kTint);
    return spinner;
}

void TmLoadingSprite::start() {
    constexpr float kStepDegrees = 30;
    constexpr float kStepSeconds = 1.0f / 15;
    // Clears a turn already running, so a second `start` does not double the speed.
    stopAllActions();
    // Turns in jumps, not smoothly: twelve steps of 30 degrees make a full turn in about 0.8
    // seconds.
    runAction(act::forever(act::sequence({act::rotateBy(0, kStepDegrees), act::delay(kStepSeconds)})));
    setVisible(true);
}

void TmLoadingSprite::stop() {
    stopAllActions();
    setVisible(false);
}

}  // namespace morvo
