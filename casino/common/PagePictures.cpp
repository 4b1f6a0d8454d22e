/*
 * Prefetches the whole list of sheets before holding each one, and empties the page and that list
 * before sweeping textures, so that the sweep can find theirs unused.
 */
#include "casino/common/PagePictures.h"

namespace morvo {

PagePictures::PagePictures(Node& page, std::initializer_list<std::string_view> sheets) : page_(page) {
    SpriteSheet::prefetch({sheets.begin(), sheets.size()});
    for (std::string_view sheet : sheets) sheets_.emplace_back(sheet);
}

PagePictures::~PagePictures() {
    page_.removeAllChildren();
    sheets_.clear();
    textures().removeUnused();
}

}  // namespace morvo
