#include "engine/services/AudioDevice.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
/// About 23 ms at 44.1 kHz: short enough that a tap's sound follows the tap.
constexpr int kBufferSamples = 1024;
/// As many effects as may overlap: chips, cards, voices and the ticking clock at a full table.
constexpr int kChannels = 32;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("no sound: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        logWarning("no sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    constexpr int kFormats = MIX_INIT_OGG | MIX_INIT_MP3;
    if ((Mix_Init(kFormats) & kFormats) != kFormats) logWarning("sound lacks a decoder: {}", Mix_GetError());
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice::AudioDevice() : channelEffects_(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0) {}

AudioDevice::~AudioDevice() {
    stopPreloading();
    Mix_HaltChannel(-1);
    stopMusic();
    for (const auto& [file, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::playMusic(const std::string& file, bool loop) {
    stopMusic();
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) {
        logWarning("cannot play {}: {}", file, Mix_GetError());
        return false;
    }
    return Mix_PlayMusic(music_, loop ? kForever : 1) == 0;
}

void AudioDevice::stopMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(std::exchange(music_, nullptr));
}

void AudioDevice::playEffect(EffectId id, const std::string& file, bool loop, float volume) {
    Mix_Chunk* chunk = effect(file);
    if (!chunk) return;
    // With every channel busy the effect is dropped, as a full mixer would drop it anyway.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? kForever : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelEffects_.size()) return;
    Mix_Volume(channel, mixerVolume(volume));
    channelEffects_[static_cast<std::size_t>(channel)] = id;
}

int AudioDevice::channelOf(EffectId id) const {
    // A channel keeps the id of its last effect after it is over, and an idle one holds 0.
    if (id == 0) return -1;
    const auto found = std::ranges::find(channelEffects_, id);
    if (found == channelEffects_.end()) return -1;
    const auto channel = static_cast<int>(found - channelEffects_.begin());
    return Mix_Playing(channel) ? channel : -1;
}

void AudioDevice::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
}

void AudioDevice::setEffectsVolume(float volume) {
    Mix_Volume(-1, mixerVolume(volume));
}

Mix_Chunk* AudioDevice::effect(const std::string& file) {
    {
        const std::scoped_lock lock(mutex_);
        if (const auto found = effects_.find(file); found != effects_.end()) return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) logWarning("cannot play {}: {}", file, Mix_GetError());
    const std::scoped_lock lock(mutex_);
    // The preloading thread may have decoded it meanwhile; an undecodable file is remembered as such.
    const auto [place, added] = effects_.emplace(file, chunk);
    if (!added && chunk) Mix_FreeChunk(chunk);
    return place->second;
}

void AudioDevice::preload(std::vector<std::string> files) {
    {
        const std::scoped_lock lock(mutex_);
        std::ranges::move(files, std::back_inserter(toPreload_));
    }
    if (!preloader_) {
        const auto run = [](void* device) {
            static_cast<AudioDevice*>(device)->preloadAll();
            return 0;
        };
        preloader_ = SDL_CreateThread(run, "preload sounds", this);
    }
    preloadWanted_.notify_one();
}

void AudioDevice::preloadAll() {
    std::unique_lock lock(mutex_);
    for (;;) {
        preloadWanted_.wait(lock, [this] { return stopping_ || !toPreload_.empty(); });
        if (stopping_) return;
        const std::string file = std::move(toPreload_.front());
        toPreload_.pop_front();
        if (effects_.contains(file)) continue;

        lock.unlock();
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) logWarning("cannot preload {}: {}", file, Mix_GetError());
        lock.lock();
        if (!effects_.emplace(file, chunk).second && chunk) Mix_FreeChunk(chunk);
    }
}

void AudioDevice::stopPreloading() {
    if (!preloader_) return;
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    preloadWanted_.notify_one();
    // At most the one file being decoded is waited for.
    SDL_WaitThread(std::exchange(preloader_, nullptr), nullptr);
}

}  // namespace engine
