#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// One set of the package's pictures: their size in pixels for the whole design width, and their folder.
struct tagResource {
    Size size;
    std::string directory;
};

inline const tagResource kSmallResource{{512, 288}, "SD"};
inline const tagResource kMediumResource{{1024, 576}, "HD"};
/// For screens sharper than any phone that the game supports; never chosen.
inline const tagResource kLargeResource{{2048, 1152}, "HDR"};

/// The frame that layouts are drawn for on a wide screen.
inline constexpr Size kWideDesignSize{512, 288};

/// The design size for a frame of pixels: a screen squarer than 3:2, or a tablet, grows the design height, as the
/// 432-point-wide base layout needs it, and keeps the design width.
Size designSizeFor(Size frame, bool tablet);

/// The sharp set needs textures of 2048 pixels and a screen taller than 320 pixels.
const tagResource& pictureSetFor(Size frame, int largestTexture);

}  // namespace morvo
