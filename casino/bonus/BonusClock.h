#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The decision clock of the bonus table: two digits on a face that count the seconds down by the wall clock, and
/// "clockExpire" when they run out.
class BonusClock : public Creatable<BonusClock, Node> {
public:
    /// How often the digits are drawn.
    static constexpr float kTickSeconds = 0.05f;

    bool init();

    /// The clock runs half a second short of the length, so that a 10 first shows 9.
    void setProgressLength(double fullSeconds, double seconds);
    void startClock();
    void clockExpire();
    /// Stops the tick without telling anyone.
    void closeClock();

    double getSecondsLeft() const;

private:
    void drawDigits();
    void showDigit(Sprite& digit, int value, float x);

    Ref<Sprite> face_;
    Ref<Sprite> tens_;
    Ref<Sprite> units_;
    double fullSeconds_ = 0;
    double seconds_ = 0;
    double startMillis_ = 0;
    bool running_ = false;
};

/// The clock's time is up: the table removes it and the controller passes.
inline constexpr Notification<> ClockExpire{"clockExpire"};

}  // namespace morvo
