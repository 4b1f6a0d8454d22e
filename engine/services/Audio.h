#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Names a playing effect; 0 is none.
using EffectId = unsigned;

class AudioDevice;

/// One music track and any number of effects, from OGG or MP3 files, found through `files()`.
///
/// Without a device all of it is silent and otherwise behaves the same: ids are handed out, the music's state is kept,
/// and every sound that starts is reported to the host. Silently, a looping effect plays until it is stopped and any
/// other is over at once, and a track plays until it is stopped. A file that the package lacks is reported as missing
/// and plays nothing.
class Audio {
public:
    Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Opens the default device; when there is none, says so in one line and stays silent.
    void openDevice();

    /// Stops and unloads everything, waiting for a preload under way, and closes the device.
    void shutDown();

    /// The track that is already playing goes on; any other starts from its beginning.
    void playMusic(std::string_view path, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();

    /// False while it is paused, and once a track that does not loop has ended.
    bool isMusicPlaying() const;

    /// 0 when the file is missing.
    EffectId playEffect(std::string_view path, bool loop = false);
    bool isEffectPlaying(EffectId id) const;

    /// Stopping an effect that is over, or 0, does nothing.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// From 0 to 1, for the effects playing and those to come.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    /// Decodes the effects on a second thread, so that their first play is immediate.
    void preloadEffects(const std::vector<std::string>& paths);

private:
    enum class MusicState { Stopped, Playing, Paused };

    std::unique_ptr<AudioDevice> device_;
    std::string musicPath_;
    MusicState musicState_ = MusicState::Stopped;
    EffectId lastEffect_ = 0;
    /// The looping effects that are playing while there is no device.
    std::vector<EffectId> silentLoops_;
    float effectsVolume_ = 1;
};

Audio& audio();

}  // namespace engine
