/*
 * Checks the plain geometry behind progress nodes, without an engine: the rectangle a bar covers
 * and the corner points of a radial sector. Both work in the picture's own space, with the origin
 * at the lower left and y upwards.
 */
#include <gmock/gmock.h>

#include "engine/nodes/ProgressShape.h"

using namespace engine;

namespace {

using testing::ElementsAre;

MATCHER_P2(Near, x, y, "") {
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f;
}

// Copies the points out, so the result does not depend on the local sector.
std::vector<Point> outline(Size size, float share, bool clockwise) {
    const SectorOutline sector(size, share, clockwise);
    return {sector.points().begin(), sector.points().end()};
}

TEST(ProgressShape, BarsGrowFromTheirEdge) {
    using enum ProgressDirection;
    constexpr Size kSize{40, 20};
    struct Case {
        ProgressDirection direction{};
        float share{};
        Rect area;
    };
    // A bar growing leftwards keeps its right edge: a quarter of 40 is 10, so it starts at x = 30.
    // Shares outside 0 to 1 are clamped: 1.5 gives the whole area, and -1 an empty one at x = 40.
    const Case cases[] = {
        {LeftToRight, 0, {0, 0, 0, 20}},      {LeftToRight, 0.25f, {0, 0, 10, 20}},
        {LeftToRight, 1, {0, 0, 40, 20}},     {RightToLeft, 0.25f, {30, 0, 10, 20}},
        {RightToLeft, 1, {0, 0, 40, 20}},     {BottomToTop, 0.25f, {0, 0, 40, 5}},
        {TopToBottom, 0.25f, {0, 15, 40, 5}}, {TopToBottom, 1, {0, 0, 40, 20}},
        {LeftToRight, 1.5f, {0, 0, 40, 20}},  {RightToLeft, -1, {40, 0, 0, 20}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(barArea(test.direction, kSize, test.share), test.area)
            << static_cast<int>(test.direction) << " at " << test.share;
    }
}

TEST(ProgressShape, SectorsSweepFromTwelveOClock) {
    constexpr Size kSquare{20, 20};
    EXPECT_TRUE(outline(kSquare, 0, true).empty());
    EXPECT_THAT(outline(kSquare, 0.25f, true), ElementsAre(Near(10, 10), Near(10, 20), Near(20, 20), Near(20, 10)));
    EXPECT_THAT(outline(kSquare, 0.25f, false), ElementsAre(Near(10, 10), Near(10, 20), Near(0, 20), Near(0, 10)));
    // The top middle comes twice, as the start and the end of the sweep, which closes the fan.
    EXPECT_THAT(outline(kSquare, 1, true), ElementsAre(Near(10, 10), Near(10, 20), Near(20, 20), Near(20, 0),
                                                       Near(0, 0), Near(0, 20), Near(10, 20)));
    EXPECT_THAT(outline(kSquare, 0.5f, true),
                ElementsAre(Near(10, 10), Near(10, 20), Near(20, 20), Near(20, 0), Near(10, 0)));
}

// From the centre (20, 10), a 45 degree ray climbs 10 to the top and moves 10 sideways, so it
// leaves at (30, 20).
TEST(ProgressShape, SectorsMeetTheEdgeOfAWideRectangle) {
    // At 45 degrees the ray leaves a 40 x 20 rectangle through its top, short of the corner at 63 degrees.
    EXPECT_THAT(outline({40, 20}, 0.125f, true), ElementsAre(Near(20, 10), Near(20, 20), Near(30, 20)));
    // A quarter turn is past 63 degrees, so the corner (40, 20) joins the outline.
    EXPECT_THAT(outline({40, 20}, 0.25f, true), ElementsAre(Near(20, 10), Near(20, 20), Near(40, 20), Near(40, 10)));
}

}  // namespace
