#pragma once

#include <string_view>

namespace support {

/// An emoticon of one and a half seconds in "play": the face grows in, then a glow drifts up and fades between frames
/// 10 and 30. "blink" is a short section without layers.
inline constexpr std::string_view kMoodAnimation = R"(sam 1
# a smile that rises into place
fps 30
size 50 50
sheet mood_03.plist

section play 45
layer mood_03/0 normal
key 0   0 -4  0.2 0.2  0  0    255 255 255
key 8   0  0  1   1    0  255  255 255 255
key 45  0  0  1   1    15 255  255 255 255
layer mood_03/1 add
key 10  12 14 1   1    0  255  255 220 120
key 30  20 22 0.5 0.5  90 0    255 220 120
section blink 6
)";

}  // namespace support
