#include "engine/nodes/NineSliceLayout.h"

#include <algorithm>

namespace engine {
namespace {

struct Segment {
    float start = 0;
    float length = 0;
};

/// One axis of the layout: the picture's three segments and where each goes along a target of `target` length, both
/// counted from the same edge.
struct AxisSplit {
    std::array<Segment, 3> source;
    std::array<Segment, 3> target;
};

AxisSplit splitAxis(float picture, float centerStart, float centerLength, float target) {
    const float lead = std::clamp(centerStart, 0.0f, picture);
    const float middle = std::clamp(centerLength, 0.0f, picture - lead);
    const float trail = picture - lead - middle;

    float leadOut = lead;
    float trailOut = trail;
    if (const float corners = lead + trail; target < corners) {
        // Too small for the corners: they share the length in proportion and the middle vanishes.
        leadOut = corners > 0 ? target * lead / corners : 0;
        trailOut = target - leadOut;
    }
    const float middleOut = std::max(target - leadOut - trailOut, 0.0f);
    return {{{{0, lead}, {lead, middle}, {lead + middle, trail}}},
            {{{0, leadOut}, {leadOut, middleOut}, {leadOut + middleOut, trailOut}}}};
}

}  // namespace

NineSliceLayout::NineSliceLayout(Size picture, Rect center, Size size) {
    const AxisSplit across = splitAxis(picture.width, center.origin.x, center.size.width, size.width);
    // Picture rows count from the top, the node's from the bottom.
    const AxisSplit down = splitAxis(picture.height, center.origin.y, center.size.height, size.height);
    for (int row = 2; row >= 0; --row) {
        const Segment& rowOut = down.target[row];
        if (rowOut.length <= 0) continue;
        for (int column = 0; column < 3; ++column) {
            const Segment& columnOut = across.target[column];
            if (columnOut.length <= 0) continue;
            const float bottom = size.height - rowOut.start - rowOut.length;
            patches_[count_++] = {
                {columnOut.start, bottom, columnOut.length, rowOut.length},
                {across.source[column].start, down.source[row].start, across.source[column].length,
                 down.source[row].length},
            };
        }
    }
}

}  // namespace engine
