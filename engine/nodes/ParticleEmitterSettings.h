#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A figure that each particle takes with a random share, from -1 to 1, of its variance added.
struct Varying {
    float base = 0;
    float variance = 0;

    /// Draws from the engine's random source.
    float pick() const;
};

/// A colour with alpha, each channel from 0 to 1.
struct ParticleColor {
    float red = 0, green = 0, blue = 0, alpha = 0;
};

/// What a particle effect's property list says.
struct ParticleEmitterSettings {
    /// The picture, beside the list.
    std::string texture;
    bool additive = false;

    int maxParticles = 0;
    /// Negative runs for ever.
    float duration = 0;
    Varying life;
    Varying x, y;
    /// Degrees anticlockwise from the right, and points a second.
    Varying angle, speed;
    float gravityX = 0, gravityY = 0;
    Varying startSize, endSize;
    /// Clockwise degrees.
    Varying startSpin, endSpin;
    ParticleColor startColor, endColor;

    /// Particles born a second: enough to keep the most of them alive.
    float birthRate() const { return life.base > 0 ? static_cast<float>(maxParticles) / life.base : 0; }
};

/// Reads the property list of a particle effect; empty, with `problem` saying why, when it is damaged.
std::optional<ParticleEmitterSettings> parseParticleEmitterSettings(std::string_view xml, std::string& problem);

}  // namespace engine
