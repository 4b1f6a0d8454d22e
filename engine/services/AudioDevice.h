#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL_mixer.h>
#include <SDL_thread.h>

#include "engine/services/Audio.h"

namespace engine {

/// The open mixer: the music, the decoded effects and the channels they play on. Paths are where the files lie on this
/// machine. Everything but the preloading thread runs on the frame thread.
class AudioDevice {
public:
    /// Null, with a log line, when no device can be opened.
    static std::unique_ptr<AudioDevice> open();
    ~AudioDevice();

    bool playMusic(const std::string& file, bool loop);
    void pauseMusic() { Mix_PauseMusic(); }
    void resumeMusic() { Mix_ResumeMusic(); }
    void stopMusic();
    bool isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

    void playEffect(EffectId id, const std::string& file, bool loop, float volume);
    bool isEffectPlaying(EffectId id) const { return channelOf(id) >= 0; }
    void stopEffect(EffectId id);
    void stopAllEffects() { Mix_HaltChannel(-1); }
    void pauseAllEffects() { Mix_Pause(-1); }
    void resumeAllEffects() { Mix_Resume(-1); }
    void setEffectsVolume(float volume);

    void preload(std::vector<std::string> files);

private:
    AudioDevice();

    /// The playing channel of an effect, or -1.
    int channelOf(EffectId id) const;
    Mix_Chunk* effect(const std::string& file);
    void preloadAll();
    void stopPreloading();

    Mix_Music* music_ = nullptr;
    std::vector<EffectId> channelEffects_;

    /// Shared with the preloading thread.
    std::mutex mutex_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::deque<std::string> toPreload_;
    std::condition_variable preloadWanted_;
    bool stopping_ = false;
    /// An SDL thread, so that the error texts that SDL keeps per thread are freed when it ends.
    SDL_Thread* preloader_ = nullptr;
};

}  // namespace engine
