// Particle effects: the recipe names the particle's picture and gives the emitter's values, which become the property
// list that the engine reads, with the picture beside it.
#include <array>
#include <fstream>

#include <fmt/format.h>

#include "assets/builder/Build.h"
#include "assets/builder/ImageFiles.h"
#include "assets/builder/Sheet.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace package {
namespace {

/// The values that the emitter reads; those with a spread also take a "Variance" partner.
constexpr std::array<std::string_view, 4> kPlainKeys{"maxParticles", "duration", "gravityX", "gravityY"};
constexpr std::array<std::string_view, 9> kSpreadKeys{"life",      "x",       "y",         "angle",  "speed",
                                                      "startSize", "endSize", "startSpin", "endSpin"};
constexpr std::array<std::string_view, 8> kColorKeys{"startRed", "startGreen", "startBlue", "startAlpha",
                                                     "endRed",   "endGreen",   "endBlue",   "endAlpha"};
constexpr std::string_view kVariance = "Variance";

bool isValueKey(std::string_view key) {
    const auto among = [](auto keys, std::string_view name) {
        return std::find(keys.begin(), keys.end(), name) != keys.end();
    };
    if (among(kPlainKeys, key) || among(kColorKeys, key) || among(kSpreadKeys, key)) return true;
    // "lifeVariance" has 12 characters, so dropping the last 8 leaves "life", which is a spread
    // key. "durationVariance" leaves "duration" and is refused, and a bare "Variance" leaves an
    // empty name that matches nothing.
    return key.ends_with(kVariance) && among(kSpreadKeys, key.substr(0, key.size() - kVariance.size()));
}

// Gathers the entries of one effect as the recipe's lines pass through statement(), in recipe
// order, and wraps them into a complete document in text(). The picture itself is kept by the
// caller; the writer holds only the file name it will have.
class PlistWriter {
public:
    PlistWriter(std::string_view recipeName, std::string texture)
        : recipeName_(recipeName), texture_(std::move(texture)) {}

    // Returns false after a warning for a line it refuses, and adds no entry for it, so the caller
    // can carry on with the next line.
    bool statement(const RecipeLine& line, std::optional<Picture>& picture) {
        if (line.name == "picture") return paint(line, picture);
        // The picture line has gone its own way by now, so its repeats are caught in paint(). A
        // key is recorded here even if its value is refused below, so a second try at the same key
        // counts as a repeat.
        if (seen(line.name)) return fail(line, "is given twice");
        if (line.name == "additive") {
            if (line.verb != "true" && line.verb != "false") return fail(line, "must be true or false");
            entries_ += fmt::format("  <key>additive</key><{}/>\n", line.verb);
            return true;
        }
        if (!isValueKey(line.name)) return fail(line, "is no value of a particle effect");
        const auto value = engine::parseNumber<double>(line.verb);
        if (!value || !line.words.empty()) return fail(line, "needs one number");
        // The general format drops needless zeros: a recipe value of 0.50 is written as 0.5.
        entries_ += fmt::format("  <key>{}</key><real>{:g}</real>\n", line.name, *value);
        return true;
    }

    std::string text() const {
        return fmt::format(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            "  <key>texture</key><string>{}</string>\n{}</dict>\n</plist>\n",
            texture_, entries_);
    }

private:
    bool fail(const RecipeLine& line, std::string_view why) const {
        warnAt(recipeName_, line, "\"{}\" {}", line.name, why);
        return false;
    }

    // Both asks and records: the first call for a key returns false and stores it, later calls
    // return true.
    bool seen(const std::string& key) {
        if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) return true;
        keys_.push_back(key);
        return false;
    }

    bool paint(const RecipeLine& line, std::optional<Picture>& picture) const {
        if (picture) return fail(line, "comes twice: an effect has one picture");
        RecipeLine painted = line;
        // The line's own name is just the keyword "picture", so a copy carries the texture's file
        // name into the painter instead.
        painted.name = texture_;
        picture = paintPicture(painted, recipeName_);
        return picture.has_value();
    }

    std::string recipeName_;
    std::string texture_;
    std::string entries_;
    std::vector<std::string> keys_;
};

bool writeText(const std::string& text, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (out) return true;
    engine::logWarning("cannot write {}", file.string());
    return false;
}

}  // namespace

bool buildParticles(const std::filesystem::path& recipe, std::string_view name,
                    const std::filesystem::path& packageDir) {
    const auto lines = readRecipe(recipe);
    if (!lines) return false;
    const std::string recipeName = recipe.filename().string();
    // The texture is named without its folders, because picture and list are written side by side:
    // "fx/win" gives "win.png".
    PlistWriter writer(recipeName, std::filesystem::path(name).filename().string() + ".png");
    std::optional<Picture> picture;
    bool complete = true;
    // The call stands before the flag, so each line is still handled and warned about after an
    // earlier one has failed.
    for (const RecipeLine& line : *lines) complete = writer.statement(line, picture) && complete;
    // Nothing has been written up to here, so an effect without a picture leaves no files behind.
    if (!picture) {
        engine::logWarning("{}: an effect needs a picture line", recipeName);
        return false;
    }
    for (const PictureSet& set : kPictureSets) {
        const auto stem = packageDir / set.folder / name;
        // The extension is appended, not replaced, so a dot within the name survives. Both writes
        // go ahead even if an earlier step failed.
        complete = writePng(picture->forSet(set), stem.string() + ".png") && complete;
        // The list is the same text for each set; only the picture beside it differs.
        complete = writeText(writer.text(), stem.string() + ".plist") && complete;
    }
    return complete;
}

}  // namespace package
