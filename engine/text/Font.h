#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/text/FontFace.h"

namespace engine {

class FontLibrary;

/// Which face draws a character, and how far it moves the pen, in ems. A glyph without a face draws nothing.
struct FontGlyph {
    FontFace* face = nullptr;
    GlyphIndex index = 0;
    float advance = 0;
};

/// A font as labels name it: a main face, and other installed faces for the characters that it lacks. Each character
/// is looked up once.
class Font {
public:
    /// `pattern` describes the main face to Fontconfig, which finds the fallbacks by it.
    Font(FontLibrary& library, FontFace* face, std::string pattern);

    const FontGlyph& glyph(char32_t character);

    float ascent() const { return face_ ? face_->ascent() : 0; }
    float descent() const { return face_ ? face_->descent() : 0; }
    float lineHeight() const { return face_ ? face_->lineHeight() : 0; }

private:
    FontGlyph lookUp(char32_t character);

    FontLibrary& library_;
    FontFace* face_;
    std::string pattern_;
    /// Digits, separators and Latin letters skip the hash map: money labels measure them on every frame.
    static constexpr char32_t kDirectCount = 128;
    std::array<FontGlyph, kDirectCount> direct_;
    std::array<bool, kDirectCount> directKnown_{};
    std::unordered_map<char32_t, FontGlyph> others_;
};

}  // namespace engine
