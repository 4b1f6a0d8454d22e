#pragma once

#include "core/Prelude.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {

/// A cone of light from the table's centre to the seat whose turn it is.
class SpotLightLayer : public Creatable<SpotLightLayer, Layer> {
public:
    /// The light's angle in degrees and its length factor (the sprite's x scale) for a chair index, 0 off the table.
    static float spotLightAngle(int chair);
    static float spotLightScale(int chair);

    bool init();

    /// Swings, or fades, the light to a display position.
    void spotLightOn(int display);
    void spotLightOffAnima();
    void spotLightOffNoAnima();
    void notifySpotLightAdj();

    int getCurrentSeat() const { return currentSeat_; }
    Sprite* getLight() const { return light_; }

private:
    Ref<Sprite> light_;
    int currentSeat_ = -1;
};

}  // namespace morvo
