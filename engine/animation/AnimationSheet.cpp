#include "engine/animation/AnimationSheet.h"

#include <charconv>
#include <unordered_map>

#include <pugixml.hpp>

#include "engine/animation/BesideFile.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

using Frames = std::unordered_map<std::string, Ref<SpriteFrame>>;

/// The value that follows a key of a property list's dictionary.
pugi::xml_node valueOf(const pugi::xml_node& dict, std::string_view key) {
    for (pugi::xml_node entry = dict.child("key"); entry; entry = entry.next_sibling("key")) {
        if (entry.text().get() == key) return entry.next_sibling();
    }
    return {};
}

/// "x y width height" in pixels.
std::optional<Rect> readPixelRect(std::string_view text) {
    std::array<int, 4> figures{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int& figure : figures) {
        while (at != end && *at == ' ') ++at;
        const auto [next, error] = std::from_chars(at, end, figure);
        if (error != std::errc() || figure < 0) return std::nullopt;
        at = next;
    }
    if (at != end || figures[2] == 0 || figures[3] == 0) return std::nullopt;
    return Rect(figures[0], figures[1], figures[2], figures[3]);
}

bool readPage(const pugi::xml_node& page, std::string_view plist, Animation& animation, Frames& frames,
              std::string& problem) {
    const std::string textureName = valueOf(page, "texture").text().get();
    const pugi::xml_node frameList = valueOf(page, "frames");
    if (textureName.empty() || std::string_view(frameList.name()) != "dict") {
        problem = fmt::format("sheet {} has a page without a texture or frames", plist);
        return false;
    }
    const std::string texturePath = besideFile(plist, textureName);
    Ref<Texture> texture = textures().load(texturePath);
    if (!texture || texture->getPixelWidth() <= 0) {
        problem = fmt::format("picture {} is missing or damaged", texturePath);
        return false;
    }
    const float pointsPerPixel = texture->getContentSize().width / static_cast<float>(texture->getPixelWidth());
    for (pugi::xml_node key = frameList.child("key"); key; key = key.next_sibling("key")) {
        const std::optional<Rect> pixels = readPixelRect(key.next_sibling("string").text().get());
        if (!pixels) {
            problem = fmt::format("sheet {} has a bad rectangle for {}", plist, key.text().get());
            return false;
        }
        Ref<SpriteFrame> frame = make<SpriteFrame>();
        frame->name = key.text().get();
        frame->texture = texture;
        frame->rect = {pixels->origin * pointsPerPixel, pixels->size * pointsPerPixel};
        frames[frame->name] = std::move(frame);
    }
    animation.pages.push_back(std::move(texture));
    return true;
}

std::optional<Frames> readSheet(std::string_view plist, Animation& animation, std::string& problem) {
    const std::optional<std::string> text = files().readText(plist);
    if (!text) {
        problem = fmt::format("its sheet {} is missing", plist);
        return std::nullopt;
    }
    pugi::xml_document document;
    const pugi::xml_node pages = document.load_buffer(text->data(), text->size())
                                     ? valueOf(document.child("plist").child("dict"), "pages")
                                     : pugi::xml_node();
    if (std::string_view(pages.name()) != "array") {
        problem = fmt::format("sheet {} is not a property list with pages", plist);
        return std::nullopt;
    }
    Frames frames;
    for (const pugi::xml_node page : pages.children("dict")) {
        if (!readPage(page, plist, animation, frames, problem)) return std::nullopt;
    }
    return frames;
}

}  // namespace

bool loadAnimationPictures(Animation& animation, std::string_view animationPath, std::string& problem) {
    if (animation.sheet.empty()) return true;
    const std::optional<Frames> frames = readSheet(besideFile(animationPath, animation.sheet), animation, problem);
    if (!frames) return false;
    for (AnimationSection& section : animation.sections) {
        for (AnimationLayer& layer : section.layers) {
            const auto found = frames->find(layer.frameName);
            if (found == frames->end()) {
                problem = fmt::format("the sheet lacks frame {}", layer.frameName);
                return false;
            }
            layer.picture = found->second;
        }
    }
    return true;
}

}  // namespace engine
