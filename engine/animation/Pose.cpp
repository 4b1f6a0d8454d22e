#include "engine/animation/Pose.h"

#include <numbers>

namespace engine {

Transform posedAt(Point center, float scaleX, float scaleY, float degrees) {
    // Clockwise on a y-up plane is the negative angle.
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    const float cosine = degrees == 0 ? 1 : std::cos(radians);
    const float sine = degrees == 0 ? 0 : std::sin(radians);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, center.x, center.y};
}

}  // namespace engine
