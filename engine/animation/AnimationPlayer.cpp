/*
 * Loads animations through a cache that players share, and plays and draws one section at a time.
 * create() takes the animation from the cache or reads its file, and play() picks a section. The
 * per-frame timer then calls update(), which moves frame_ on until finishSection() stops it and
 * calls the end handler. draw() changes nothing and samples each layer at frame_. section_ points
 * into animation_, so the player's reference to the animation must last as long as that pointer is
 * used.
 */
#include "engine/animation/AnimationPlayer.h"

#include <unordered_map>

#include "engine/animation/AnimationSheet.h"
#include "engine/animation/Pose.h"
#include "engine/base/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Platform.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

/// Keeps a section that rounding put a hair short of its end from running a frame longer.
constexpr double kFrameTolerance = 1e-4;

/// The files read so far, by the path they were asked for under.
struct LoadedAnimations {
    std::unordered_map<std::string, Ref<Animation>> byPath;
};

std::unordered_map<std::string, Ref<Animation>>& loaded() {
    return service<LoadedAnimations>().byPath;
}

Ref<Animation> loadAnimation(std::string_view path) {
    const std::optional<std::string> text = readWantedText(path);
    if (!text) return nullptr;
    std::string problem;
    Ref<Animation> animation = parseAnimation(*text, problem);
    // The || skips the pictures when the text did not parse, so a null animation is not
    // dereferenced. Either step leaves its reason in problem.
    if (!animation || !loadAnimationPictures(*animation, path, problem)) {
        logDamaged("animation", path, problem);
        return nullptr;
    }
    return animation;
}

Ref<Animation> findAnimation(std::string_view path) {
    const std::string key(path);
    if (const auto found = loaded().find(key); found != loaded().end()) return found->second;
    Ref<Animation> animation = loadAnimation(path);
    // Only successes are kept, so a file that failed is read again at the next request.
    if (animation) loaded().emplace(key, animation);
    return animation;
}

// Blended keys give fractions, so the value is rounded before the tint scales it: 127.5 becomes
// 128, and a tint of 128 makes that 128 * 128 / 255 = 64. The clamp keeps the cast within a byte.
std::uint8_t channel(float value, std::uint8_t tint) {
    return modulate(static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))), tint);
}

}  // namespace

AnimationPlayer::AnimationPlayer() {
    setAnchorPoint(anchor::Center);
}

void AnimationPlayer::onEnter() {
    Node::onEnter();
    // Leaving the stage for good ends the timers, so each entrance starts it again.
    scheduleEveryFrame("animation", [this](float seconds) { update(seconds); });
}

Ref<AnimationPlayer> AnimationPlayer::create(std::string_view path) {
    Ref<Animation> animation = findAnimation(path);
    if (!animation) return nullptr;
    Ref<AnimationPlayer> player = make<AnimationPlayer>();
    player->path_ = path;
    player->setContentSize(animation->size);
    player->animation_ = std::move(animation);
    return player;
}

void AnimationPlayer::unloadFile(std::string_view path) {
    const auto found = loaded().find(std::string(path));
    if (found == loaded().end()) return;
    // The players that show it hold the animation and its frames, which hold the textures.
    for (const Ref<SpriteFrame>& frame : found->second->frames) textures().remove(frame->texture->getName());
    // Erased last, because the loop above still reads the frames through found.
    loaded().erase(found);
}

bool AnimationPlayer::isFileLoaded(std::string_view path) {
    return loaded().contains(std::string(path));
}

int AnimationPlayer::getLoadedFileCount() {
    return static_cast<int>(loaded().size());
}

bool AnimationPlayer::hasSection(std::string_view section) const {
    return animation_->findSection(section) != nullptr;
}

bool AnimationPlayer::play(std::string_view section) {
    const AnimationSection* found = animation_->findSection(section);
    // An unknown name changes nothing, so a section that is already playing goes on.
    if (!found) return false;
    section_ = found;
    frame_ = 0;
    playing_ = true;
    return true;
}

void AnimationPlayer::stop() {
    playing_ = false;
}

void AnimationPlayer::update(float seconds) {
    if (!playing_) return;
    // Half a second at 30 fps and speed 2 moves on by 0.5 * 30 * 2 = 30 frames.
    frame_ += static_cast<double>(seconds) * animation_->fps * speed_;
    if (frame_ + kFrameTolerance >= section_->length) finishSection();
}

void AnimationPlayer::finishSection() {
    // An overshoot is cut back to the exact length, so keys on the last frame still show. playing_
    // is cleared before the handler runs, so that a play() inside it is not undone.
    frame_ = section_->length;
    playing_ = false;
    // The handler may replay, remove this player, unload the file or replace itself; all must outlive the call.
    const Ref<AnimationPlayer> self = this;
    const Ref<Animation> animation = animation_;
    const Callback<std::string_view> handler = endHandler_;
    handler(section_->name);
}

void AnimationPlayer::draw(Renderer& renderer, const DrawState& state) {
    // Nothing is drawn before the first play(). A section that has ended stays set and is drawn at
    // its last frame.
    if (!section_) return;
    const Point center = getContentSize().center();
    // Moves the origin of the keys to the content's centre and mirrors around it: with a width of
    // 100 and flipX_ set, a key at x 10 lands at 50 - 10 = 40. It applies after each layer's pose,
    // so positions and pictures are mirrored together.
    const Transform mirror{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, center.x, center.y};
    const Transform toWorld = state.transform * mirror;
    for (const AnimationLayer& layer : section_->layers) {
        const std::optional<AnimationKey> pose = layer.poseAt(frame_);
        if (!pose) continue;
        // Not null here, as loading fails when a layer's frame cannot be found.
        const SpriteFrame& picture = *layer.picture;
        const DrawState posed{
            toWorld * posedAt(pose->position, pose->scaleX, pose->scaleY, pose->rotation),
            {channel(pose->red, state.color.r), channel(pose->green, state.color.g),
             channel(pose->blue, state.color.b)},
            channel(pose->opacity, state.opacity),
        };
        const Material material{picture.texture.get(), layer.blend, getShaderProgram()};
        renderer.drawQuad(material,
                          makeQuad(posed, Rect::around({}, picture.rect.size), material.texture, picture.rect));
    }
}

}  // namespace engine
