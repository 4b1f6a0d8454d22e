#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// One finger on the screen, in world coordinates.
struct Touch {
    /// Stays the same from the moment the finger comes down until it lifts.
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
    float distanceFromStart() const { return distance(startLocation, location); }
};

}  // namespace engine
