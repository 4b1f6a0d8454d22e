#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// How an interactive item plays, from its motion description; for a throw that waits for the item's download, also
/// which item and between which points.
struct MotionParam : Object {
    /// Values of `flightKind`; any other means that the item does not fly.
    enum FlightKind : int { kStraightFlight = 1, kCurvedFlight = 2 };

    static Ref<MotionParam> create() { return make<MotionParam>(); }

    std::string serial;
    /// The ".sam" file inside the item's folder.
    std::string animationFile;
    /// Played over the thrower first.
    std::string startSection;
    std::string flightSection;
    /// Played over the target.
    std::string hitSection;
    std::string endSection;
    int flightKind = 0;
    float flightSeconds = 0;
    /// The animation is mirrored when it flies to the right.
    bool mirror = false;
    /// When the item's sound starts.
    float soundSeconds = 0;
    Point startPoint;
    Point targetPoint;
};

}  // namespace morvo
