/*
 * Shows a timed splash that needs no input. Setting up the scene loads its sheet and places the
 * background, the picture and the light, whose animations then run by themselves. Entering it arms
 * two one-shot timers: music at 0.2 s, and at 2.6 s the step that starts the analytics session,
 * keeps the common sheets loaded and replaces this scene with the login.
 */
#include "core/app/LaunchScene.h"

#include "core/app/AppDelegate.h"
#include "core/app/BuildValues.h"
#include "core/app/SceneTag.h"
#include "core/app/Seams.h"
#include "core/bridge/NativeInterface.h"
#include "core/toolbox/MusicUtility.h"

namespace morvo {
namespace {

constexpr Color kBackground{241, 241, 241};
constexpr const char* kMusic = "Music/Background/entrance.ogg";

// The picture breathes once, while the light sweeps across it.
constexpr float kBeat = 0.6f;
constexpr float kPictureSwell = 1.2f;
constexpr Point kLightFromCenter{-85, 13};
constexpr float kLightStart = 0.2f;
constexpr float kLightSwell = 2;
constexpr Point kLightDrift{-17, 9};
constexpr float kLightTurn = 100;
constexpr float kLightTurnSeconds = 1.5f;

constexpr float kMusicDelay = 0.2f;
// Must outlast the three beats of the animation: 3 × 0.6 s = 1.8 s, which leaves 0.8 s of rest. A
// beat longer than about 0.86 s would be cut off by the login scene.
constexpr float kLoginDelay = 2.6f;

}  // namespace

Ref<Scene> LaunchScene::scene() {
    return create();
}

bool LaunchScene::init() {
    setSceneTag(*this, SceneTag::Launch);
    sheet_ = SpriteSheet("entrance/entrance.plist");
    addChild(ColorLayer::create(kBackground, kOpaque, visibleSize()), visibleOrigin());
    const Point center = winSize().center();
    buildPicture(center);
    buildLightSweep(center);
    return true;
}

void LaunchScene::buildPicture(Point center) {
    // A missing picture is only left out; setup still succeeds, so the splash goes on to the login
    // without it.
    Ref<Sprite> picture = Sprite::create("entrance.png");
    if (!picture) return;
    picture->runAction(act::sequence({act::delay(kBeat), act::scaleTo(kBeat, kPictureSwell), act::scaleTo(kBeat, 1)}));
    addChild(picture, center);
}

void LaunchScene::buildLightSweep(Point center) {
    Ref<Sprite> light = Sprite::create("logo_bg_effect.png");
    if (!light) return;
    light->setScale(kLightStart);
    light->setVisible(false);
    // The light's actions run side by side and share the same first delay, so it becomes visible
    // just as it starts to grow and drift.
    light->runAction(act::after(kBeat, act::show()));
    light->runAction(act::sequence(
        {act::delay(kBeat), act::scaleTo(kBeat, kLightSwell), act::scaleTo(kBeat, kLightStart), act::removeSelf()}));
    light->runAction(
        act::sequence({act::delay(kBeat), act::moveBy(kBeat, kLightDrift), act::moveBy(kBeat, -kLightDrift)}));
    // This turn has no end of its own: it lasts until the scale sequence removes the light at 1.8
    // s.
    light->runAction(act::forever(act::rotateBy(kLightTurnSeconds, kLightTurn)));
    addChild(light, center + kLightFromCenter);
}

void LaunchScene::onEnter() {
    Scene::onEnter();
    scheduleOnce(kMusicDelay, [this](float) { startMusic(); });
    scheduleOnce(kLoginDelay, [this](float) { showLogin(); });
    std::string version;
    NativeInterface::getDeviceVersion(version);
    analytics::logEvent("anversion", {{"version", version}});
}

void LaunchScene::onExit() {
    MusicUtility::playBackgroundMusic(kMusic, false, true);
    Scene::onExit();
}

void LaunchScene::startMusic() {
    MusicUtility::playBackgroundMusic(kMusic, true, true);
    MusicUtility::preloadAllMusic();
}

void LaunchScene::showLogin() {
    analytics::startSession(build::AnalyticsApplicationKey.get());
    // Every later scene draws from the common sheets.
    SpriteSheet::keepLoaded("common/common.plist");
    SpriteSheet::keepLoaded("common/common_word.plist");
    // Until the login scene can be made, the splash stays.
    director().replaceScene(seams::createLoginScene());
}

}  // namespace morvo
