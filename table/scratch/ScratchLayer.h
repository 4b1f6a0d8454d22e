#pragma once

#include <array>

#include "core/Prelude.h"

namespace morvo {

/// The scratch card: six boxes under a silver cover that the player rubs off. Three boxes hold the prize the server
/// has already decided, the others a decoy each; the card is done when the three winning boxes are uncovered, or it
/// scratches itself after four seconds. However it closes, it hands the prize to the reward pop-up, once.
class ScratchLayer : public Creatable<ScratchLayer, Layer> {
public:
    static constexpr int kBoxes = 6;
    static constexpr int kTouchPriority = INT_MIN + 2;
    static constexpr float kCountDownSeconds = 4;
    static constexpr float kCloseAfterEnd = 3.5f;
    static constexpr float kScaleSeconds = 0.25f;

    struct Box {
        Point centre;
        Money amount = -1;
        bool done = false;
        bool winning = false;
    };

    ~ScratchLayer() override;
    bool init();

    void setContentMoney();
    void scratchTexture(Point point);
    void startCountDown();
    void secCount(float dt);
    void stopCountDown();
    void autoScratchOut();
    void scratchAction1();
    void scratchAction2();
    void scratchAction3();
    void scratchAction4();
    void scratchAction5();
    void stopScratchAction1();
    void stopScratchAction2();
    void stopScratchAction3();
    void stopScratchAction4();
    /// Also the end of a card finished by finger: circles, coins, and the closing 3.5 s later; runs once.
    void stopScratchAction5();
    void circleAction();
    void delayPlayCoin();
    void goldenCoinEffect(float seconds);
    void createCoin();
    /// The turning of a coin, for ever.
    static Ref<Action> createGoldenAnimation();
    void stopGoldenCoinEffect();
    void fingerAction(bool show);
    void fingerActionOnes();
    /// Closes the card and hands the prize on; runs once.
    void closeDialog();
    void notifyForceClose();
    void keyBackClicked() override;

    const Box& getBox(int index) const { return boxes_[index]; }
    Label* getAmountLabel(int index) const { return amountLabels_[index]; }
    Label* getCountDownNumber() const { return countDownNumber_; }
    RenderTexture* getCover() const { return cover_; }
    Node* getEffects() const { return effects_; }
    bool isEnded() const { return ended_; }
    bool isClosing() const { return closing_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    void buildCard();
    void buildTexts();
    void buildCover();
    /// One phase of the automatic scratch: a rub at once and every 0.04 s, moving the brush by step before each.
    void runScratchPhase(Point step, float seconds, void (ScratchLayer::*next)());
    void markUncovered(Point point);
    void postReward() const;

    SpriteSheet sheet_{"game/scratch.plist"};
    std::array<Box, kBoxes> boxes_{};
    std::array<Ref<Label>, kBoxes> amountLabels_{};
    Ref<ColorLayer> dim_;
    Ref<Node> container_;
    Ref<Node> moneyLayer_;
    Ref<RenderTexture> cover_;
    Ref<Sprite> coverPicture_;
    Ref<Sprite> brush_;
    Ref<Node> effects_;
    Ref<Label> countDownNumber_;
    Ref<Sprite> hand_;
    double elapsed_ = 0;
    Point brushPoint_;
    bool ended_ = false;
    bool closing_ = false;
};

}  // namespace morvo
