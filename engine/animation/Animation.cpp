/*
 * Turns the text of an animation into an Animation and samples its layers at a given frame.
 * parseAnimation cuts the text into lines and words and hands each statement to a Reader, which
 * fills one Animation in file order: a layer joins the newest section and a key the newest layer,
 * so the order of statements matters. The first wrong statement ends the parse; finish() then
 * makes the checks that need the whole text. Later, poseAt finds the two keys around a frame and
 * mixKeys blends them. The layers' pictures are still null when parsing ends.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

constexpr std::string_view kFormat = "sam";
constexpr std::string_view kVersion = "1";
// The words after "key": frame, x, y, two scales, rotation, opacity, red, green and blue, in the
// order in which readKey unpacks them.
constexpr std::size_t kKeyFigures = 10;

// The words are views into the line, so they last only as long as the text behind it. A run of
// blanks separates like a single one, and a blank line gives no words. "\r" counts as a blank, so
// a line that ends in "\r\n" leaves no stray character on its last word.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    constexpr std::string_view kBlanks = " \t\r";
    for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        // A word that runs to the end of the line gives npos, which the minimum turns into the
        // line's size. In "fps 30" the words end at 3 and 6; the search from 6 finds nothing and
        // ends the loop.
        const std::size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

/// Reads the statements one by one into an animation, and stops at the first that is wrong.
class Reader {
public:
    // Needs at least one word, as front() is taken unchecked; parseAnimation skips blank lines
    // before it calls this.
    bool read(const std::vector<std::string_view>& words) {
        const std::string_view statement = words.front();
        // A view into the caller's vector, valid only while this statement is being read.
        args_ = std::span(words).subspan(1);
        if (!started_) return readFormat(statement);
        if (statement == "fps") return readFps();
        if (statement == "size") return readSize();
        if (statement == "sheet") return readSheet();
        if (statement == "section") return readSection();
        if (statement == "layer") return readLayer();
        if (statement == "key") return readKey();
        return fail(fmt::format("unknown statement \"{}\"", statement));
    }

    /// Checks what only the whole file shows.
    bool finish() {
        if (!started_) return fail("the file is empty");
        // The statements' readers reject zero and below, so a value still at its initial 0 means
        // that the statement never came.
        if (animation_->fps <= 0) return fail("it gives no fps");
        if (animation_->size.isEmpty()) return fail("it gives no size");
        // Earlier layers were checked when the next layer or section began, which leaves only the
        // last one.
        if (AnimationLayer* layer = lastLayer(); layer && layer->keys.empty()) return fail("a layer has no keys");
        const bool hasLayers =
            std::ranges::any_of(animation_->sections, [](const auto& s) { return !s.layers.empty(); });
        if (hasLayers && animation_->sheet.empty()) return fail("it has layers but no sheet");
        return true;
    }

    // Complete only once finish() has returned true.
    Ref<Animation> result() { return animation_; }
    const std::string& problem() const { return problem_; }

private:
    // Returns false so that a check can record its problem and leave in one statement.
    bool fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    bool expectArguments(std::size_t count, std::string_view statement) {
        // The statement's own word is not counted: "size 640 480" has 2 arguments.
        return args_.size() == count || fail(fmt::format("\"{}\" takes {} words", statement, count));
    }

    /// Reads the arguments as figures.
    template <std::size_t Count>
    std::optional<std::array<float, Count>> figures(std::string_view statement) {
        // Whenever this function returns nothing, the problem is already recorded, so callers just
        // return false.
        if (!expectArguments(Count, statement)) return std::nullopt;
        std::array<float, Count> values{};
        for (std::size_t i = 0; i < Count; ++i) {
            const std::optional<float> value = parseNumber<float>(args_[i]);
            if (!value) {
                fail(fmt::format("\"{}\" is not a number", args_[i]));
                return std::nullopt;
            }
            values[i] = *value;
        }
        return values;
    }

    // Null also while the newest section has no layers, so a key cannot land in a layer of an
    // earlier section. Adding a layer or section may move the layers, so the pointer must not be
    // kept.
    AnimationLayer* lastLayer() {
        if (animation_->sections.empty() || animation_->sections.back().layers.empty()) return nullptr;
        return &animation_->sections.back().layers.back();
    }

    bool readFormat(std::string_view statement) {
        started_ = true;
        if (statement != kFormat || args_.size() != 1 || args_[0] != kVersion) {
            return fail("it does not start with \"sam 1\"");
        }
        return true;
    }

    bool readFps() {
        if (animation_->fps > 0) return fail("fps is given twice");
        const auto values = figures<1>("fps");
        if (!values) return false;
        if ((*values)[0] <= 0) return fail("fps is not above 0");
        animation_->fps = (*values)[0];
        return true;
    }

    bool readSize() {
        if (!animation_->size.isEmpty()) return fail("size is given twice");
        const auto values = figures<2>("size");
        if (!values) return false;
        const Size size{(*values)[0], (*values)[1]};
        if (size.isEmpty()) return fail("the size is empty");
        animation_->size = size;
        return true;
    }

    bool readSheet() {
        if (!animation_->sheet.empty()) return fail("sheet is given twice");
        if (!expectArguments(1, "sheet")) return false;
        // The sheet lies beside the file, so that an unpacked download cannot reach elsewhere.
        if (args_[0].find('/') != std::string_view::npos || args_[0] == "..") {
            return fail("the sheet is not a plain file name");
        }
        animation_->sheet = args_[0];
        return true;
    }

    bool readSection() {
        // Once the new section is added, lastLayer() no longer sees the layer before it, so its
        // keys are checked here.
        if (AnimationLayer* layer = lastLayer(); layer && layer->keys.empty()) return fail("a layer has no keys");
        if (!expectArguments(2, "section")) return false;
        const std::string_view name = args_[0];
        if (animation_->findSection(name)) return fail(fmt::format("section \"{}\" is given twice", name));
        const std::optional<float> length = parseNumber<float>(args_[1]);
        if (!length) return fail(fmt::format("\"{}\" is not a number", args_[1]));
        if (*length < 1) return fail(fmt::format("section \"{}\" is shorter than a frame", name));
        animation_->sections.push_back({std::string(name), *length, {}});
        return true;
    }

    bool readLayer() {
        if (animation_->sections.empty()) return fail("a layer comes before any section");
        if (AnimationLayer* layer = lastLayer(); layer && layer->keys.empty()) return fail("a layer has no keys");
        if (!expectArguments(2, "layer")) return false;
        BlendFunction blend;
        if (args_[1] == "normal") {
            blend = kBlendNormal;
        } else if (args_[1] == "add") {
            blend = kBlendAdditive;
        } else {
            return fail(fmt::format("unknown blend \"{}\"", args_[1]));
        }
        // The picture stays null until loadAnimationPictures looks up the frame of this name.
        animation_->sections.back().layers.push_back({std::string(args_[0]), blend, {}, nullptr});
        return true;
    }

    bool readKey() {
        AnimationLayer* layer = lastLayer();
        if (!layer) return fail("a key comes before any layer");
        const auto values = figures<kKeyFigures>("key");
        if (!values) return false;
        const auto& v = *values;
        const AnimationKey key{v[0], {v[1], v[2]}, v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
        // Both ends are allowed: a section of length 30 takes keys from frame 0 to frame 30.
        if (key.frame < 0 || key.frame > animation_->sections.back().length) {
            return fail(fmt::format("key frame {} lies outside its section", key.frame));
        }
        // Strictly rising frames let poseAt use a binary search and keep its divisor above 0, so a
        // second key at the same frame is refused.
        if (!layer->keys.empty() && key.frame <= layer->keys.back().frame) return fail("the keys do not rise");
        const auto outOfRange = [](float value) { return value < 0 || value > 255; };
        if (outOfRange(key.opacity) || outOfRange(key.red) || outOfRange(key.green) || outOfRange(key.blue)) {
            return fail("an opacity or colour lies outside 0 to 255");
        }
        layer->keys.push_back(key);
        return true;
    }

    Ref<Animation> animation_ = make<Animation>();
    std::span<const std::string_view> args_;
    bool started_ = false;
    std::string problem_;
};

// Each field is blended linearly. Rotation takes no shorter way round: halfway from 350 to 10
// degrees is 180, not 0.
AnimationKey mixKeys(const AnimationKey& from, const AnimationKey& to, float progress) {
    const auto mix = [progress](float a, float b) { return a + (b - a) * progress; };
    return {mix(from.frame, to.frame),       {mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            mix(from.scaleX, to.scaleX),     mix(from.scaleY, to.scaleY),
            mix(from.rotation, to.rotation), mix(from.opacity, to.opacity),
            mix(from.red, to.red),           mix(from.green, to.green),
            mix(from.blue, to.blue)};
}

}  // namespace

std::optional<AnimationKey> AnimationLayer::poseAt(double frame) const {
    // Outside its keys a layer has no pose, so it can appear and vanish within a section. This
    // check also ensures that the search below never returns the first key, so next - 1 exists.
    if (keys.empty() || frame < keys.front().frame || frame > keys.back().frame) return std::nullopt;
    // Finds the first key after the frame. With keys at 0, 10 and 20, frame 15 gives the key at 20
    // and a progress of (15 - 10) / (20 - 10) = 0.5; frame 10 gives the same pair with progress 0.
    const auto next =
        std::ranges::upper_bound(keys, frame, {}, [](const AnimationKey& key) -> double { return key.frame; });
    // Reached only when the frame equals the last key's, as no key then follows.
    if (next == keys.end()) return keys.back();
    const AnimationKey& before = *(next - 1);
    return mixKeys(before, *next, static_cast<float>((frame - before.frame) / (next->frame - before.frame)));
}

// The result points into sections, so it holds only while that vector lives and is left unchanged.
const AnimationSection* Animation::findSection(std::string_view name) const {
    const auto found = std::ranges::find(sections, name, &AnimationSection::name);
    return found != sections.end() ? &*found : nullptr;
}

Ref<Animation> parseAnimation(std::string_view text, std::string& problem) {
    Reader reader;
    int lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        // Steps over the line break, or past the text after its last line, which ends the loop.
        // "a\nb" has size 3: its lines start at 0 and 2, then start becomes 4.
        start = end + 1;
        // Counted before blank lines and comments are skipped, so that the number in a problem
        // matches the text.
        ++lineNumber;
        const std::vector<std::string_view> words = splitWords(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        if (!reader.read(words)) {
            problem = fmt::format("line {}: {}", lineNumber, reader.problem());
            return nullptr;
        }
    }
    // These problems concern the whole text, so they carry no line number.
    if (!reader.finish()) {
        problem = reader.problem();
        return nullptr;
    }
    return reader.result();
}

}  // namespace engine
