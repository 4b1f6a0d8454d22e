#pragma once

#include <optional>
#include <span>
#include <vector>

#include <cairo.h>

#include "assets/builder/Palette.h"

namespace package {

/// Where a frame lies: its page and upper left corner, in points, inside its border.
struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Placement> places;  // in the order of the sizes given
    std::vector<PointSize> pages;
};

/// Points of repeated edge pixels around each frame; the gap between two frames is twice this.
constexpr int kBorder = 1;
/// The largest page side in points; the HD page, at two pixels a point, stays within 2048.
constexpr int kMaxPageSide = 1024;

/// Places the frames on as few, as small pages as it can, never rotating them. Empty when a frame cannot fit a page.
std::optional<Packing> packFrames(std::span<const PointSize> sizes, int maxSide = kMaxPageSide);

/// Copies each frame's outermost pixels into its border, `border` pixels wide, so that filtering at the frame's edge
/// sees only the frame. `frames` are pixel rectangles of the surface.
void repeatEdges(cairo_surface_t* page, std::span<const cairo_rectangle_int_t> frames, int border);

}  // namespace package
