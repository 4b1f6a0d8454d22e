#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

class LobbyStepUpParam;

/// What the streak's ladder and its splash share: the frame with its clipped, patterned inside, the campaign period,
/// the title, the close button, today's bouncing message, and the pop-up's touches, which it swallows and hands to its
/// own menus in turn, one touch at a time.
class StepUpDialog : public Layer {
public:
    static constexpr int kTouchPriority = INT_MIN + 2;
    /// The frame and the window of its inside, both centred.
    static constexpr Size kFrameSize{369, 269.5f}, kInsideSize{355, 255};

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    Node* getFrame() const { return frame_; }
    ClippingNode* getClip() const { return clip_; }
    Node* getMessageBox() const { return messageBox_; }
    Menu* getCloseMenu() const { return closeMenu_; }

protected:
    /// The frame, the clipped inside with its pattern at z 1 (`insideZ` for the clipping node), the period, the title
    /// and the close button, which calls `closed`.
    void buildChrome(const LobbyStepUpParam& streak, int insideZ, std::function<void()> closed);
    /// Today's reward in a box at `corner` (its lower left, in the design frame), with its arrow at `arrowX` and its
    /// text centred at `textX`; it jumps in place for ever.
    void addMessage(Money reward, Point corner, float arrowX, float textX);
    /// The menus that a touch is offered to, in order.
    void offerTouchesTo(std::vector<Menu*> menus);

    Ref<SpriteBatchNode> batch_;
    Ref<Label> messageText_;

private:
    /// Its frames live as long as the dialog: the first of these members, so that they go last.
    SpriteSheet sheet_{"lobby/step.plist"};
    Ref<Node> frame_;
    Ref<ClippingNode> clip_;
    Ref<Menu> closeMenu_;
    Ref<Node> messageBox_;
    std::vector<Weak<Menu>> menus_;
    std::optional<int> trackedTouch_;
    Weak<Menu> tracker_;
    BackKeyClaim backKey_{*this};
};

/// The ladder of the five-day winning streak: the day cards face up for the days won in a row, the rules, and, when
/// today's reward is known, a light on today's card with a bouncing message of the amount.
class StepUpMainLayer : public StepUpDialog {
public:
    static constexpr float kCardStep = 68;

    static Ref<StepUpMainLayer> create();
    bool init();
    ~StepUpMainLayer() override;

    void showLayerByNotify();
    void paintReward();
    void menuCloseButtonSelector();
    /// A newer ladder replaces this one, which goes at once.
    void notifyShowStepUp();

    void keyBackClicked() override { menuCloseButtonSelector(); }

    Sprite* getLight() const { return light_; }
    Sprite* getCard(int day) const { return cards_[static_cast<std::size_t>(day - 1)]; }

private:
    Ref<ColorLayer> dim_;
    Ref<Sprite> light_;
    std::array<Ref<Sprite>, 5> cards_;
    bool closing_ = false;
};

/// The splash of today's reward, shown over the ladder the first time: the amount on a turning light, and "下一步".
class StepUpRewardLayer : public StepUpDialog {
public:
    static Ref<StepUpRewardLayer> create();
    bool init();

    void menuConfirmButtonSelector();
    void keyBackClicked() override { menuConfirmButtonSelector(); }

    /// The strips that the splash splits into as it goes, bottom first; none before.
    const std::vector<Ref<RenderTexture>>& getRows() const { return rows_; }

private:
    /// Cuts the splash into rows across the screen that slide out sideways, in turn to the left and to the right.
    void splitRows();

    std::vector<Ref<RenderTexture>> rows_;
    bool closing_ = false;
};

/// A large light that turns slowly in the middle of the screen, at an opacity of the caller's choosing.
class StepUpLightLayer : public Layer {
public:
    static Ref<StepUpLightLayer> create();
    bool init();

    void setLightOpacity(Opacity opacity);
    Opacity getLightOpacity() const { return lightOpacity_; }

private:
    Ref<Sprite> light_;
    Opacity lightOpacity_ = kOpaque;
};

}  // namespace morvo
