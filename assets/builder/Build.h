#pragma once

#include <filesystem>
#include <string_view>

namespace package {

// Each reads one recipe and writes what it describes into the package folder. False when any line failed; the lines
// that worked are written all the same, and each failure has its log line.

/// A sheet: `NAME PAINTER options` a line; written as SD/SHEET.plist and HD/SHEET.plist with their pages.
bool buildSheet(const std::filesystem::path& recipe, std::string_view sheet, const std::filesystem::path& packageDir);

/// Loose pictures: `FILE PAINTER options` a line, FILE a path under SD/ and HD/ ending in .png or .jpg.
bool buildPictures(const std::filesystem::path& recipe, const std::filesystem::path& packageDir);

/// What the content server serves: picture lines as for loose pictures, FILE a URL path, written once at two pixels a
/// point under content/.
bool buildContent(const std::filesystem::path& recipe, const std::filesystem::path& packageDir);
inline constexpr std::string_view kContentFolder = "content";

/// Sounds: `FILE effect sox="..."`, `FILE voice text="..." language=cmn` or `FILE music notes="..."`.
bool buildSounds(const std::filesystem::path& recipe, const std::filesystem::path& packageDir);

/// An animation: ".sam" statements, `picture FRAME PAINTER options` lines for its sheet, and `ease=` on keys.
/// Written as SD/NAME.sam and HD/NAME.sam, each with its sheet beside it.
bool buildAnimation(const std::filesystem::path& recipe, std::string_view name,
                    const std::filesystem::path& packageDir);

/// An interactive item: an animation recipe with `motion START FLIGHT HIT END KIND SECONDS MIRROR SOUND` ("-" for a
/// section left out), `icon PAINTER options` and `sound effect sox="..."`. Written as the archives
/// content/morvo9/store/iapp/interactive/SET/SERIAL.zip, each holding the folder SERIAL with the item's files.
bool buildItem(const std::filesystem::path& recipe, std::string_view serial, const std::filesystem::path& packageDir);

/// A particle effect: `picture PAINTER options` for its particle and `KEY VALUE` lines for the emitter's values.
/// Written as SD/NAME.plist and HD/NAME.plist, each with its picture NAME.png beside it.
bool buildParticles(const std::filesystem::path& recipe, std::string_view name,
                    const std::filesystem::path& packageDir);

}  // namespace package
