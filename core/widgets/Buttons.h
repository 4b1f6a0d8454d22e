#pragma once

#include "core/Prelude.h"

namespace morvo::Buttons {

/// How a face looks while a finger is down on it, when the package has no pressed picture of its own.
inline constexpr Color kPressedTint{150, 150, 150};
/// The opacity of a button's label while it is pressed.
inline constexpr Opacity kPressedLabelOpacity = 150;

/// A picture button whose pressed face is the same picture, or `pressedFrame`, tinted darker.
Ref<MenuButton> tinted(std::string_view frame, MenuHandler handler = {}, std::string_view pressedFrame = {});

/// A stretched button with a label over it; pressed, the face darkens and the label dims.
Ref<MenuButton> labelled(std::string_view frame, Size size, std::string_view title, const TextStyle& style,
                         MenuHandler handler = {}, std::string_view pressedFrame = {});

/// The game's usual gold button with a 13-point label.
Ref<MenuButton> primary(std::string_view title, MenuHandler handler = {});

}  // namespace morvo::Buttons
