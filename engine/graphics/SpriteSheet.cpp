/*
 * Reads sprite sheets from property lists and keeps an index from frame name to frame for the
 * loaded ones. Each `SpriteSheet` with a path holds one counted load: the first `acquire()` of a
 * path reads it and indexes its frames, and the last `release()` takes them out and removes its
 * pictures from the texture cache. `readSpriteFrames` uses the same reader but bypasses the counts
 * and the index. `prefetch` reads just the picture names and passes them to the texture cache.
 */
#include "engine/graphics/SpriteSheet.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Platform.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

struct Sheet {
    // An entry exists while this is above 0, even when reading failed; a damaged sheet is thus not
    // read again until its last holder lets go.
    int loads = 0;
    std::vector<Ref<SpriteFrame>> frames;
    // Cache names of the pages' textures, to be removed when the sheet is unloaded.
    std::vector<std::string> pictures;
};

/// The loaded sheets and the index of their frames. A frame name that two sheets share belongs to the later one, and
/// to the other again once the later one is released.
struct Sheets {
    std::unordered_map<std::string, Sheet> byPlist;
    std::unordered_map<std::string, Ref<SpriteFrame>> frames;
};

Sheets& sheets() {
    return service<Sheets>();
}

/// The value that follows `<key>name</key>` in a dictionary.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    // A property list's dictionary alternates keys and values as siblings, as in `texture`
    // followed by its `string`, so the value is the node right after its key.
    for (pugi::xml_node key = dictionary.child("key"); key; key = key.next_sibling("key")) {
        if (key.text().get() == name) return key.next_sibling();
    }
    // A null node has an empty name and yields further null nodes, so callers detect a missing
    // value by checking the name.
    return {};
}

/// "x y width height", in whole pixels.
std::optional<std::array<int, 4>> parseRect(std::string_view text) {
    std::array<int, 4> numbers{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int& number : numbers) {
        while (at < end && *at == ' ') ++at;
        // `from_chars` skips no spaces itself and stops at the first character that is no digit.
        // "2 4 30 20" gives four numbers, "2 4 30" fails on the fourth, and "1.5 0 8 8" fails at
        // the point.
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    while (at < end && *at == ' ') ++at;
    // Anything after the fourth number makes the whole text invalid.
    if (at != end) return std::nullopt;
    return numbers;
}

/// Reads one page: its picture and its frames. The problem, if any, goes into `problem`.
bool readPage(pugi::xml_node page, std::string_view plist, Sheet& sheet, std::string& problem) {
    const pugi::xml_node pictureName = valueOf(page, "texture");
    const pugi::xml_node frames = valueOf(page, "frames");
    if (std::string_view(pictureName.name()) != "string" || std::string_view(frames.name()) != "dict") {
        problem = "a page lacks its texture or its frames";
        return false;
    }
    const std::string picture = besideFile(plist, pictureName.text().get());
    const Ref<Texture> texture = textures().load(picture);
    if (!texture) {
        problem = fmt::format("its picture {} is missing or damaged", picture);
        return false;
    }
    // Noted before the frames are read, so that `read` can remove the texture even when a frame
    // turns out bad.
    sheet.pictures.push_back(picture);

    const float pixelsPerPoint = texture->getPixelsPerPoint();
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const auto rect = parseRect(key.next_sibling("string").text().get());
        // In a picture 64 pixels wide, "56 0 8 8" just fits, while "60 0 8 8" would end at 68 and
        // is refused. A missing rectangle arrives as empty text and fails in `parseRect`.
        const bool inside = rect && (*rect)[0] >= 0 && (*rect)[1] >= 0 && (*rect)[2] > 0 && (*rect)[3] > 0 &&
                            (*rect)[0] + (*rect)[2] <= texture->getPixelWidth() &&
                            (*rect)[1] + (*rect)[3] <= texture->getPixelHeight();
        if (!inside) {
            problem = fmt::format("the frame {} has no rectangle inside its picture", key.text().get());
            return false;
        }
        Ref<SpriteFrame> frame = make<SpriteFrame>();
        frame->name = key.text().get();
        frame->texture = texture;
        const auto [x, y, width, height] = *rect;
        // The file counts pixels, the frame points: at 2 pixels a point, "20 40 64 32" becomes the
        // origin (10, 20) and the size 32 x 16.
        frame->rect = {Point{x, y} / pixelsPerPoint, Size{width, height} / pixelsPerPoint};
        sheet.frames.push_back(std::move(frame));
    }
    return true;
}

/// Reads a sheet's property list; a damaged one leaves the sheet empty, with one log line.
void read(std::string_view plist, Sheet& sheet) {
    const std::optional<std::string> text = readWantedText(plist);
    if (!text) return;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    const pugi::xml_node pages = valueOf(document.child("plist").child("dict"), "pages");
    std::string problem;
    if (!parsed) {
        problem = parsed.description();
    } else if (std::string_view(pages.name()) != "array") {
        problem = "it has no pages";
    } else {
        // The first problem ends the loop, so the log line names that one alone.
        for (pugi::xml_node page = pages.child("dict"); page && problem.empty(); page = page.next_sibling("dict")) {
            readPage(page, plist, sheet, problem);
        }
    }
    if (problem.empty()) return;
    logDamaged("sprite sheet", plist, problem);
    // A sheet loads whole or not at all: pages read before the damaged one lose their frames and
    // pictures too.
    for (const std::string& picture : sheet.pictures) textures().remove(picture);
    sheet.pictures.clear();
    sheet.frames.clear();
}

/// The pictures of a sheet's pages, none when it is missing or damaged.
std::vector<std::string> pagePictures(std::string_view plist) {
    std::vector<std::string> pictures;
    const std::optional<std::string> text = files().readText(plist);
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) return pictures;
    const pugi::xml_node pages = valueOf(document.child("plist").child("dict"), "pages");
    for (pugi::xml_node page = pages.child("dict"); page; page = page.next_sibling("dict")) {
        const pugi::xml_node picture = valueOf(page, "texture");
        // Frames are not checked here; a page without a picture name is passed over.
        if (std::string_view(picture.name()) == "string") pictures.push_back(besideFile(plist, picture.text().get()));
    }
    return pictures;
}

void acquire(const std::string& plist) {
    Sheet& sheet = sheets().byPlist[plist];
    // Just the first load reads the file; later ones only add to the count.
    if (sheet.loads++ > 0) return;
    read(plist, sheet);
    // Overwrites a name that an earlier sheet has indexed. That sheet still keeps its own frame in
    // `Sheet::frames`, from where it can come back.
    for (const Ref<SpriteFrame>& frame : sheet.frames) sheets().frames.insert_or_assign(frame->name, frame);
}

/// Gives a frame name back to a loaded sheet that has a frame of that name too.
void indexFromLoadedSheet(const std::string& name) {
    for (const auto& [plist, loaded] : sheets().byPlist) {
        // When several loaded sheets have the name, the map's iteration order decides which one
        // gets it.
        const auto frame = std::ranges::find(loaded.frames, name, &SpriteFrame::name);
        if (frame == loaded.frames.end()) continue;
        sheets().frames.emplace(name, *frame);
        return;
    }
}

void release(const std::string& plist) {
    const auto found = sheets().byPlist.find(plist);
    // Does nothing for an unknown path or while other loads remain.
    if (found == sheets().byPlist.end() || --found->second.loads > 0) return;
    // Taken out of the map before the index is repaired; otherwise `indexFromLoadedSheet` could
    // find the very sheet that is leaving.
    const Sheet sheet = std::move(found->second);
    sheets().byPlist.erase(found);
    for (const Ref<SpriteFrame>& frame : sheet.frames) {
        const auto indexed = sheets().frames.find(frame->name);
        // Compares the frames themselves, not their names. If A and then B were loaded with a
        // frame "coin", releasing A skips B's entry, while releasing B erases it and brings A's
        // back.
        if (indexed == sheets().frames.end() || indexed->second != frame) continue;
        sheets().frames.erase(indexed);
        indexFromLoadedSheet(frame->name);
    }
    // Frames still held elsewhere keep their textures through their own references.
    for (const std::string& picture : sheet.pictures) textures().remove(picture);
}

}  // namespace

Ref<SpriteFrame> findSpriteFrame(std::string_view name) {
    const auto found = sheets().frames.find(std::string(name));
    return found != sheets().frames.end() ? found->second : nullptr;
}

std::vector<Ref<SpriteFrame>> readSpriteFrames(std::string_view plist) {
    Sheet sheet;
    read(plist, sheet);
    return std::move(sheet.frames);
}

SpriteSheet::SpriteSheet(std::string_view plist) : plist_(plist) {
    acquire(plist_);
}

// An empty path marks an object without a load. The exchange guarantees that the source ends up
// empty, which a plain string move does not, so the load is released once.
SpriteSheet::SpriteSheet(SpriteSheet&& other) noexcept : plist_(std::exchange(other.plist_, {})) {}

SpriteSheet& SpriteSheet::operator=(SpriteSheet&& other) noexcept {
    if (this != &other) {
        // The other object's load is already counted, so when both hold the same sheet the count
        // drops from 2 to 1 and nothing is unloaded.
        if (!plist_.empty()) release(plist_);
        plist_ = std::exchange(other.plist_, {});
    }
    return *this;
}

SpriteSheet::~SpriteSheet() {
    if (!plist_.empty()) release(plist_);
}

void SpriteSheet::keepLoaded(std::string_view plist) {
    // No release matches this load, so the count never returns to 0.
    acquire(std::string(plist));
}

void SpriteSheet::prefetch(std::span<const std::string_view> plists) {
    std::vector<std::string> pictures;
    for (const std::string_view plist : plists) {
        if (sheets().byPlist.contains(std::string(plist))) continue;
        std::ranges::move(pagePictures(plist), std::back_inserter(pictures));
    }
    // One call for the pictures of all the sheets together.
    textures().prefetch(pictures);
}

}  // namespace engine
