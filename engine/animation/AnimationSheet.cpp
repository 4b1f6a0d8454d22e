/*
 * Reads the frames of an animation's sheet and gives each layer the frame it names, through a
 * lookup that lasts only for the call.
 */
#include "engine/animation/AnimationSheet.h"

#include <unordered_map>

#include "engine/services/Files.h"

namespace engine {

bool loadAnimationPictures(Animation& animation, std::string_view animationPath, std::string& problem) {
    if (animation.sheet.empty()) return true;
    const std::string plist = besideFile(animationPath, animation.sheet);
    std::unordered_map<std::string_view, SpriteFrame*> frames;
    // The map owns nothing; animation.frames, assigned in this loop's header, keeps the frames
    // alive.
    for (const Ref<SpriteFrame>& frame : animation.frames = readSpriteFrames(plist)) frames[frame->name] = frame;
    if (frames.empty()) {
        problem = fmt::format("its sheet {} is missing, damaged or empty", plist);
        return false;
    }
    for (AnimationSection& section : animation.sections) {
        for (AnimationLayer& layer : section.layers) {
            const auto found = frames.find(layer.frameName);
            if (found == frames.end()) {
                problem = fmt::format("the sheet lacks frame {}", layer.frameName);
                // Earlier layers may already have their pictures, so the caller must drop the
                // animation, as loadAnimation does.
                return false;
            }
            layer.picture = found->second;
        }
    }
    return true;
}

}  // namespace engine
