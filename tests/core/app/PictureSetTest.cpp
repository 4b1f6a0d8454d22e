/*
 * Pins down two choices that depend on the screen: a design size whose width stays 512 while its
 * height varies, and a picture folder picked from the frame height and the texture limit.
 */
#include <gtest/gtest.h>

#include "core/app/PictureSet.h"

using namespace morvo;

TEST(PictureSet, GrowsTheDesignHeightOnSquarerScreensAndTablets) {
    struct Case {
        Size frame;
        bool tablet{};
        Size design;
    };
    const Case cases[] = {
        {{1280, 720}, false, {512, 288}},
        {{960, 640}, false, {512, 288}},
        {{1024, 768}, false, {512, 324}},
        {{2048, 1536}, false, {512, 324}},
        // A tablet's height comes from the 432-point base even when its screen is wide.
        {{1280, 720}, true, {512, 243}},
        {{1280, 800}, true, {512, 270}},
    };
    for (const Case& test : cases) {
        // With the tablet flag set, a 1280x720 frame gives 432 * 720 / 1280 = 243, and 1280x800
        // gives 270.
        const Size design = designSizeFor(test.frame, test.tablet);
        EXPECT_FLOAT_EQ(design.width, test.design.width);
        EXPECT_FLOAT_EQ(design.height, test.design.height) << test.frame.width << "x" << test.frame.height;
    }
}

TEST(PictureSet, ChoosesTheSharpSetForLargeTexturesOnScreensTallerThan320) {
    EXPECT_EQ(pictureSetFor({1280, 720}, 4096).directory, "HD");
    EXPECT_EQ(pictureSetFor({1280, 720}, 2048).directory, "HD");
    // Both conditions must hold: 2048 textures do not help a frame 320 high, and a height of 720
    // does not help a limit of 1024.
    EXPECT_EQ(pictureSetFor({480, 320}, 2048).directory, "SD");
    EXPECT_EQ(pictureSetFor({1280, 720}, 1024).directory, "SD");
}
