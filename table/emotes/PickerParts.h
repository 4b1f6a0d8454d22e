#pragma once

#include <climits>
#include <functional>
#include <string_view>

#include "core/Prelude.h"

// What the picker's paged tabs share: their panel, paged view, dots, grid buttons and the line that leads to the shop.

namespace morvo {

class PageControl;
class PagedScrollView;
class PagedScrollViewDelegate;
class TmControlButton;

namespace picker {

/// The panel behind a tab's content, centred across the screen, with its middle this high above the base's bottom.
inline constexpr Size kPanel{340, 214};
inline constexpr float kPanelY = 137.7f;
/// The picker's own controls are asked before the table's panels.
inline constexpr int kTouchPriority = INT_MIN + 2;
/// A count or time that is about to run out.
inline constexpr Color kWarning{255, 0, 0};
inline constexpr float kLineSize = 11;

/// Where the first tab stands on the panel's top edge, by its bottom left corner.
inline constexpr Point kFirstTabAt{45.8f, 243.1f};

/// A folder tab: its title on the light face while it may be chosen, on the dark one while it is the chosen tab.
Ref<MenuButton> tabButton(std::string_view title, Size size, MenuHandler tapped);

/// A horizontally paged view over the panel, 4 points narrower, at its first page.
Ref<PagedScrollView> pagedView(PagedScrollViewDelegate* delegate, int pages, Rect panel);

/// The dots under the pages.
Ref<PageControl> pageDots(int pages);

/// A grid button on a page: the picture, darker while pressed, that a drag of the page cancels.
Ref<TmControlButton> slotButton(const Ref<NineSlice>& picture, std::function<void(TmControlButton&)> tapped);
Ref<TmControlButton> slotButton(std::string_view frame, std::function<void(TmControlButton&)> tapped);

/// Where a grid button stands on its page, counted left to right and top to bottom from the top row's height: five
/// to a row.
Point gridSlot(int slot, float topRowY);
/// The top row's height on a page with a line to the shop above it, and on one without.
inline constexpr float kTopRowUnderShopLine = 140;
inline constexpr float kTopRowAlone = 150;

/// Where a page's line to the shop stands: at its top left.
inline constexpr Point kShopLineAt{10, 190};
inline constexpr float kShopTitleSize = 11;

/// A black line, anchored at its left, and 10 points to its right the small button to the shop.
void addShopLine(Node& parent, Point at, std::string_view text, float textSize, float titleSize,
                 std::function<void()> tapped);

}  // namespace picker
}  // namespace morvo
