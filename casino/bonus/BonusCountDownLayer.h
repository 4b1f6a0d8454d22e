#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The countdown ring over a bonus-table seat: it empties with the wall clock, turns from green to red, and in each
/// of the last three seconds buzzes and ticks. It tells no one when the time is up; the table's clock does.
class BonusCountDownLayer : public Creatable<BonusCountDownLayer, Layer> {
public:
    bool init();

    void initCount();
    void greenLight();
    /// The full length and the countdown's length, in seconds.
    void setProgressLength(double full, double length);
    void start();
    void reDraw();
    void stop();

    ProgressNode* getRing() const { return ring_; }
    bool isRunning() const { return startMs_ != 0; }

private:
    Ref<ProgressNode> ring_;
    double length_ = 0;
    double full_ = 0;
    double startMs_ = 0;
    bool alarmArmed_ = false;
};

}  // namespace morvo
