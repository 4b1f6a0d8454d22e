#pragma once

#include <string>

#include "core/Prelude.h"

namespace morvo {

/// The frame that every layout is drawn for. A screen is usually wider or taller; the rest is its margins.
inline constexpr Size kBaseSize{432, 288};

namespace CodeUtility {

/// How much wider and taller than the base size the visible area is. Set once, at start-up.
inline float nScreen_Bonus_Width = 0;
inline float nScreen_Bonus_Height = 0;

/// The picture set chosen at start-up, "SD" or "HD".
inline std::string s_szResourceFolder;

void setScreenBonus(Size base);
float getScreenWidthScale();
float getScreenHeightScale();

/// "Sans" or "Sans:Bold".
constexpr std::string_view getDefaultFontname(bool bold) {
    return bold ? kBoldFont : kRegularFont;
}

}  // namespace CodeUtility

// These give places in a layer that stands at the visible origin, as pages and dialogs do.

inline Size screenMargins() {
    return {CodeUtility::nScreen_Bonus_Width, CodeUtility::nScreen_Bonus_Height};
}

/// A point of the base frame when that frame is held to a side or corner of the screen: `anchor::TopRight` adds both
/// margins whole, `anchor::Bottom` half the width and none of the height.
inline Point pinned(Point design, Point side) {
    return design + Point{screenMargins().width * side.x, screenMargins().height * side.y};
}

/// A point of the base frame when that frame is centred on the screen.
inline Point centered(Point design) {
    return pinned(design, anchor::Center);
}

/// A point given from a side or corner of the screen: `fromScreen(anchor::TopLeft, {21, -13.5})`.
inline Point fromScreen(Point side, Point offset = {}) {
    return Point{visibleSize().width * side.x, visibleSize().height * side.y} + offset;
}

inline Point screenCenter() {
    return fromScreen(anchor::Center);
}

/// Adds a layer that is laid out for the visible origin, as pages and dialogs are, wherever its parent stands.
template <std::derived_from<Node> T>
T* addAtVisibleOrigin(Node& parent, const Ref<T>& child, int zOrder) {
    T* added = parent.addChild(child, zOrder);
    if (added) added->setPosition(parent.convertToNodeSpace(visibleOrigin()));
    return added;
}

}  // namespace morvo
