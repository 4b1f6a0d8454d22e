#pragma once

#include <string_view>

namespace engine {

/// Names a playing effect; 0 is none.
using EffectId = unsigned;

/// One music track and any number of effects, from OGG or MP3 files. Without a device all of it is silent, and
/// otherwise behaves the same.
class Audio {
public:
    void openDevice();

    /// Stops and unloads everything.
    void shutDown();

    void playMusic(std::string_view path, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();

    /// False while it is paused.
    bool isMusicPlaying() const;

    EffectId playEffect(std::string_view path, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// From 0 to 1.
    void setEffectsVolume(float volume);

    /// Decodes the effects on a second thread, so that their first play is immediate.
    void preloadEffects(std::vector<std::string> paths);
};

Audio& audio();

}  // namespace engine
