#pragma once

// Sit-and-go tables seat players on the five even server seats and draw five chairs, at display positions 0, 2, 4, 5
// and 7; other tables draw every display position where it is.

namespace morvo::chairs {

/// What the mapping gives where no chair stands, or no seat sits.
inline constexpr int kNoChair = 9;

/// The chair at which a display position is drawn, while `base` is the rotation base (the own seat or the last held).
int sngTransform(int display, int base, bool sitAndGo);

/// The even server seat at a chair, where `value` is (chair + base) % 9.
int sngTransformBack(int value, int base, bool sitAndGo);

}  // namespace morvo::chairs
