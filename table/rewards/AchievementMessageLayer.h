#pragma once

#include "core/Prelude.h"

namespace morvo {

class GameAchieveParam;

/// The achievement toasts of the poker table: achievements reached during play appear one at a time at the top of the
/// screen for three seconds each, once the own player has sat down.
class AchievementMessageLayer : public Creatable<AchievementMessageLayer, Layer> {
public:
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kStaySeconds = 3;

    bool init();

    /// Shows the next showable entry of the queue, when no toast is up.
    void startAnimation();
    void animationDone();

    bool isBusy() const { return busy_; }
    Node* getContainer() const { return container_; }

private:
    /// Builds the toast of an entry into the container; false when its picture is not there yet.
    bool buildToast(const GameAchieveParam& entry);

    Ref<Node> container_;
    float toastScale_ = 1;
    bool busy_ = true;
};

}  // namespace morvo
