/*
 * Starts the real application delegate on the built package and follows it from the launch scene
 * to the login scene, into the background and back, and through a fatal error. The fixture
 * supplies the frame size, the package folder and a recording host, and the tests then read the
 * director, audio, files and alerts. Time moves only through the waits, so their lengths add up
 * within a test. The tablet fixture reuses all of this with another frame and another host answer.
 */
#include <gmock/gmock.h>

#include "core/app/AppDelegate.h"
#include "core/app/SceneTag.h"
#include "core/data/DataModal.h"
#include "core/toolbox/LoginReturn.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kEntranceMusic = "Music/Background/entrance.ogg";

/// The game's own start-up, on the built package, with a host that reports its system version.
class StartUp : public support::EngineTest {
protected:
    // The host's answer and the static flags are set before the base SetUp, because that call
    // starts the application. The statics outlive a test, so a value left by an earlier one would
    // change this start.
    void SetUp() override {
        host.answer("getDeviceVersion", std::string("14"));
        MusicUtility::bPauseBackgroundMusic = false;
        MusicUtility::szOldPlayBGMusicName.clear();
        CodeUtility::bHavePauseByWebView = false;
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        CodeUtility::bHavePauseByWebView = false;
    }

    engine::StartOptions startOptions() override {
        engine::StartOptions options = EngineTest::startOptions();
        options.frameSize = frame;
        options.packageFolder = support::packageFolder().string();
        return options;
    }
    std::unique_ptr<Application> createApplication() override { return std::make_unique<AppDelegate>(); }

    support::RecordingHost host;
    Size frame{1280, 720};
};

TEST_F(StartUp, SetsUpTheScreenFilesAndDataModelThenRunsTheLaunchScene) {
    EXPECT_EQ(director().getWinSize(), Size(512, 288));
    EXPECT_FLOAT_EQ(director().getContentScale(), 2);
    EXPECT_EQ(CodeUtility::s_szResourceFolder, "HD");
    EXPECT_FLOAT_EQ(CodeUtility::nScreen_Bonus_Width, 80);
    EXPECT_FLOAT_EQ(CodeUtility::nScreen_Bonus_Height, 0);
    EXPECT_NE(GameGlobal::dataModal, nullptr);
    EXPECT_EQ(runningSceneTag(), SceneTag::Launch);

    // A download into the shop's folder is found by its plain name.
    const std::string shop = files().getWritablePath() + "shop/HD/gift_7.png";
    // The full path is written but only the plain name is looked up, so this passes only if
    // start-up added the shop's folder to the search paths.
    ASSERT_TRUE(files().write(shop, "png"));
    EXPECT_EQ(files().resolve("gift_7.png"), shop);
}

TEST_F(StartUp, TheLaunchSceneLogsTheVersionStartsItsMusicAndHandsOverToTheLogin) {
    EXPECT_THAT(platform.events, ElementsAre("anversion"));
    wait(0.15f);
    EXPECT_THAT(platform.sounds, IsEmpty());
    // The waits add up: silence at 0.15 s, music by 0.25 s, and the login scene by 2.65 s.
    wait(0.1f);
    EXPECT_THAT(platform.sounds, ElementsAre(kEntranceMusic));

    EXPECT_EQ(findSpriteFrame("bg_thick.png"), nullptr);
    wait(2.4f);
    // The common sheets stay loaded from now on, and the login scene has taken over.
    EXPECT_NE(findSpriteFrame("bg_thick.png"), nullptr);
    EXPECT_EQ(runningSceneTag(), SceneTag::Login);
    EXPECT_THAT(platform.missing, IsEmpty());

    // Replacing the login scene with an empty one must stop the music and clear its remembered
    // name. One frame runs first so that the switch can take effect.
    director().replaceScene(Scene::create());
    wait(support::kFrame);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(MusicUtility::szOldPlayBGMusicName, IsEmpty());
}

TEST_F(StartUp, QuietsTheGameInTheBackgroundAndKeepsWhatANativeViewOrTheMusicSwitchHolds) {
    wait(0.25f);
    runtime::enterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(director().isPaused());
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0);
    // Coming back undoes all four effects of going to the background: animation, pause, music and
    // effects volume.
    runtime::enterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_FALSE(director().isPaused());
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 1);

    // A web view still covers the game, and the player had switched the music off.
    CodeUtility::bHavePauseByWebView = true;
    UserDefaultMusic.set(false);
    MusicUtility::playBackgroundMusic(nullptr, true, true);
    runtime::enterBackground();
    runtime::enterForeground();
    // The return to the foreground must leave alone what something else still holds: the web view
    // keeps the director paused, and the switch keeps the music silent.
    EXPECT_TRUE(director().isPaused());
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(StartUp, AFatalErrorDropsTheConnectionAndShowsItsTextOnly) {
    // A null text still disconnects but shows no alert, so the single alert expected below comes
    // from the second call.
    CodeUtility::backToLoginError(nullptr);
    EXPECT_THAT(host.methods(), Contains("disconnect_"));
    EXPECT_THAT(platform.alerts, IsEmpty());

    CodeUtility::backToLoginError("因網路不穩，連線逾時\n請重新登入。");
    EXPECT_THAT(platform.alerts, ElementsAre("因網路不穩，連線逾時\n請重新登入。"));
}

class StartUpOnATablet : public StartUp {
protected:
    void SetUp() override {
        host.answer("checkIsPad_", true);
        // Both values must be in place before StartUp::SetUp, which reads the frame while starting
        // the application.
        frame = {1024, 768};
        StartUp::SetUp();
    }
};

TEST_F(StartUpOnATablet, ShowsMoreAboveAndBelowTheBaseLayout) {
    EXPECT_EQ(director().getWinSize(), Size(512, 324));
    EXPECT_FLOAT_EQ(CodeUtility::nScreen_Bonus_Width, 0);
    // The extra height is 324 - 288 = 36.
    EXPECT_FLOAT_EQ(CodeUtility::nScreen_Bonus_Height, 36);
}

}  // namespace
