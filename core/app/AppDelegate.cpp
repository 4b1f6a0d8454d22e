#include "core/app/AppDelegate.h"

#include "core/app/BuildValues.h"
#include "core/app/LaunchScene.h"
#include "core/app/PictureSet.h"
#include "core/data/DataModal.h"
#include "core/toolbox/Device.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "engine/graphics/Graphics.h"

namespace morvo {
namespace {

constexpr float kFrameInterval = 1.0f / 60;

// Downloaded item pictures and emoticon animations sit in these folders of the writable path, one per picture set.
constexpr std::string_view kShopFolder = "shop/";
constexpr std::string_view kEmotionsFolder = "emotions/";

}  // namespace

AppDelegate::~AppDelegate() {
    analytics::endSession();
    GameGlobal::destoryDataModal();
}

void AppDelegate::applicationDidFinishLaunching() {
    setUpScreen();
    director().setAnimationInterval(kFrameInterval);
    CodeUtility::setScreenBonus(kBaseSize);
    GameGlobal::initDataModal();
    director().replaceScene(LaunchScene::scene());
}

void AppDelegate::setUpScreen() {
    const Size frame = director().getFrameSize();
    const Size design = designSizeFor(frame, CodeUtility::deviceIsApplePad());
    director().setDesignSize(design);
    const tagResource& pictures = pictureSetFor(frame, maxTextureSize());
    director().setContentScale(pictures.size.width / design.width);
    setUpFiles(pictures.directory);
}

/// Downloads are found by their plain names, after the package's own files of the same name.
void AppDelegate::setUpFiles(const std::string& pictureFolder) {
    const std::string& writable = files().getWritablePath();
    files().setResolutionOrder({"en"});
    files().setSearchPaths({pictureFolder, fmt::format("{}{}{}", writable, kShopFolder, pictureFolder),
                            fmt::format("{}{}{}", writable, kEmotionsFolder, pictureFolder)});
    CodeUtility::s_szResourceFolder = pictureFolder;
}

void AppDelegate::applicationDidEnterBackground() {
    director().stopAnimation();
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    if (audio().isMusicPlaying()) audio().pauseMusic();
    analytics::endSession();
}

void AppDelegate::applicationWillEnterForeground() {
    director().startAnimation();
    // A native view that still covers the game keeps it paused until the view goes.
    if (!CodeUtility::havePauseByWebView()) director().resume();
    audio().resumeAllEffects();
    audio().setEffectsVolume(1);
    if (!MusicUtility::bPauseBackgroundMusic) audio().resumeMusic();
    analytics::startSession(build::AnalyticsApplicationKey.get());
}

}  // namespace morvo
