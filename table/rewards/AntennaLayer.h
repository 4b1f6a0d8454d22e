#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// The signal bars: three small bars near the right edge that show the network's round trip in green, yellow or red,
/// with a warning bubble, at most once a minute, when the connection is bad.
class AntennaLayer : public Creatable<AntennaLayer, Layer>, public TargetNotifier {
public:
    static constexpr int kYellowFromMs = 300;
    static constexpr int kRedFromMs = 600;
    static constexpr float kWarningLockSeconds = 60;

    /// The usual place, at the bottom right.
    bool init();
    /// Lower and further left, where blackjack has room.
    static Ref<AntennaLayer> createWithVegasNewPos();
    bool init(bool vegasPlace);
    ~AntennaLayer() override;
    void onEnter() override;
    void onExit() override;

    void notifyUpdateNetwork() override;
    void notifyUpdateLag() override;
    void notifyUpdateTimeout() override {}

    void updateStatus(int milliseconds);
    void showWarningInfo();
    void openInfoLock();

    Sprite* getBar(int index) const { return bars_[index]; }
    bool isWarningLocked() const { return warningLock_; }

private:
    Ref<Layer> buildWarning() const;

    std::array<Ref<Sprite>, 3> bars_;
    bool vegasPlace_ = false;
    bool warningLock_ = false;
};

}  // namespace morvo
