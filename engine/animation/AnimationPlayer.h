#pragma once

#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plays the named sections of a ".sam" keyframe animation; anchored at its centre.
class AnimationPlayer : public Node {
public:
    AnimationPlayer();

    /// Null when the file is missing or damaged. A file is read once and kept until `unloadFile`.
    static Ref<AnimationPlayer> create(std::string_view path);

    /// Drops a file and its pictures from the cache; players that show it keep what they need.
    static void unloadFile(std::string_view path);

    static bool isFileLoaded(std::string_view path);
    static int getLoadedFileCount();

    bool hasSection(std::string_view section) const;

    /// Plays a section once from its start; false when there is none of that name.
    bool play(std::string_view section);

    /// Holds the pose that it shows.
    void stop();
    bool isPlaying() const { return playing_; }

    /// Called with the section that has ended. It may play again, remove the player or unload the file.
    void setEndHandler(Callback<std::string_view> handler) { endHandler_ = std::move(handler); }

    /// 2 plays twice as fast; 0 holds.
    void setSpeed(float factor) { speed_ = std::max(factor, 0.0f); }
    float getSpeed() const { return speed_; }

    /// Mirrors the whole animation about the content's centre.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }

    /// The file that it plays.
    const std::string& getName() const { return path_; }

    /// The frame of the section that it shows, fractions included.
    double getFrame() const { return frame_; }

    /// Moves the playback on; a per-frame timer calls it while on stage.
    void update(float seconds);

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void finishSection();

    std::string path_;
    Ref<Animation> animation_;
    const AnimationSection* section_ = nullptr;
    double frame_ = 0;
    bool playing_ = false;
    float speed_ = 1;
    bool flipX_ = false;
    bool flipY_ = false;
    Callback<std::string_view> endHandler_;
};

}  // namespace engine
