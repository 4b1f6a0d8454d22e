#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"

namespace engine {

/// A named part of a texture.
struct SpriteFrame : Object {
    std::string name;
    Ref<Texture> texture;
    /// In points, from the texture's upper left corner.
    Rect rect;
};

/// Null when no loaded sheet has the frame.
Ref<SpriteFrame> findSpriteFrame(std::string_view name);

/// Reads a sheet's frames for a user that keeps them to itself: `findSpriteFrame` never sees them. Empty when the sheet
/// is missing (reported) or damaged (logged).
std::vector<Ref<SpriteFrame>> readSpriteFrames(std::string_view plist);

/// Keeps a sheet's frames loaded for as long as it lives. Loads are counted, and sprites outlive an unloading.
/// A screen keeps its sheets as members: `SpriteSheet sheet_{"lobby/lobby.plist"};`
class SpriteSheet {
public:
    SpriteSheet() = default;

    /// The pictures of its pages lie beside the property list. A missing sheet is reported, a damaged one logged.
    explicit SpriteSheet(std::string_view plist);
    SpriteSheet(SpriteSheet&& other) noexcept;
    SpriteSheet& operator=(SpriteSheet&& other) noexcept;
    ~SpriteSheet();

    /// Loads a sheet for as long as the engine runs.
    static void keepLoaded(std::string_view plist);

    /// Starts decoding the pictures of sheets that are about to be loaded (see `TextureCache::prefetch`): a screen
    /// that loads several prefetches them all first, and one that knows the next scene's sheets asks for them early.
    /// Sheets already loaded, missing or damaged are skipped; loading them reports them as usual.
    static void prefetch(std::span<const std::string_view> plists);

private:
    std::string plist_;
};

}  // namespace engine
