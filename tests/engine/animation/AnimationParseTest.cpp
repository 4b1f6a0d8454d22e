/*
 * Exercises the text format of animations from reading to posing. `parseAnimation` turns text into
 * sections, layers and keys, or returns null and fills in a message; `findSection` then leads to
 * the layers, and `poseAt` blends between their keys. Well-formed text goes through the local
 * `parse` helper, while broken text calls the parser directly so that its message can be compared.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "tests/engine/animation/MoodAnimation.h"

using namespace engine;

namespace {

// A failure is recorded here with the parser's message, but null is still returned, so callers
// assert on the result before they dereference it.
Ref<Animation> parse(std::string_view text) {
    std::string problem;
    Ref<Animation> animation = parseAnimation(text, problem);
    EXPECT_TRUE(animation) << problem;
    return animation;
}

TEST(AnimationParse, ReadsSectionsLayersAndKeys) {
    const Ref<Animation> animation = parse(support::kMoodAnimation);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->fps, 30);
    EXPECT_EQ(animation->size, Size(50, 50));
    EXPECT_EQ(animation->sheet, "mood_03.plist");
    ASSERT_EQ(animation->sections.size(), 2u);

    const AnimationSection* play = animation->findSection("play");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->length, 45);
    ASSERT_EQ(play->layers.size(), 2u);
    EXPECT_EQ(play->layers[0].frameName, "mood_03/0");
    EXPECT_EQ(play->layers[0].blend, kBlendNormal);
    EXPECT_EQ(play->layers[1].blend, kBlendAdditive);
    ASSERT_EQ(play->layers[1].keys.size(), 2u);
    const AnimationKey& key = play->layers[1].keys[1];
    EXPECT_EQ(key.frame, 30);
    EXPECT_EQ(key.position, Point(20, 22));
    EXPECT_EQ(key.scaleX, 0.5f);
    EXPECT_EQ(key.rotation, 90);
    EXPECT_EQ(key.opacity, 0);
    EXPECT_EQ(key.blue, 120);

    // A section without layers is valid and is found, unlike an unknown name, which gives null.
    EXPECT_TRUE(animation->findSection("blink")->layers.empty());
    EXPECT_FALSE(animation->findSection("missing"));
}

TEST(AnimationParse, AcceptsFractionsTabsAndWindowsLineEnds) {
    // Each line ends in a carriage return and a line feed, and a tab parts "fps" from its value;
    // neither may end up in a word or a number.
    const Ref<Animation> animation = parse(
        "sam 1\r\nfps\t24.5\r\nsize 10 12\r\nsheet s.plist\r\nsection a 2\r\nlayer f normal\r\n"
        "key 0.5 1.5 -2 1 1 720 12.5 1 2 3\r\n");
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->fps, 24.5f);
    // Two full turns stay 720 and are not reduced to 0, so a blend between keys can spin more than
    // once.
    EXPECT_EQ(animation->sections[0].layers[0].keys[0].rotation, 720);
}

TEST(AnimationParse, NamesWhatIsWrongWithABrokenFile) {
    constexpr std::string_view kHead = "sam 1\nfps 30\nsize 50 50\nsheet a.plist\n";
    // A valid key at frame 0. Used twice in a layer it breaks the order, as the frames must rise
    // strictly and not merely stay level.
    constexpr std::string_view kKey = "key 0 0 0 1 1 0 255 255 255 255\n";
    struct Case {
        std::string text;
        std::string_view problem;
    };
    const Case cases[] = {
        {"", "empty"},
        {"# only a comment\n", "empty"},
        {"sam 2\nfps 30\nsize 5 5\n", "line 1: it does not start with \"sam 1\""},
        {"fps 30\nsam 1\n", "line 1: it does not start"},
        {"sam 1\nsize 50 50\n", "no fps"},
        {"sam 1\nfps 30\n", "no size"},
        {"sam 1\nfps 0\n", "line 2: fps is not above 0"},
        {"sam 1\nfps 30\nfps 25\n", "line 3: fps is given twice"},
        {"sam 1\nfps thirty\n", "\"thirty\" is not a number"},
        {"sam 1\nfps 1.2.3\n", "\"1.2.3\" is not a number"},
        {"sam 1\nfps nan\n", "not a number"},
        {"sam 1\nfps 30\nsize 50\n", "line 3: \"size\" takes 2 words"},
        {"sam 1\nfps 30\nsize 0 50\n", "the size is empty"},
        {"sam 1\nframes 30\n", "line 2: unknown statement \"frames\""},
        {std::string(kHead) + "layer f normal\n", "line 5: a layer comes before any section"},
        {std::string(kHead) + "section a 10\n" + std::string(kKey), "line 6: a key comes before any layer"},
        {std::string(kHead) + "section a 0.5\n", "section \"a\" is shorter than a frame"},
        {std::string(kHead) + "section a 10\nsection a 5\n", "line 6: section \"a\" is given twice"},
        {std::string(kHead) + "section a 10\nlayer f multiply\n", "unknown blend \"multiply\""},
        {std::string(kHead) + "section a 10\nlayer f normal\nlayer g normal\n", "line 7: a layer has no keys"},
        {std::string(kHead) + "section a 10\nlayer f normal\n", "a layer has no keys"},
        {std::string(kHead) + "section a 10\nlayer f normal\nkey 0 0 0 1 1 0 255 255 255\n", "\"key\" takes 10 words"},
        {std::string(kHead) + "section a 10\nlayer f normal\n" + std::string(kKey) + std::string(kKey),
         "line 8: the keys do not rise"},
        {std::string(kHead) + "section a 10\nlayer f normal\nkey 11 0 0 1 1 0 255 255 255 255\n",
         "key frame 11 lies outside its section"},
        {std::string(kHead) + "section a 10\nlayer f normal\nkey 0 0 0 1 1 0 300 255 255 255\n", "outside 0 to 255"},
        {"sam 1\nfps 30\nsize 5 5\nsection a 10\nlayer f normal\n" + std::string(kKey), "layers but no sheet"},
        {"sam 1\nsheet ../../settings.plist\n", "line 2: the sheet is not a plain file name"},
    };
    for (const Case& test : cases) {
        std::string problem;
        EXPECT_FALSE(parseAnimation(test.text, problem)) << test.text;
        // Only part of the message is compared, so a case may leave out the line number or the
        // rest of the wording.
        EXPECT_THAT(problem, testing::HasSubstr(test.problem)) << test.text;
    }
}

TEST(AnimationParse, BlendsPosesBetweenKeysAndShowsALayerOnlyWithinThem) {
    const Ref<Animation> animation = parse(support::kMoodAnimation);
    ASSERT_TRUE(animation);
    const AnimationLayer& rising = animation->findSection("play")->layers[0];
    const AnimationLayer& glow = animation->findSection("play")->layers[1];

    // Frame 4 is half way between the keys at 0 and 8: y runs from -4 to 0, the scale from 0.2 to
    // 1 and the opacity from 0 to 255.
    const std::optional<AnimationKey> halfway = rising.poseAt(4);
    ASSERT_TRUE(halfway);
    EXPECT_FLOAT_EQ(halfway->position.y, -2);
    EXPECT_FLOAT_EQ(halfway->scaleX, 0.6f);
    EXPECT_FLOAT_EQ(halfway->opacity, 127.5f);
    // Frames may be fractions: 26.5 lies 18.5 frames into the 37 between keys 8 and 45, so half of
    // the 15 degrees is reached.
    EXPECT_FLOAT_EQ(rising.poseAt(26.5)->rotation, 7.5f);
    EXPECT_FLOAT_EQ(rising.poseAt(45)->rotation, 15);

    // Both end keys count as inside: the layer shows at exactly 10 and 30, but not a tenth of a
    // frame before or after.
    EXPECT_FALSE(glow.poseAt(9.9));
    EXPECT_FLOAT_EQ(glow.poseAt(10)->position.x, 12);
    EXPECT_FLOAT_EQ(glow.poseAt(30)->position.x, 20);
    EXPECT_FALSE(glow.poseAt(30.1));
}

}  // namespace
