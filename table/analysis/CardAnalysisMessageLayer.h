#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The offer of the hand-strength analysis, a speech bubble beside the own seat. Its buttons answer the server; the
/// back key and a tap outside close it without an answer.
class CardAnalysisMessageLayer : public Creatable<CardAnalysisMessageLayer, Layer> {
public:
    static constexpr int kTouchPriority = INT_MIN + 2;
    static constexpr float kScaleSeconds = 0.25f;

    bool init();
    ~CardAnalysisMessageLayer() override;

    void menuConfirmClick();
    void menuCancelClick();
    void closeDialog();
    /// With a text the arrow bounces over the gauge; without, it stops and hides.
    void caAni(const Text* shown);

    Node* getBubble() const { return bubble_; }
    Menu* getMenu() const { return menu_; }
    Sprite* getArrow() const { return arrow_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    /// Closes without an answer.
    void keyBackClicked() override;

private:
    Ref<Node> bubble_;
    Ref<NineSlice> background_;
    Ref<Menu> menu_;
    Ref<Sprite> arrow_;
    bool menuTracks_ = false;
};

}  // namespace morvo
