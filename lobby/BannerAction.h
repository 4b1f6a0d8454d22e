#pragma once

#include <string_view>

#include "core/data/lobby/BannerMode.h"

namespace morvo {

/// Who asks for a banner's action: a link inside a web page leaves that page before it opens the shop.
enum class BannerSource { WebView, Item };

/// Does what a banner, a logout advert or a web page's link asks, on the running page stack; pages slide in, not
/// forced. `url` is the item's link.
void runBannerMode(BannerMode mode, std::string_view url, BannerSource source);

}  // namespace morvo
