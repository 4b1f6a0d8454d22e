#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Emits the particles that a property list describes, from the moment it is on stage.
class ParticleEmitter : public Node {
public:
    /// Null when the file is missing or damaged.
    static Ref<ParticleEmitter> create(std::string_view plist);

    /// The particles that are out live to their end.
    void stopEmitting();
    void restart();

    /// Removes the node when it has stopped and its last particle is gone.
    void setRemovesWhenFinished(bool removes);
};

}  // namespace engine
