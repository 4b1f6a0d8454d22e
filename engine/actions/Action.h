#pragma once

#include <cstdint>

#include "engine/base/Object.h"

namespace engine {

class Node;

/// Sixty steps of 1/60 s must make a second, whatever the rounding.
inline constexpr double kTimeTolerance = 1e-5;

/// A change of a node over time. An action runs on one node at a time, and may be started again when it is over.
class Action : public Object {
public:
    float getDuration() const { return duration_; }

    void start(Node& target);
    virtual void stop() { stopped_ = true; }

    /// Shows the state at `progress`: 0 at the start and exactly 1 at the end, though an ease may overshoot between.
    virtual void update(float progress) = 0;

    /// Lets time pass; true when the action is over.
    virtual bool step(float seconds);

protected:
    explicit Action(float duration) : duration_(duration > 0 ? duration : 0) {}

    /// Reads what the action needs to know of the target as it is now.
    virtual void onStart() {}

    Node& target() const { return *target_; }
    bool isStopped() const { return stopped_; }

    /// Counts the starts, so that a step can tell that the action was started again from inside it.
    std::uint64_t getStarts() const { return starts_; }

    double elapsed_ = 0;

private:
    friend class Node;

    float duration_;
    Node* target_ = nullptr;
    bool stopped_ = false;
    int tag_ = 0;
    std::uint64_t startTick_ = 0;
    std::uint64_t starts_ = 0;
};

}  // namespace engine
