#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The title bar of a guide page with its back button, which pops the page.
void addGuideTitle(Node& page, std::string_view title);

/// The lobby's backdrop, dimmed, behind a guide page.
void addGuideBackground(Node& page);

}  // namespace morvo
