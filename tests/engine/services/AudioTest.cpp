/*
 * Checks music and effects under three conditions: sound switched off, no usable device, and a
 * dummy device. The rules for state and ids are the same in all three, so those tests run for
 * each; tests that need sounds to be decoded or to run out use the dummy device alone. The fixture
 * picks the driver and writes the sound files before the engine starts, then compares what the
 * audio service says with the plays, misses and log lines recorded on the platform side.
 */
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

enum class Device { Closed, Absent, Present };

std::string deviceName(const testing::TestParamInfo<Device>& info) {
    // Indexed by the enum's value, so the names have to keep the order of the enumerators.
    constexpr std::array<const char*, 3> kNames{"Closed", "Absent", "Present"};
    return kNames[static_cast<std::size_t>(info.param)];
}

std::string testSound(std::string_view name) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // not an error.
    std::ifstream stream(support::packageFolder().parent_path() / "test-sounds" / name, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

class AudioTest : public support::EngineTest, public testing::WithParamInterface<Device> {
protected:
    // The base class starts the engine, so the environment and the files are prepared before it is
    // called. The driver name replaces one already set in the environment.
    void SetUp() override {
        // The dummy driver plays into nothing, at the pace of a real device.
        ::setenv("SDL_AUDIODRIVER", GetParam() == Device::Absent ? "none-such" : "dummy", 1);
        folder.write("package/Music/bg.ogg", testSound("tone.ogg"));
        folder.write("package/Music/Effect/chip.mp3", testSound("tone.mp3"));
        EngineTest::SetUp();
    }

    engine::StartOptions startOptions() override {
        StartOptions options = EngineTest::startOptions();
        // Closed never asks for sound; Absent asks for it and finds no driver. Only the second is
        // worth a log line, which the music test counts.
        options.audible = GetParam() != Device::Closed;
        return options;
    }

    /// Waits, in real time, until `done` holds or two seconds have passed.
    template <class Test>
    static bool eventually(Test done) {
        // No frames are stepped while waiting, so the condition has to come true without them. It
        // is asked once more at the end, so a change during the last sleep still counts.
        const auto end = std::chrono::steady_clock::now() + 2s;
        while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
        return done();
    }
};

// A type of its own, so that its tests can be instantiated for a present device alone.
class AudioDeviceTest : public AudioTest {};

TEST_P(AudioTest, TheMusicTrackKeepsItsState) {
    audio().playMusic("Music/bg.ogg", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().playMusic("Music/bg.ogg", true);
    EXPECT_TRUE(audio().isMusicPlaying()) << "the same track goes on";
    audio().playMusic("Music/absent.ogg", true);
    EXPECT_TRUE(audio().isMusicPlaying()) << "a missing track changes nothing";
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying()) << "a stopped track cannot be resumed";

    // Starting the track that is already playing is not reported as a new sound, so two successful
    // calls leave one entry.
    EXPECT_THAT(platform.sounds, testing::ElementsAre("Music/bg.ogg"));
    EXPECT_THAT(platform.missing, testing::ElementsAre("Music/absent.ogg"));
    EXPECT_EQ(logLines.size(), GetParam() == Device::Absent ? 1u : 0u) << "one line says there is no sound";
}

TEST_P(AudioTest, EffectsHaveIdsOfTheirOwnAndStoppingNoneStopsNothing) {
    // Zero stands for no effect, so a real id is never 0, and two plays of one file can be stopped
    // separately.
    const EffectId first = audio().playEffect("Music/Effect/chip.mp3", true);
    const EffectId second = audio().playEffect("Music/Effect/chip.mp3", true);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);

    audio().stopEffect(0);
    EXPECT_TRUE(audio().isEffectPlaying(first));
    EXPECT_TRUE(audio().isEffectPlaying(second));
    audio().stopEffect(first);
    // Stopping an id a second time has no effect, and above all does not reach the other effect.
    audio().stopEffect(first);
    EXPECT_FALSE(audio().isEffectPlaying(first));
    EXPECT_TRUE(audio().isEffectPlaying(second));
    audio().stopAllEffects();
    EXPECT_FALSE(audio().isEffectPlaying(second));

    EXPECT_EQ(audio().playEffect("Music/Effect/absent.mp3"), 0u);
    EXPECT_FALSE(audio().isEffectPlaying(0));
    // Unlike music, each play of the same effect is reported.
    EXPECT_THAT(platform.sounds, testing::ElementsAre("Music/Effect/chip.mp3", "Music/Effect/chip.mp3"));
    EXPECT_THAT(platform.missing, testing::ElementsAre("Music/Effect/absent.mp3"));
}

TEST_P(AudioTest, StoppingTheEngineMidPreloadIsSafe) {
    std::vector<std::string> effects;
    const std::string sound = testSound("tone.mp3");
    // Forty files give the preload enough work to be likely still under way when the engine stops.
    effects.reserve(40);
    for (int i = 0; i < 40; ++i) effects.push_back(folder.write(fmt::format("package/Music/Effect/{}.mp3", i), sound));
    effects.emplace_back("Music/Effect/absent.mp3");

    audio().preloadEffects(effects);
    // The missing file is already known when the call returns, before a frame has run.
    EXPECT_THAT(platform.missing, testing::ElementsAre("Music/Effect/absent.mp3")) << "reported on the frame thread";
    runtime::stop();
    runtime::start(platform, startOptions(), createApplication());
    audio().preloadEffects(effects);
    // The effect can be played at once after the restart, without waiting for the new preload to
    // finish.
    EXPECT_NE(audio().playEffect(effects.front()), 0u);
}

INSTANTIATE_TEST_SUITE_P(, AudioTest, testing::Values(Device::Closed, Device::Absent, Device::Present), deviceName);

TEST_P(AudioDeviceTest, SoundsThatDoNotLoopEndOnTheirOwn) {
    audio().playMusic("Music/bg.ogg", false);
    const EffectId effect = audio().playEffect("Music/Effect/chip.mp3");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().isEffectPlaying(effect));
    // Nobody stops these sounds; both have to reach their end within the two seconds.
    EXPECT_TRUE(eventually([&] { return !audio().isMusicPlaying() && !audio().isEffectPlaying(effect); }));
}

TEST_P(AudioDeviceTest, AnUndecodableEffectIsReportedOnce) {
    folder.write("package/Music/Effect/broken.mp3", "not a sound at all");
    audio().preloadEffects({"Music/Effect/broken.mp3"});
    // Decoding fails some time after the call returns, hence the wait for the log line.
    EXPECT_TRUE(eventually([&] { return logLines.size() == 1; }));

    const EffectId effect = audio().playEffect("Music/Effect/broken.mp3");
    EXPECT_NE(effect, 0u) << "the file is there, so it counts as played";
    EXPECT_FALSE(audio().isEffectPlaying(effect));
    // Playing the broken file again after the preload adds no second line.
    EXPECT_EQ(logLines.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, AudioDeviceTest, testing::Values(Device::Present), deviceName);

}  // namespace
