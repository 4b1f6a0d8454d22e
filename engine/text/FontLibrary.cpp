/*
 * Turns font names into Font objects: a name becomes a Fontconfig pattern, the pattern a file and
 * face index, and these a FontFace. Fonts, faces and sorted fallback lists are each kept by key,
 * so fonts that need the same file share one face. A Font comes back here through findFallback for
 * characters that its main face lacks. The library owns the faces, and fonts hold plain pointers
 * to them.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/text/Label.h"

namespace engine {

void FontLibrary::FontSetDeleter::operator()(FcFontSet* set) const {
    FcFontSetDestroy(set);
}

namespace {

/// What the game's two font names stand for: a face with the whole of Traditional Chinese.
constexpr std::string_view kRegularPattern = "Noto Sans CJK TC";
// In Fontconfig's pattern syntax the family comes first and properties follow after colons.
constexpr std::string_view kBoldPattern = "Noto Sans CJK TC:bold";

/// Reading the font configuration scans every installed font, so it is done once for the whole process. It is let go
/// at exit, so that leak checks see only real leaks.
class FontConfiguration {
public:
    // Null if the configuration cannot be loaded; openMatch checks for that.
    FontConfiguration() : config_(FcInitLoadConfigAndFonts()) {}
    ~FontConfiguration() {
        // The configuration goes first, as FcFini then tears down what Fontconfig still holds.
        if (config_) FcConfigDestroy(config_);
        FcFini();
    }
    FontConfiguration(const FontConfiguration&) = delete;
    FontConfiguration& operator=(const FontConfiguration&) = delete;

    FcConfig* get() const { return config_; }

private:
    FcConfig* config_;
};

FcConfig* fontConfig() {
    static const FontConfiguration configuration;
    return configuration.get();
}

std::string patternFor(std::string_view name) {
    if (name.empty() || name == kRegularFont) return std::string(kRegularPattern);
    if (name == kBoldFont) return std::string(kBoldPattern);
    // Other names pass through as patterns of their own, so a name may carry properties, as in
    // "Serif:italic".
    return std::string(name);
}

/// Pictographs that are shown in colour by default; for them a colour face comes first.
bool prefersColour(char32_t character) {
    // U+1F600 is inside the range; U+2764 is not, so for it the first face in the sorted list that
    // has it wins, coloured or not.
    return character >= 0x1F000 && character <= 0x1FAFF;
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

Pattern parse(const std::string& pattern) {
    Pattern parsed(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!parsed) return nullptr;
    // Fontconfig expects both substitutions, in this order, before a pattern is matched or sorted.
    FcConfigSubstitute(fontConfig(), parsed.get(), FcMatchPattern);
    FcDefaultSubstitute(parsed.get());
    return parsed;
}

std::pair<std::string, int> fileOf(const FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    // The string belongs to the pattern, so it is copied into the result. An empty file name tells
    // the callers that there is none.
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return {};
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return {reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&freetype_) != 0) {
        logWarning("FreeType cannot start: labels stay empty");
        freetype_ = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    // Fonts point into the faces, so they go first. The faces must be closed before
    // FT_Done_FreeType, which would otherwise free them ahead of their own destructors.
    fonts_.clear();
    faces_.clear();
    fallbacks_.clear();
    if (freetype_) FT_Done_FreeType(freetype_);
}

Font& FontLibrary::find(std::string_view name) {
    const auto found = fonts_.find(name);
    if (found != fonts_.end()) return *found->second;

    std::string pattern = patternFor(name);
    FontFace* face = openMatch(pattern);
    // The regular pattern is not tried a second time when it has just failed. The Font then gets
    // the regular pattern too, so its fallbacks are sorted by that one.
    if (!face && pattern != kRegularPattern) {
        logWarning("no font matches \"{}\"; the regular one stands in", name);
        pattern = kRegularPattern;
        face = openMatch(pattern);
    }
    // Stored even when face is null, so a name that fails is neither matched nor logged again.
    auto font = std::make_unique<Font>(*this, face, std::move(pattern));
    return *fonts_.emplace(std::string(name), std::move(font)).first->second;
}

FontFace* FontLibrary::openMatch(const std::string& pattern) {
    const Pattern wanted = parse(pattern);
    if (!wanted || !fontConfig()) return nullptr;
    FcResult result = FcResultNoMatch;
    // Gives the nearest installed font rather than insisting on the family, so a name that is not
    // installed can still yield a face.
    const Pattern match(FcFontMatch(fontConfig(), wanted.get(), &result));
    if (!match) return nullptr;
    const auto [file, index] = fileOf(match.get());
    return file.empty() ? nullptr : openFile(file, index);
}

FontFace* FontLibrary::findFallback(char32_t character, const std::string& pattern) {
    const FcFontSet* candidates = fallbacksFor(pattern);
    if (!candidates) return nullptr;
    // The first round takes colour faces only and is for pictographs; the second takes any face,
    // so a pictograph without a colour face still finds a plain one.
    for (const bool colour : {true, false}) {
        if (colour && !prefersColour(character)) continue;
        for (int i = 0; i < candidates->nfont; ++i) {
            const FcPattern* font = candidates->fonts[i];
            FcBool isColour = FcFalse;
            FcPatternGetBool(font, FC_COLOR, 0, &isColour);
            FcCharSet* characters = nullptr;
            // The character set comes from Fontconfig's own data, so files without the character
            // are not opened.
            if ((colour && !isColour) || FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
                !FcCharSetHasChar(characters, character)) {
                continue;
            }
            const auto [file, index] = fileOf(font);
            FontFace* face = file.empty() ? nullptr : openFile(file, index);
            // The opened face has the last word, since its Unicode table may lack what Fontconfig
            // lists.
            if (face && face->findGlyph(character)) return face;
        }
    }
    return nullptr;
}

const FcFontSet* FontLibrary::fallbacksFor(const std::string& pattern) {
    const auto found = fallbacks_.find(pattern);
    if (found != fallbacks_.end()) return found->second.get();
    const Pattern search = parse(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps fonts that add no new characters to those before them. Trimming could drop a
    // colour face whose characters a plain one already covers. A null result is remembered too.
    FcFontSet* sorted = search ? FcFontSort(fontConfig(), search.get(), FcFalse, nullptr, &result) : nullptr;
    return fallbacks_.emplace(pattern, FontSet(sorted)).first->second.get();
}

FontFace* FontLibrary::openFile(const std::string& file, int index) {
    auto key = std::make_pair(file, index);
    const auto found = faces_.find(key);
    // The index is part of the key because one collection file holds several faces.
    if (found != faces_.end()) return found->second.get();
    if (!freetype_) return nullptr;
    // A file that fails is remembered as null, so that it is not read again.
    return faces_.emplace(std::move(key), FontFace::open(freetype_, file, index)).first->second.get();
}

FontLibrary& fontLibrary() {
    return service<FontLibrary>();
}

}  // namespace engine
