#pragma once

#include "core/Prelude.h"
#include "core/toolbox/Screen.h"

namespace morvo::tournaments {

/// The dialogs of sit-and-go and tournaments are laid out on the 432 x 288 screen; their frame is the panel, and this
/// turns a place of that screen into one on a panel of the given size.
inline Point onFrame(Size frame, Point design) {
    return design - Point{(kBaseSize.width - frame.width) / 2, (kBaseSize.height - frame.height) / 2};
}

/// Most of their labels are bold.
inline TextStyle boldText(float size, Color colour = kWhite) {
    return {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = colour};
}

/// The few that are not: the ranking's captions, its place and its names.
inline TextStyle plainText(float size, Color colour = kWhite) {
    return {.size = size, .font = CodeUtility::getDefaultFontname(false), .color = colour};
}

inline constexpr Color kGrey{200, 200, 200};
inline constexpr Color kGold{255, 230, 0};
inline constexpr Opacity kPressedOpacity = 150;
inline constexpr int kBackZ = -1;

/// The wide light behind a dialog's content, the crest above its frame and its title.
void addFrameDecor(Node& panel, Size frame, Point lightScale, std::string_view title, Point titleAt);

/// The round close button at its usual place.
Ref<MenuButton> closeButton(MenuHandler handler);

/// A 100 by 30 button of the second style with a bold caption.
Ref<MenuButton> captionButton(std::string_view caption, float size, MenuHandler handler);

}  // namespace morvo::tournaments
