#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// The sheets that a casino game's page loads for as long as it lives. When the page goes its pictures go with it:
/// its children, then its sheets, then every texture that nothing uses any more. The page keeps it as its first
/// member, so that it goes after the others: `PagePictures pictures_{*this, {"slot/slot.plist"}};`
class PagePictures {
public:
    PagePictures(Node& page, std::initializer_list<std::string_view> sheets);
    PagePictures(const PagePictures&) = delete;
    PagePictures& operator=(const PagePictures&) = delete;
    ~PagePictures();

private:
    Node& page_;
    std::vector<SpriteSheet> sheets_;
};

}  // namespace morvo
