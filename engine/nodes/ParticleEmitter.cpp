/*
 * Simulates and draws short-lived quads whose births, motion, size, spin and colour follow one
 * settings value. A timer started on each entrance drives update, which ages the living particles,
 * then gives birth while emission lasts, and last removes the node if that was asked for. Drawing
 * derives each particle's look from its age over its life and changes no state. The particle list
 * has no fixed order, and births_ carries fractions of a birth from frame to frame.
 */
#include "engine/nodes/ParticleEmitter.h"

#include <numbers>

#include "engine/animation/Pose.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Platform.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

/// Keeps a birth that rounding put a hair short of due from waiting a frame.
constexpr double kBirthTolerance = 1e-6;

// Centred on the origin and one point wide, so that scaling by a particle's size gives its width
// in points and its spin turns it about its middle.
constexpr Rect kUnitSquare{-0.5f, -0.5f, 1, 1};

float mix(float from, float to, float progress) {
    return from + (to - from) * progress;
}

// Clamps before the cast, since a float outside the byte's range has no defined conversion. From 1
// to 0 at progress 0.25 gives 0.75, which is 191.25 of 255 and rounds to 191 before the tint.
std::uint8_t channel(float from, float to, float progress, std::uint8_t tint = 255) {
    return modulate(static_cast<std::uint8_t>(std::lround(std::clamp(mix(from, to, progress), 0.0f, 1.0f) * 255)),
                    tint);
}

}  // namespace

Ref<ParticleEmitter> ParticleEmitter::create(std::string_view plist) {
    const std::optional<std::string> text = readWantedText(plist);
    if (!text) return nullptr;
    std::string problem;
    std::optional<ParticleEmitterSettings> settings = parseParticleEmitterSettings(*text, problem);
    if (!settings) {
        logDamaged("particle effect", plist, problem);
        return nullptr;
    }
    const std::string picture = besideFile(plist, settings->texture);
    Ref<Texture> texture = loadWantedTexture(picture);
    return texture ? create(std::move(*settings), std::move(texture)) : nullptr;
}

Ref<ParticleEmitter> ParticleEmitter::create(ParticleEmitterSettings settings, Ref<Texture> texture) {
    Ref<ParticleEmitter> emitter = make<ParticleEmitter>();
    // A negative count is cut to 0, since the cast would turn it into an enormous size.
    emitter->particles_.reserve(static_cast<std::size_t>(std::max(settings.maxParticles, 0)));
    emitter->settings_ = std::move(settings);
    emitter->texture_ = std::move(texture);
    return emitter;
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    // Leaving the stage for good ends the timers, so each entrance starts it again.
    scheduleEveryFrame("particles", [this](float seconds) { update(seconds); });
}

void ParticleEmitter::stopEmitting() {
    emitting_ = false;
}

void ParticleEmitter::restart() {
    particles_.clear();
    emitting_ = true;
    emittingFor_ = 0;
    births_ = 0;
}

void ParticleEmitter::update(float seconds) {
    // Ageing comes first so that the places of the dead are open to births in the same frame, and
    // newborns are not aged by the frame that bears them.
    age(seconds);
    if (emitting_) giveBirth(seconds);
    if (removesWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleEmitter::age(float seconds) {
    const Point pull{settings_.gravityX, settings_.gravityY};
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += seconds;
        if (particle.age >= particle.life) {
            // The last particle fills the gap, and i stays put so that the moved one is aged too.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        particle.velocity += pull * seconds;
        particle.position += particle.velocity * seconds;
        ++i;
    }
}

void ParticleEmitter::giveBirth(float seconds) {
    // Only the time before the end of the run gives births.
    double span = seconds;
    // With a duration of 1, 0.9 already run and a frame of 0.25, only 0.1 counts, and emission
    // then stops.
    if (settings_.duration >= 0) span = std::clamp(settings_.duration - emittingFor_, 0.0, span);
    emittingFor_ += seconds;
    if (settings_.duration >= 0 && emittingFor_ >= settings_.duration) emitting_ = false;

    births_ += span * settings_.birthRate();
    // At 50 births a second a frame of 0.05 owes 2.5: two are born and 0.5 waits.
    while (births_ + kBirthTolerance >= 1 && getParticleCount() < settings_.maxParticles) {
        emit();
        births_ -= 1;
    }
    // A full emitter does not save up births for a burst later.
    if (getParticleCount() == settings_.maxParticles) births_ = std::min(births_, 1.0);
}

void ParticleEmitter::emit() {
    const float life = settings_.life.pick();
    // Variance can push a life to 0 or below. giveBirth still counts such a birth as spent, and
    // the check keeps draw from dividing by zero.
    if (life <= 0) return;
    const float radians = settings_.angle.pick() * std::numbers::pi_v<float> / 180;
    const float speed = settings_.speed.pick();
    particles_.push_back({
        .position = {settings_.x.pick(), settings_.y.pick()},
        .velocity = Point{std::cos(radians), std::sin(radians)} * speed,
        .life = life,
        .startSize = settings_.startSize.pick(),
        .endSize = settings_.endSize.pick(),
        .startSpin = settings_.startSpin.pick(),
        .endSpin = settings_.endSpin.pick(),
    });
}

void ParticleEmitter::draw(Renderer& renderer, const DrawState& state) {
    const Material material{texture_.get(), settings_.additive ? kBlendAdditive : kBlendNormal, getShaderProgram()};
    const ParticleColor& from = settings_.startColor;
    const ParticleColor& to = settings_.endColor;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float size = mix(particle.startSize, particle.endSize, progress);
        if (size <= 0) continue;
        const DrawState posed{
            state.transform *
                posedAt(particle.position, size, size, mix(particle.startSpin, particle.endSpin, progress)),
            {channel(from.red, to.red, progress, state.color.r), channel(from.green, to.green, progress, state.color.g),
             channel(from.blue, to.blue, progress, state.color.b)},
            channel(from.alpha, to.alpha, progress, state.opacity),
        };
        renderer.drawQuad(material, makeQuad(posed, kUnitSquare, material.texture));
    }
}

}  // namespace engine
