/*
 * Finds the face and advance for a character and remembers the answer, in an array for the first
 * 128 characters and in a hash map for the rest. The references handed out stay good as more
 * characters come, since neither container moves its elements.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

/// Joiners, selectors and other marks that shape their neighbours but show nothing themselves.
bool isInvisible(char32_t character) {
    return character < 0x20 || character == 0x7F || (character >= 0x200B && character <= 0x200F) ||
           character == 0x2060 || (character >= 0xFE00 && character <= 0xFE0F) || character == 0xFEFF;
}

}  // namespace

Font::Font(FontLibrary& library, FontFace* face, std::string pattern)
    : library_(library), face_(face), pattern_(std::move(pattern)) {}

const FontGlyph& Font::glyph(char32_t character) {
    if (character < kDirectCount) {
        if (!directKnown_[character]) {
            direct_[character] = lookUp(character);
            directKnown_[character] = true;
        }
        return direct_[character];
    }
    const auto found = others_.find(character);
    if (found != others_.end()) return found->second;
    return others_.emplace(character, lookUp(character)).first->second;
}

FontGlyph Font::lookUp(char32_t character) {
    // Line breaks and tabs lie below 0x20 too, so they get an empty glyph with no advance and no
    // warning.
    if (!face_ || isInvisible(character)) return {};
    if (const GlyphIndex index = face_->findGlyph(character)) return {face_, index, face_->advance(index)};
    if (FontFace* fallback = library_.findFallback(character, pattern_)) {
        const GlyphIndex index = fallback->findGlyph(character);
        return {fallback, index, fallback->advance(index)};
    }
    // No installed font has it: the main face's empty box shows where it was.
    logWarning("no installed font has the character U+{:04X}", static_cast<std::uint32_t>(character));
    // glyph keeps this answer as well, so the warning comes once for each character of a Font.
    return {face_, 0, face_->advance(0)};
}

}  // namespace engine
