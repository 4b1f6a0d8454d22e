#pragma once

#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/nodes/ParticleEmitterSettings.h"
#include "engine/scene/Node.h"

namespace engine {

/// Emits the particles that a property list describes, from the moment it is on stage. Particles live in the node's
/// own space, born around its origin.
class ParticleEmitter : public Node {
public:
    /// Null when the file or its picture is missing or damaged.
    static Ref<ParticleEmitter> create(std::string_view plist);

    /// Without a texture the particles are squares of their colour.
    static Ref<ParticleEmitter> create(ParticleEmitterSettings settings, Ref<Texture> texture);

    /// The particles that are out live to their end.
    void stopEmitting();
    void restart();
    bool isEmitting() const { return emitting_; }

    /// Removes the node when it has stopped and its last particle is gone.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const ParticleEmitterSettings& getSettings() const { return settings_; }

    /// Ages and moves the particles and gives birth to new ones; a per-frame timer calls it while on stage.
    void update(float seconds);

    void onEnter() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        float age = 0;
        float life = 0;
        float startSize = 0, endSize = 0;
        float startSpin = 0, endSpin = 0;
    };

    void age(float seconds);
    void giveBirth(float seconds);
    void emit();

    ParticleEmitterSettings settings_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
    double emittingFor_ = 0;
    /// Births owed to the time that has passed, fractions included.
    double births_ = 0;
};

}  // namespace engine
