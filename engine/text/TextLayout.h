#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/Alignment.h"
#include "engine/text/Font.h"

namespace engine {

/// A glyph in its place: its pen on the baseline, in points from the lower left corner of the text.
struct PlacedGlyph {
    const FontGlyph* glyph = nullptr;
    Point pen;
    /// Where the character stands in the text.
    std::size_t character = 0;
};

/// Text broken into lines and set; `size` is the extent of its lines.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Size size;
    int lineCount = 0;
};

struct LayoutRequest {
    float fontSize = 0;
    /// Lines longer than this break; 0 breaks only at line feeds.
    float wrapWidth = 0;
    HAlign align = HAlign::Left;
};

/// Breaks and places `text`. Chinese may break between any two characters, other scripts at spaces, and a word longer
/// than a line wherever it must. Reuses the block's storage.
void layOutText(std::u32string_view text, Font& font, const LayoutRequest& request, TextBlock& block);

/// The extent alone, without placing glyphs or wrapping.
Size measureText(std::u32string_view text, Font& font, float fontSize);

}  // namespace engine
