#include "core/app/PictureSet.h"

#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

/// Screens up to 3:2 keep the wide design size.
constexpr float kWidestRatio = 0.6666667f;
constexpr int kSharpTexture = 2048;
constexpr float kLowestSharpHeight = 320;

}  // namespace

Size designSizeFor(Size frame, bool tablet) {
    if (frame.width <= 0 || frame.height <= 0) return kWideDesignSize;
    if (!tablet && frame.height / frame.width <= kWidestRatio) return kWideDesignSize;
    // The base layout's width sets the height, so that a squarer screen shows more above and below it.
    return {kWideDesignSize.width, kBaseSize.width / frame.width * frame.height};
}

const tagResource& pictureSetFor(Size frame, int largestTexture) {
    return largestTexture >= kSharpTexture && frame.height > kLowestSharpHeight ? kMediumResource : kSmallResource;
}

}  // namespace morvo
