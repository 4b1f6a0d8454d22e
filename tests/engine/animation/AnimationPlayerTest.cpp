/*
 * Plays animations from a temporary package and checks timing, drawing, caching and what an end
 * handler may do. `SetUp` writes the animation, its sheet and the picture under the paths the
 * player looks up; `addPlayer` then creates a player and hands it to the scene. `wait` moves time
 * on, and `drawn` records the quads the player would draw, so poses are compared as geometry and
 * colour without rendering. Loaded files sit in a cache shared by all players, which several tests
 * count, empty or bypass.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/graphics/SpriteSheet.h"
#include "tests/engine/animation/MoodAnimation.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

constexpr std::string_view kPath = "SuperAnim/mood/mood_03.sam";

// The frame names must match those in the layer lines of `kMoodAnimation`, and the sizes, 20 and
// 10 points square, are what the drawing test measures against.
constexpr std::string_view kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>pages</key><array><dict>
  <key>texture</key><string>mood_03.png</string>
  <key>frames</key><dict>
    <key>mood_03/0</key><string>0 0 20 20</string>
    <key>mood_03/1</key><string>20 0 10 10</string>
  </dict>
</dict></array></dict></plist>)";

constexpr Point kAt{200, 100};

// Compares the four edges with a small tolerance, as blended positions are computed in floating
// point and rarely come out exact.
MATCHER_P(RectNear, expected, "") {
    constexpr float kClose = 1e-3f;
    return std::abs(arg.left() - expected.left()) < kClose && std::abs(arg.bottom() - expected.bottom()) < kClose &&
           std::abs(arg.right() - expected.right()) < kClose && std::abs(arg.top() - expected.top()) < kClose;
}

class AnimationPlayerTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writeAnimation(support::kMoodAnimation);
        folder.write("package/SuperAnim/mood/mood_03.plist", kSheet);
        // The width of 32 later tells this picture apart from the 16 pixel one of another sheet.
        writePicture("package/SuperAnim/mood/mood_03.png", 32, 32);
    }

    /// A white picture in the package.
    void writePicture(std::string_view path, int width, int height) {
        folder.write(path, support::encodePng(support::filledBitmap(width, height, {255, 255, 255, 255})));
    }

    void writeAnimation(std::string_view text) { folder.write(std::filesystem::path("package") / kPath, text); }

    // The local reference ends here, so the scene is what keeps the player alive. The returned
    // pointer is good only until the player is removed.
    AnimationPlayer* addPlayer() {
        Ref<AnimationPlayer> player = AnimationPlayer::create(kPath);
        EXPECT_TRUE(player);
        return scene().addChild(player, kAt);
    }

    // The result refers to the recorder's own list, which the next recording changes; take a copy
    // to keep an earlier one.
    const std::vector<support::RecordingRenderer::DrawnQuad>& drawn(Node& node) {
        renderer.record(node);
        return renderer.quads;
    }

    support::RecordingRenderer renderer;
    std::vector<std::string> ended;
};

TEST_F(AnimationPlayerTest, PlaysASectionForItsLengthThenCallsTheEndHandlerOnce) {
    AnimationPlayer* player = addPlayer();
    EXPECT_EQ(player->getContentSize(), Size(50, 50));
    EXPECT_TRUE(drawn(*player).empty()) << "nothing shows before a section plays";
    EXPECT_FALSE(player->play("dance"));
    EXPECT_TRUE(player->hasSection("blink"));

    player->setEndHandler([this](std::string_view section) { ended.emplace_back(section); });
    ASSERT_TRUE(player->play("play"));
    // 45 frames at 30 a second last 1.5 s. Stopping one frame short shows that the end comes
    // neither early nor late.
    wait(1.5f - support::kFrame);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(ended.empty());
    wait(support::kFrame);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_THAT(ended, testing::ElementsAre("play"));
    EXPECT_EQ(player->getFrame(), 45);
    // Further time after the end must not call the handler again.
    wait(1);
    EXPECT_EQ(ended.size(), 1u);

    player->setSpeed(2);
    player->play("play");
    // At double speed the 1.5 s section ends after 0.75 s.
    wait(0.75f);
    EXPECT_THAT(ended, testing::ElementsAre("play", "play"));
}

TEST_F(AnimationPlayerTest, DrawsEachLayerAtItsBlendedPose) {
    AnimationPlayer* player = addPlayer();
    player->play("play");
    wait(8.0f / 30);
    // Frame 8: the face at full size in the middle; the glow has not begun.
    auto quads = drawn(*player);
    ASSERT_EQ(quads.size(), 1u);
    // The position 0, 0 in the animation falls on the player's own position, and the 20 point
    // frame is centred there.
    EXPECT_THAT(support::bounds(quads[0].quad), RectNear(Rect::around(kAt, {20, 20})));

    wait(12.0f / 30);
    // Frame 20: the glow is half way from its first key to its last.
    quads = drawn(*player);
    ASSERT_EQ(quads.size(), 2u);
    const auto& glow = quads[1];
    EXPECT_EQ(glow.material.blend, kBlendAdditive);
    const Rect box = support::bounds(glow.quad);
    // Half way from 12, 14 to 20, 22 is 16, 18. The scale is 0.75 by then, which makes the 10
    // point frame 7.5 points wide.
    EXPECT_NEAR(box.center().x, kAt.x + 16, 1e-3);
    EXPECT_NEAR(box.center().y, kAt.y + 18, 1e-3);
    // Turned 45 degrees, a 7.5 point square spans its diagonal.
    EXPECT_NEAR(box.size.width, 7.5f * std::sqrt(2.0f), 1e-3);
    // Half faded, and multiplied by its alpha.
    EXPECT_NEAR(glow.quad[0].color.a, 128, 1);
    // The key's green of 220 is halved along with the alpha, which gives 110.
    EXPECT_NEAR(glow.quad[0].color.g, 110, 1);

    player->setFlipX(true);
    player->setOpacity(128);
    quads = drawn(*player);
    // Flipping mirrors the offset of 16 about the player, and the player's half opacity multiplies
    // the layer's: 128 becomes 64.
    EXPECT_NEAR(support::bounds(quads[1].quad).center().x, kAt.x - 16, 1e-3);
    EXPECT_NEAR(quads[1].quad[0].color.a, 64, 1);
}

TEST_F(AnimationPlayerTest, ReadsAFileOnceAndKeepsItUntilUnloaded) {
    AnimationPlayer* first = addPlayer();
    addPlayer();
    // Two players of the same path share one cached file.
    EXPECT_EQ(AnimationPlayer::getLoadedFileCount(), 1);

    // The cache answers, so a change on disk goes unseen until the file is unloaded.
    writeAnimation("not an animation");
    EXPECT_TRUE(AnimationPlayer::create(kPath));
    AnimationPlayer::unloadFile(kPath);
    EXPECT_FALSE(AnimationPlayer::isFileLoaded(kPath));
    // With the cache entry gone, the broken text on disk is read at last, and creation fails.
    EXPECT_FALSE(AnimationPlayer::create(kPath));

    // A player keeps what it shows.
    first->play("play");
    // 0.5 s is frame 15, past frame 10 where the glow begins, so both layers draw.
    wait(0.5f);
    ASSERT_EQ(drawn(*first).size(), 2u);
    EXPECT_EQ(renderer.quads[0].material.texture->getPixelWidth(), 32);
}

TEST_F(AnimationPlayerTest, ItsFramesAreItsOwn) {
    // Another sheet with a frame of the same name, on a picture of another size.
    folder.write("package/other.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>pages</key><array><dict>
  <key>texture</key><string>other.png</string>
  <key>frames</key><dict><key>mood_03/0</key><string>0 0 8 8</string></dict>
</dict></array></dict></plist>)");
    writePicture("package/other.png", 16, 16);
    // Loading this sheet makes its "mood_03/0" the one that `findSpriteFrame` returns, which the
    // player must not pick up by name.
    const SpriteSheet other("other.plist");

    AnimationPlayer* player = addPlayer();
    player->play("play");
    wait(0.5f);
    ASSERT_EQ(drawn(*player).size(), 2u);
    // A width of 32 shows that the player took its own frame, not the 16 pixel picture's.
    EXPECT_EQ(renderer.quads[0].material.texture->getPixelWidth(), 32);
    EXPECT_EQ(findSpriteFrame("mood_03/0")->rect.size, Size(8, 8));
    EXPECT_FALSE(findSpriteFrame("mood_03/1")) << "the animation's frames are not shared";
}

TEST_F(AnimationPlayerTest, ABadFileGivesNullAndALineNamingWhatIsWrong) {
    EXPECT_FALSE(AnimationPlayer::create("SuperAnim/none.sam"));
    EXPECT_THAT(platform.missing, testing::ElementsAre("SuperAnim/none.sam"));

    struct Case {
        std::string_view text;
        std::string_view problem;
    };
    // The three cases fail at successive stages: parsing the text, finding the sheet in the
    // animation's own folder, and finding a layer's frame in that sheet.
    const Case cases[] = {
        {"sam 1\nfps 30\nsize 50 50\nsize 50 50\n", "line 4: size is given twice"},
        {"sam 1\nfps 30\nsize 50 50\nsheet none.plist\nsection a 5\nlayer mood_03/0 normal\nkey 0 0 0 1 1 0 1 1 1 1\n",
         "its sheet SuperAnim/mood/none.plist is missing"},
        {"sam 1\nfps 30\nsize 50 50\nsheet mood_03.plist\nsection a 5\nlayer mood_03/9 normal\nkey 0 0 0 1 1 0 1 1 1 "
         "1\n",
         "the sheet lacks frame mood_03/9"},
    };
    for (const Case& test : cases) {
        // Drops what earlier attempts logged, as each case expects exactly one line.
        logLines.clear();
        writeAnimation(test.text);
        EXPECT_FALSE(AnimationPlayer::create(kPath)) << test.text;
        EXPECT_THAT(logLines, testing::ElementsAre(testing::AllOf(testing::HasSubstr(std::string(kPath)),
                                                                  testing::HasSubstr(std::string(test.problem)))));
    }
    // A failed load leaves nothing in the cache, so a corrected file could be loaded later under
    // the same path.
    EXPECT_EQ(AnimationPlayer::getLoadedFileCount(), 0);
}

TEST_F(AnimationPlayerTest, TheEndHandlerMayPlayAgain) {
    AnimationPlayer* player = addPlayer();
    player->setEndHandler([&](std::string_view section) {
        ended.emplace_back(section);
        // Starts the section again from within its own end. "blink" lasts 6 / 30 = 0.2 s, so 0.6 s
        // holds three ends, and the third has restarted it as well.
        player->play(section);
    });
    player->play("blink");
    wait(0.6f);
    EXPECT_THAT(ended, testing::ElementsAre("blink", "blink", "blink"));
    EXPECT_TRUE(player->isPlaying());
}

// The scene holds the player, so removing it in the handler may destroy it while its own update is
// still running. The player must get through that without touching what is gone.
TEST_F(AnimationPlayerTest, TheEndHandlerMayRemoveThePlayerAndUnloadItsFile) {
    struct Case {
        std::string_view name;
        std::function<void(AnimationPlayer&)> onEnd;
    };
    const Case cases[] = {
        {"remove", [](AnimationPlayer& player) { player.removeFromParent(); }},
        {"replace the handler",
         [](AnimationPlayer& player) {
             // Replaces the handler during its own call, so the closure that is running has to
             // stay alive until it returns.
             player.setEndHandler({});
             player.removeFromParent();
         }},
        {"unload",
         [](AnimationPlayer& player) {
             // The player's name serves as the path of its file. It is read before the removal,
             // after which the player may no longer exist.
             AnimationPlayer::unloadFile(player.getName());
             player.removeFromParent();
         }},
    };
    for (const Case& test : cases) {
        AnimationPlayer* player = addPlayer();
        player->setEndHandler([&test, player](std::string_view) { test.onEnd(*player); });
        player->play("blink");
        // A little longer than the 0.2 s of "blink", so the handler has run by now.
        wait(0.25f);
        EXPECT_TRUE(scene().getChildren().empty()) << test.name;
    }
    // Only the last case unloads, and nothing loads the file after it.
    EXPECT_FALSE(AnimationPlayer::isFileLoaded(kPath));
}

TEST_F(AnimationPlayerTest, UnloadingInTheEndHandlerLeavesThePlayerWorking) {
    AnimationPlayer* player = addPlayer();
    player->setEndHandler([player] {
        AnimationPlayer::unloadFile(player->getName());
        // The file has left the cache, yet the player still finds and plays another of its
        // sections, as it keeps the data itself.
        player->play("play");
    });
    player->play("blink");
    // "blink" takes 0.2 s; 0.4 s of "play" reach both its layers.
    wait(0.6f);
    EXPECT_FALSE(AnimationPlayer::isFileLoaded(kPath));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(drawn(*player).size(), 2u);
}

}  // namespace
