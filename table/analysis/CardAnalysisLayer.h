#pragma once

#include "core/Prelude.h"

namespace morvo {

/// Posted by the gauge: "true" when its trial animation has run to the end, no object when it was stopped.
inline constexpr Notification<Text> CAani{"NotifyCAani"};

/// The hand-strength gauge beside the own seat: a small vertical bar that fills with the strength the server reports
/// for the own hand. The service is sold at ring tables only; elsewhere the gauge never opens and never lights.
class CardAnalysisLayer : public Creatable<CardAnalysisLayer, Layer> {
public:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kTrialRunSeconds = 1;
    static constexpr int kTrialRuns = 3;
    /// How far right of the own seat's point the gauge stands: against the avatar frame's right edge, clear of the hole
    /// cards.
    static constexpr float kBesideOwnSeat = 32;

    bool init();

    void open();
    void close();
    void setFold(bool fold);
    /// The bar runs to that percentage, held between 0 and 100.
    void updateMyCA(float percent);
    void showAnimation(bool show);
    void animationDone();

    bool isOpen() const { return open_; }
    bool isAnimating() const { return animating_; }
    bool isFolded() const { return folded_; }
    ProgressNode* getProgress() const { return progress_; }
    Sprite* getBackground() const { return background_; }
    Sprite* getFrame() const { return frame_; }
    Sprite* getLightFrame() const { return lightFrame_; }

private:
    Ref<ProgressNode> progress_;
    Ref<Sprite> background_;
    Ref<Sprite> frame_;
    Ref<Sprite> lightFrame_;
    bool open_ = false;
    bool animating_ = false;
    bool folded_ = false;
};

}  // namespace morvo
