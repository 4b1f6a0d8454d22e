/*
 * Resolves sounds through the file service, reports them to the host and passes the work to a
 * device that may be absent. The music state, the last effect id and the volume are kept here
 * rather than in the device, so calls mean the same with or without one. Looping effects are
 * listed here only while there is no device to ask.
 */
#include "engine/services/Audio.h"

#include "engine/base/Service.h"
#include "engine/platform/Platform.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

/// Where a sound lies on this machine; empty, and reported, when the package lacks it.
std::string findSound(std::string_view path) {
    std::string file = files().systemPath(path);
    if (file.empty()) platform().noteMissing(path);
    return file;
}

}  // namespace

Audio::Audio() = default;

Audio::~Audio() {
    shutDown();
}

void Audio::openDevice() {
    if (!device_) device_ = AudioDevice::open();
    // Hands over a volume that was set before the device existed.
    if (device_) device_->setEffectsVolume(effectsVolume_);
}

void Audio::shutDown() {
    device_.reset();
    musicPath_.clear();
    musicState_ = MusicState::Stopped;
    silentLoops_.clear();
}

void Audio::playMusic(std::string_view path, bool loop) {
    // Only a track that is really playing is left alone, and then the new loop choice is ignored.
    // The same track paused or ended starts again from its beginning.
    if (path == musicPath_ && isMusicPlaying()) return;
    const std::string file = findSound(path);
    // A missing file leaves the current track and its state untouched.
    if (file.empty()) return;

    platform().noteSound(path);
    musicPath_ = path;
    musicState_ = MusicState::Playing;
    // After a refusal the path stays but the state is Stopped, so asking for the same track tries
    // again.
    if (device_ && !device_->playMusic(file, loop)) musicState_ = MusicState::Stopped;
}

void Audio::pauseMusic() {
    if (musicState_ != MusicState::Playing) return;
    musicState_ = MusicState::Paused;
    if (device_) device_->pauseMusic();
}

void Audio::resumeMusic() {
    // After stopMusic the state is Stopped, so a late resume does nothing.
    if (musicState_ != MusicState::Paused) return;
    musicState_ = MusicState::Playing;
    if (device_) device_->resumeMusic();
}

void Audio::stopMusic() {
    musicPath_.clear();
    musicState_ = MusicState::Stopped;
    if (device_) device_->stopMusic();
}

bool Audio::isMusicPlaying() const {
    // The state stays Playing when a track ends by itself, so the device has the last word.
    return musicState_ == MusicState::Playing && (!device_ || device_->isMusicPlaying());
}

EffectId Audio::playEffect(std::string_view path, bool loop) {
    const std::string file = findSound(path);
    if (file.empty()) return 0;

    platform().noteSound(path);
    // Counting up first makes the first id 1 and leaves 0 to mean none. The id is returned even if
    // the device then drops the effect.
    const EffectId id = ++lastEffect_;
    if (device_) {
        device_->playEffect(id, file, loop, effectsVolume_);
    } else if (loop) {
        silentLoops_.push_back(id);
    }
    return id;
}

bool Audio::isEffectPlaying(EffectId id) const {
    return device_ ? device_->isEffectPlaying(id) : std::ranges::count(silentLoops_, id) > 0;
}

void Audio::stopEffect(EffectId id) {
    if (id == 0) return;
    std::erase(silentLoops_, id);
    if (device_) device_->stopEffect(id);
}

void Audio::stopAllEffects() {
    silentLoops_.clear();
    if (device_) device_->stopAllEffects();
}

void Audio::pauseAllEffects() {
    if (device_) device_->pauseAllEffects();
}

void Audio::resumeAllEffects() {
    if (device_) device_->resumeAllEffects();
}

void Audio::setEffectsVolume(float volume) {
    // Kept even without a device; 1.5 is stored as 1 and -0.2 as 0.
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) device_->setEffectsVolume(effectsVolume_);
}

void Audio::preloadEffects(const std::vector<std::string>& paths) {
    std::vector<std::string> found;
    for (const std::string& path : paths) {
        if (std::string file = findSound(path); !file.empty()) found.push_back(std::move(file));
    }
    // An empty list is not passed on, because the device starts its preloading thread at the first
    // call.
    if (device_ && !found.empty()) device_->preload(std::move(found));
}

Audio& audio() {
    return service<Audio>();
}

}  // namespace engine
