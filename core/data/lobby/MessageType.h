#pragma once

namespace morvo {

/// The look of a speech bubble: its body picture, where it is anchored and where its tail points.
enum class MessageType : int {
    BubbleLeft = 0,
    BubbleCenter = 1,
    BubbleRight = 2,
    BubbleSide = 3,
    BubbleTag = 4,
    BubbleThick = 5,
};

}  // namespace morvo
