/*
 * Checks the arithmetic that splits a picture and a node's size into at most nine patches, with no
 * stage or texture involved. Each patch pairs a rectangle in the node, measured from the bottom,
 * with the part of the picture it shows, measured from the top. The tests compare both for normal,
 * small, uneven, overreaching and empty layouts.
 */
#include <gmock/gmock.h>

#include "engine/nodes/NineSliceLayout.h"

using namespace engine;

namespace {

// A 30 x 30 picture whose corners are 10 x 10, so that the middle is 10 x 10 as well.
constexpr Size kPicture{30, 30};
constexpr Rect kCenter{10, 10, 10, 10};

// The order of the patches is kept: rows from the bottom up, each from left to right. The tests
// rely on it when they pick a patch by its index.
std::vector<Rect> locals(const NineSliceLayout& layout) {
    std::vector<Rect> rects;
    for (const NineSlicePatch& patch : layout.patches()) rects.push_back(patch.local);
    return rects;
}

// Compared with the node's own area: a gap between patches would make the sum too small, an
// overlap too large.
float coveredArea(const NineSliceLayout& layout) {
    float area = 0;
    for (const NineSlicePatch& patch : layout.patches()) area += patch.local.size.width * patch.local.size.height;
    return area;
}

TEST(NineSliceLayout, KeepsTheCornersAndStretchesTheMiddle) {
    const NineSliceLayout layout(kPicture, kCenter, {100, 50});
    ASSERT_EQ(layout.patches().size(), 9u);
    // The middle gets what the corners leave: 100 - 10 - 10 = 80 wide and 50 - 10 - 10 = 30 high.
    EXPECT_THAT(locals(layout), testing::ElementsAre(Rect(0, 0, 10, 10), Rect(10, 0, 80, 10), Rect(90, 0, 10, 10),
                                                     Rect(0, 10, 10, 30), Rect(10, 10, 80, 30), Rect(90, 10, 10, 30),
                                                     Rect(0, 40, 10, 10), Rect(10, 40, 80, 10), Rect(90, 40, 10, 10)));
    // The node's bottom row shows the picture's bottom row, which is its last from the top.
    EXPECT_EQ(layout.patches()[0].source, Rect(0, 20, 10, 10));
    EXPECT_EQ(layout.patches()[4].source, Rect(10, 10, 10, 10));
    EXPECT_EQ(layout.patches()[8].source, Rect(20, 0, 10, 10));
}

TEST(NineSliceLayout, ShrinksTheCornersInProportionBelowTheirSize) {
    struct Case {
        Size size;
        std::vector<Rect> locals;
    };
    // Two corners of 10 need 20 points. A side of 6 scales them by 6 / 20 to 3 each and leaves no
    // middle, and a side of exactly 20 leaves none either. Such empty patches are dropped, so
    // there are 4, 4 and 6 of them.
    const Case cases[] = {
        {{6, 6}, {Rect(0, 0, 3, 3), Rect(3, 0, 3, 3), Rect(0, 3, 3, 3), Rect(3, 3, 3, 3)}},
        {{20, 6}, {Rect(0, 0, 10, 3), Rect(10, 0, 10, 3), Rect(0, 3, 10, 3), Rect(10, 3, 10, 3)}},
        {{40, 6},
         {Rect(0, 0, 10, 3), Rect(10, 0, 20, 3), Rect(30, 0, 10, 3), Rect(0, 3, 10, 3), Rect(10, 3, 20, 3),
          Rect(30, 3, 10, 3)}},
    };
    for (const Case& test : cases) {
        const NineSliceLayout layout(kPicture, kCenter, test.size);
        EXPECT_THAT(locals(layout), testing::ElementsAreArray(test.locals))
            << test.size.width << " x " << test.size.height;
        // Shrunk corners still show the whole corner of the picture.
        EXPECT_EQ(layout.patches().front().source, Rect(0, 20, 10, 10));
        EXPECT_EQ(layout.patches().back().source, Rect(20, 0, 10, 10));
    }
}

TEST(NineSliceLayout, UnevenCornersShareASmallSizeByTheirOwn) {
    // Left 4 and right 8 points: 6 points wide gives them 2 and 4.
    const NineSliceLayout layout({24, 12}, {4, 4, 12, 4}, {6, 12});
    const std::vector<Rect> rects = locals(layout);
    ASSERT_EQ(rects.size(), 6u);
    EXPECT_EQ(rects[0], Rect(0, 0, 2, 4));
    EXPECT_EQ(rects[1], Rect(2, 0, 4, 4));
    EXPECT_FLOAT_EQ(coveredArea(layout), 6 * 12);
}

TEST(NineSliceLayout, CutsACentreThatReachesOutOfThePicture) {
    // The centre runs from 20 to 60 across and from -5 to 15 down, but only 20 to 30 and 0 to 15
    // lie within the picture. The patches must still fill the whole node.
    const NineSliceLayout layout(kPicture, {20, -5, 40, 20}, {60, 60});
    for (const NineSlicePatch& patch : layout.patches()) {
        EXPECT_GE(patch.source.left(), 0);
        EXPECT_LE(patch.source.right(), kPicture.width);
        EXPECT_GE(patch.source.bottom(), 0);
        EXPECT_LE(patch.source.top(), kPicture.height);
    }
    EXPECT_FLOAT_EQ(coveredArea(layout), 60 * 60);
}

TEST(NineSliceLayout, CoversNothingWhenEmpty) {
    // One side of zero is enough to leave no patches, whatever the other is.
    EXPECT_TRUE(NineSliceLayout(kPicture, kCenter, {0, 40}).patches().empty());
    EXPECT_TRUE(NineSliceLayout().patches().empty());
}

}  // namespace
