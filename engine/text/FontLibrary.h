#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/Font.h"

struct _FcFontSet;  // NOLINT(bugprone-reserved-identifier): Fontconfig's own name, declared to keep its header out

namespace engine {

/// The installed fonts, found through Fontconfig. Each file is opened once, however many fonts use it.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// "Sans" and "Sans:Bold" are the game's own; any other name is read as a Fontconfig pattern ("DejaVu Serif:Bold").
    Font& find(std::string_view name);

    /// An installed face that has the character and resembles `pattern`; null when none has it.
    FontFace* findFallback(char32_t character, const std::string& pattern);

private:
    struct FontSetDeleter {
        void operator()(_FcFontSet* set) const;
    };
    using FontSet = std::unique_ptr<_FcFontSet, FontSetDeleter>;

    /// Every installed font, the likest to `pattern` first.
    const _FcFontSet* fallbacksFor(const std::string& pattern);
    FontFace* openMatch(const std::string& pattern);
    FontFace* openFile(const std::string& file, int index);

    FT_LibraryRec_* freetype_ = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>, std::less<>> faces_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    std::map<std::string, FontSet, std::less<>> fallbacks_;
};

FontLibrary& fontLibrary();

}  // namespace engine
