// Animations: the recipe is the ".sam" text itself, plus the pictures of its sheet and easing on keys, which the
// format does not have and which become extra keys here.
#include <array>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "assets/builder/Build.h"
#include "assets/builder/Makers.h"
#include "assets/builder/Sheet.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace package {
namespace {

/// An eased stretch between two keys gets a key every this many frames.
constexpr double kEaseStep = 2;
constexpr std::size_t kPoseValues = 9;  // x y scaleX scaleY rotation opacity r g b

// One keyframe. The pose holds its values in the order given at kPoseValues, which is also the
// order in which key() reads them and keyLine() writes them.
struct Key {
    double frame = 0;
    std::array<double, kPoseValues> pose{};
};

// Maps 0..1 onto 0..1. At t = 0.25, "in" gives 0.0625, "out" 0.4375 and "inout" 0.125. Any other
// name falls through to a straight line without a warning.
double ease(std::string_view curve, double t) {
    if (curve == "in") return t * t;
    if (curve == "out") return 1 - (1 - t) * (1 - t);
    if (curve == "inout") return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    return t;
}

std::string keyLine(const Key& key) {
    std::string line = fmt::format("key {:g}", key.frame);
    // Rounds to three decimals to keep eased values short: 0.123456 is written as 0.123, and 1.0
    // as 1.
    for (const double value : key.pose) line += fmt::format(" {:g}", std::round(value * 1000) / 1000);
    return line + "\n";
}

// Gathers the text in recipe order, one statement at a time. finish() comes last, because a layer
// may name a picture that is painted further down.
class SamWriter {
public:
    explicit SamWriter(std::string_view recipeName) : recipeName_(recipeName) {}

    bool statement(const RecipeLine& line, std::vector<Picture>& pictures) {
        const std::string& what = line.name;
        if (what == "picture") return picture(line, pictures);
        if (what == "key") return key(line);
        std::vector<std::string> words{line.verb};
        words.insert(words.end(), line.words.begin(), line.words.end());
        const std::size_t expected = what == "fps" ? 1 : what == "size" || what == "section" || what == "layer" ? 2 : 0;
        // The empty verb needs its own test: a bare "fps" still puts one empty word in the list
        // and would match the expected count of 1.
        if (expected == 0 || words.size() != expected || line.verb.empty()) return fail(line, "is not a statement");
        if (what == "layer") {
            if (words[1] != "normal" && words[1] != "add") return fail(line, "blends neither normal nor add");
            layerFrames_.push_back(words[0]);
            // The next key starts afresh: it may have any frame number, and its easing has nothing
            // to start from. A section does the same below.
            lastKey_.reset();
        }
        if (what == "section") lastKey_.reset();
        text_ += fmt::format("{} {}\n", what, fmt::join(words, " "));
        return true;
    }

    /// The `.sam` text, once every layer's picture is known to be on the sheet.
    std::optional<std::string> finish(const std::vector<Picture>& pictures, std::string_view sheet) const {
        for (const std::string& frame : layerFrames_) {
            if (std::none_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.name == frame; })) {
                engine::logWarning("{}: the layer picture {} is not painted", recipeName_, frame);
                return std::nullopt;
            }
        }
        return fmt::format("sam 1\nsheet {}\n{}", sheet, text_);
    }

private:
    bool fail(const RecipeLine& line, std::string_view why) const {
        warnAt(recipeName_, line, "\"{}\" {}", line.name, why);
        return false;
    }

    bool picture(const RecipeLine& line, std::vector<Picture>& pictures) const {
        if (line.words.empty()) return fail(line, "needs a frame name and a painter");
        RecipeLine paint = line;
        // Shifts the line by one word, so that "picture star emoji" reads as a picture line named
        // star with the painter emoji.
        paint.name = line.verb;
        paint.verb = line.words[0];
        auto painted = paintPicture(paint, recipeName_);
        if (!painted) return false;
        pictures.push_back(std::move(*painted));
        return true;
    }

    bool key(const RecipeLine& line) {
        if (layerFrames_.empty()) return fail(line, "comes before any layer");
        // All checks run before text_ or lastKey_ changes, so a rejected key leaves no trace in
        // the output.
        Key key;
        const auto frame = engine::parseNumber<double>(line.verb);
        if (!frame || line.words.size() != kPoseValues) return fail(line, "needs a frame and nine values");
        key.frame = *frame;
        for (std::size_t i = 0; i < kPoseValues; ++i) {
            const auto value = engine::parseNumber<double>(line.words[i]);
            if (!value) return fail(line, "has a value that is not a number");
            key.pose[i] = *value;
        }
        // Frames must rise strictly within a layer, which also keeps the division in the easing
        // below from being by zero.
        if (lastKey_ && key.frame <= lastKey_->frame) return fail(line, "does not come after the layer's last key");
        const std::string_view curve = line.options.text("ease");
        if (lastKey_ && !curve.empty()) {
            // `ease` shapes the stretch that leads up to its own key. From frame 0 to 10 it adds
            // keys at 2, 4, 6 and 8; with "in", a value going from 0 to 100 is 16 at frame 4. Keys
            // two frames apart or closer get none between them.
            for (double f = lastKey_->frame + kEaseStep; f < key.frame; f += kEaseStep) {
                const double t = ease(curve, (f - lastKey_->frame) / (key.frame - lastKey_->frame));
                Key between{f, {}};
                for (std::size_t i = 0; i < kPoseValues; ++i) {
                    between.pose[i] = lastKey_->pose[i] + (key.pose[i] - lastKey_->pose[i]) * t;
                }
                text_ += keyLine(between);
            }
        }
        text_ += keyLine(key);
        lastKey_ = key;
        return true;
    }

    std::string recipeName_;
    std::string text_;
    std::vector<std::string> layerFrames_;
    // The key that the next one is checked against and eased from; empty at the start of a layer
    // or section.
    std::optional<Key> lastKey_;
};

}  // namespace

bool buildAnimation(const std::filesystem::path& recipe, std::string_view name,
                    const std::filesystem::path& packageDir) {
    const auto lines = readRecipe(recipe);
    return lines && writeAnimation(*lines, recipe.filename().string(), name, packageDir);
}

bool writeAnimation(const std::vector<RecipeLine>& lines, std::string_view recipeName, std::string_view name,
                    const std::filesystem::path& folder) {
    SamWriter writer(recipeName);
    std::vector<Picture> pictures;
    bool complete = true;
    // The statement stands before `&&` so that it runs even after a failure, and each bad line
    // gets its own warning.
    for (const RecipeLine& line : lines) complete = writer.statement(line, pictures) && complete;
    // Only the last part of the name goes into the text: for "7/7", as buildItem passes it, the
    // sheet is "7.plist".
    const std::string sheet = std::filesystem::path(name).filename().string() + ".plist";
    const auto text = writer.finish(pictures, sheet);
    // By now finish() has reported a missing layer picture too. Nothing is written unless every
    // statement passed.
    if (!complete || !text) return false;
    if (!writeSheet(pictures, folder, name)) return false;
    for (const PictureSet& set : kPictureSets) {
        const auto file = folder / set.folder / fmt::format("{}.sam", name);
        std::ofstream out(file, std::ios::binary);
        out << *text;
        // Writing to a stream that did not open sets its failure flag, so this test also catches a
        // folder that does not exist.
        if (!out) {
            engine::logWarning("cannot write {}", file.string());
            return false;
        }
    }
    return true;
}

}  // namespace package
