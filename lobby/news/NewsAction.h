#pragma once

#include <string_view>

#include "core/data/lobby/BannerMode.h"

namespace morvo {

/// What the action button of an announcement or a notice does on the running page stack. It differs from a banner's
/// action in three codes: quick play goes through the home page's table choice, the rules open at the basic rules,
/// and the casino codes ask for nothing.
void runNewsAction(BannerMode mode, std::string_view url);

}  // namespace morvo
