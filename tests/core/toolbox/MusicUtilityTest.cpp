/*
 * Plays music, effects, voices and emoticon sounds through MusicUtility and reads the outcome from
 * two places: platform.sounds lists the started paths in order, and audio() tells whether music is
 * playing now. Both are needed to tell a start from a resume, since a resumed track adds no path.
 * MusicUtility keeps its state in static members, which the fixture resets before each test.
 */
#include <gmock/gmock.h>

#include "core/toolbox/MusicUtility.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kLobby = "Music/Background/Lobbymix.ogg";
constexpr const char* kTable = "Music/Background/game.ogg";

class MusicUtilityTest : public support::EngineTest {
protected:
    void SetUp() override {
        for (const char* file : {kLobby, kTable, "Music/Effect/chipone.mp3", "Music/Voice/female/call.mp3",
                                 "Music/Effect/face_n_01.mp3"}) {
            // Empty files are enough, because the tests compare paths and playing state, not audio
            // content.
            folder.write(std::filesystem::path("package") / file, "");
        }
        EngineTest::SetUp();
        MusicUtility::bCanPlayAllMusic = true;
        MusicUtility::bReconnectNotPlayAnything = false;
        MusicUtility::bPauseBackgroundMusic = false;
        MusicUtility::szOldPlayBGMusicName.clear();
    }

    static void enter(const char* track) { MusicUtility::playBackgroundMusic(track, true, true); }
    static void leave(const char* track) { MusicUtility::playBackgroundMusic(track, false, true); }
    // Stores the setting first and then calls with no track, which makes MusicUtility apply the
    // new setting to the current music instead of choosing another track.
    static void switchMusic(bool on) {
        UserDefaultMusic.set(on);
        MusicUtility::playBackgroundMusic(nullptr, true, true);
    }
};

TEST_F(MusicUtilityTest, StartsEachTrackOnceUntilItsSceneLeaves) {
    enter(kLobby);
    enter(kLobby);
    // The second enter adds no path, because the track is already the current one.
    EXPECT_THAT(platform.sounds, ElementsAre(kLobby));
    EXPECT_TRUE(audio().isMusicPlaying());

    // Leaving forgets the track, so that coming back starts it from the beginning.
    leave(kLobby);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(MusicUtility::szOldPlayBGMusicName, IsEmpty());
    enter(kLobby);
    EXPECT_THAT(platform.sounds, ElementsAre(kLobby, kLobby));
}

TEST_F(MusicUtilityTest, StartsASceneTrackPausedWhileMusicIsOffAndResumesItWhenSwitchedOn) {
    UserDefaultMusic.set(false);
    enter(kLobby);
    // The track is started even though music is off, then held paused. That is why switching music
    // on below can resume it without a second entry in platform.sounds.
    EXPECT_THAT(platform.sounds, ElementsAre(kLobby));
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_TRUE(MusicUtility::bPauseBackgroundMusic);

    switchMusic(true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_FALSE(MusicUtility::bPauseBackgroundMusic);
    EXPECT_THAT(platform.sounds, ElementsAre(kLobby));
}

TEST_F(MusicUtilityTest, SwitchingOffAndOnAgainLetsTheNextSceneStartItsOwnTrack) {
    enter(kLobby);
    switchMusic(false);
    EXPECT_FALSE(audio().isMusicPlaying());
    switchMusic(true);
    // The pause flag has to be cleared again here; the check after the scene change shows that the
    // table track then starts unpaused.
    EXPECT_FALSE(MusicUtility::bPauseBackgroundMusic);
    EXPECT_TRUE(audio().isMusicPlaying());

    leave(kLobby);
    enter(kTable);
    EXPECT_THAT(platform.sounds, ElementsAre(kLobby, kTable));
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(MusicUtilityTest, PlaysEffectsVoicesAndEmoticonsFromTheirFolders) {
    // An effect is named by its bare file name, a voice by file and folder, an emoticon by its
    // whole path. A played effect returns a non-zero number, a silenced one returns 0.
    EXPECT_NE(MusicUtility::playMusicEffect("chipone.mp3", false), 0u);
    MusicUtility::playMusicVoice("call.mp3", "female");
    MusicUtility::playMusicEmotions("Music/Effect/face_n_01.mp3");
    EXPECT_THAT(platform.sounds,
                ElementsAre("Music/Effect/chipone.mp3", "Music/Voice/female/call.mp3", "Music/Effect/face_n_01.mp3"));

    // Each switch silences its own kind only.
    UserDefaultEfect.set(false);
    EXPECT_EQ(MusicUtility::playMusicEffect("chipone.mp3", false), 0u);
    MusicUtility::playMusicVoice("call.mp3", "female");
    UserDefaultVoice.set(false);
    MusicUtility::playMusicVoice("call.mp3", "female");
    MusicUtility::playMusicEmotions("Music/Effect/face_n_01.mp3");
    // Three sounds came before the switches. With effects off the voice still adds a fourth; with
    // voices off as well, neither the voice nor the emoticon adds a fifth.
    EXPECT_EQ(platform.sounds.size(), 4u);
    EXPECT_EQ(platform.sounds.back(), "Music/Voice/female/call.mp3");
}

TEST_F(MusicUtilityTest, TheReplayAndTheMasterSwitchSilenceEverything) {
    enter(kLobby);
    // Each pass closes one gate and leaves the other open: the first has the replay flag on and
    // playing allowed, the second has the replay flag off and playing forbidden.
    for (const bool replaying : {true, false}) {
        MusicUtility::setReconnectNotPlayAnything(replaying);
        MusicUtility::setCanPlayMusic(replaying);
        leave(kLobby);
        enter(kTable);
        switchMusic(false);
        EXPECT_EQ(MusicUtility::playMusicEffect("chipone.mp3", false), 0u);
        MusicUtility::playMusicVoice("call.mp3", "female");
        MusicUtility::playMusicEmotions("Music/Effect/face_n_01.mp3");
        EXPECT_THAT(platform.sounds, ElementsAre(kLobby)) << replaying;
        // Silencing also means that leaving the scene and switching music off are ignored, so the
        // lobby track that was started before the loop keeps playing.
        EXPECT_TRUE(audio().isMusicPlaying()) << replaying;
    }
}

TEST_F(MusicUtilityTest, PreloadsEveryEffectAndVoiceOfThePackage) {
    // Every file that the preload names is in the package; a missing one would be reported.
    runtime::stop();
    // Cleared between stop and start, so that the list holds just what the run on the real package
    // reports. The writable folder stays in the test's own temporary folder.
    platform.missing.clear();
    runtime::start(platform,
                   {.frameSize = {1024, 576},
                    .packageFolder = support::packageFolder().string(),
                    .writableFolder = (folder.path() / "data").string(),
                    .audible = false},
                   std::make_unique<Application>());
    MusicUtility::preloadAllMusic();
    EXPECT_THAT(platform.missing, IsEmpty());
}

}  // namespace
