#pragma once

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How far along the free room a line or block moves: 0 for left and bottom, 1 for right and top.
constexpr float shareOfRoom(HAlign align) {
    return align == HAlign::Left ? 0.0f : align == HAlign::Center ? 0.5f : 1.0f;
}

constexpr float shareOfRoom(VAlign align) {
    return align == VAlign::Bottom ? 0.0f : align == VAlign::Center ? 0.5f : 1.0f;
}

}  // namespace engine
