#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/platform/Runtime.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Offers each new touch to the registered layers in order of priority, and reports its course to those that took it.
/// Layers may come, go and change priority during a dispatch.
class TouchDispatcher {
public:
    void add(Layer& layer);

    /// The layer also loses the touches it had taken.
    void remove(Layer& layer);

    /// Moves a layer whose priority has changed in front of its new equals.
    void reorder(Layer& layer);

    void dispatch(TouchPhase phase, int id, Point location);
    void cancelAll();

private:
    struct Finger {
        Touch touch;
        std::vector<Layer*> takers;
        /// Its end is being reported; a handler may meanwhile cancel every touch or put the same finger down again.
        bool over = false;
    };

    void begin(int id, Point location);
    void follow(TouchPhase phase, int id, Point location);
    bool isRegistered(const Layer* layer) const;

    std::vector<Layer*> layers_;
    std::map<int, std::shared_ptr<Finger>> fingers_;
};

TouchDispatcher& touchDispatcher();

}  // namespace engine
