#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The turn timer: a ring around a seat widget that empties as the seconds run out and turns from green to red, with
/// a hurry tick (a sound, and on the own seat a vibration) in each of the last three seconds.
class CountDownLayer : public Creatable<CountDownLayer, Layer> {
public:
    /// The ring's colour with d seconds left.
    static Color ringColour(double secondsLeft);

    bool init();

    /// The turn's whole time and the time left, in seconds; then `start`.
    void setProgressLength(float total, float left);
    void start();
    void stop();
    /// Full and green again.
    void initCount();
    /// One frame of the running timer.
    void reDraw(float dt);

    /// Set by the seats layer at each start: only the own seat vibrates.
    void setVibrate(bool vibrate) { vibrate_ = vibrate; }
    bool getVibrate() const { return vibrate_; }

    ProgressNode* getRing() const { return ring_; }
    bool isRunning() const { return running_; }

private:
    void hurryTick();

    Ref<ProgressNode> ring_;
    float elapsed_ = 0;
    double limit_ = 0;
    double full_ = 0;
    bool hurryArmed_ = false;
    bool vibrate_ = false;
    bool running_ = false;
};

}  // namespace morvo
