#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// Plays the named sections of a ".sam" keyframe animation; anchored at its centre.
class AnimationPlayer : public Node {
public:
    /// Null when the file is missing or damaged.
    static Ref<AnimationPlayer> create(std::string_view path);

    /// Drops a file and its pictures from the cache; players that show it keep what they need.
    static void unloadFile(std::string_view path);

    bool hasSection(std::string_view section) const;

    /// Plays a section once from its start; false when there is none of that name.
    bool play(std::string_view section);
    void stop();
    bool isPlaying() const;

    /// Called with the section that has ended. It may play again, remove the player or unload the file.
    void setEndHandler(Callback<std::string_view> handler);

    void setSpeed(float factor);
    void setFlipX(bool flipped);
    void setFlipY(bool flipped);

    /// The file that it plays.
    const std::string& getName() const;
};

}  // namespace engine
