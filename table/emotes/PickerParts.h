#pragma once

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

/// A horizontally paged view over the panel, 4 points narrower, at its first page.
Ref<PagedScrollView> pagedView(PagedScrollViewDelegate* delegate, int pages, Rect panel);

/// The dots under the pages.
Ref<PageControl> pageDots(int pages);

/// A grid button on a page: the picture, darker while pressed, that a drag of the page cancels.
Ref<TmControlButton> slotButton(Ref<NineSlice> picture, std::function<void(TmControlButton&)> tapped);
Ref<TmControlButton> slotButton(std::string_view frame, std::function<void(TmControlButton&)> tapped);

/// A black line at the top left of a page and, 10 points to its right, the small button to the shop.
void addShopLine(Node& page, std::string_view text, float textSize, std::function<void()> tapped);

}  // namespace picker
}  // namespace morvo
