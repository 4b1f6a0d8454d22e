#pragma once

#include <cmath>

namespace desktop::server {

/// The game's own time, in seconds since the server started; it moves only when the host lets it.
class GameClock {
public:
    double now() const { return now_; }

    void advance(double seconds) {
        if (std::isfinite(seconds) && seconds > 0) now_ += seconds;
    }

private:
    double now_ = 0;
};

}  // namespace desktop::server
