#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {

/// Any part of the game closes the open reward pop-ups with it.
inline constexpr Notification<> CloseRewardLayer{"NotifyCloseRewardLayer"};

/// The congratulation pop-up: a modal burst with a title, a turning glow, twinkling stars and a number in picture
/// digits (coins, a new level, or coins with a name and a unit) and an optional message line. It closes on any touch,
/// on `CloseRewardLayer`, or by itself after three seconds.
class RewardLayer : public Creatable<RewardLayer, Layer> {
public:
    /// Just after the dialogs: the pop-up sits under them, so a tap meant for a dialog must not close it unseen.
    static constexpr int kTouchPriority = ModalDialog::kTouchPriority + 1;
    static constexpr float kLifeSeconds = 3;
    static constexpr float kScaleSeconds = 0.25f;

    enum ShowType : int { Coins = 0, Level = 1, NamedCoins = 2 };

    /// Null without a record.
    static Ref<RewardLayer> createWithParam(const RewardLayerParam* reward);

    bool init(const RewardLayerParam& reward);

    void notifyCloseRewardLayer();
    bool isClosing() const { return closing_; }

    /// Picture digits centred on x = 19 of an empty base sprite; "," draws the comma picture.
    static Ref<Sprite> createMoneySprite(std::string_view text);
    /// The word "lv" followed by picture digits, centred alike.
    static Ref<Sprite> createLvSprite(std::string_view text);

    Node* getContainer() const { return container_; }
    ColorLayer* getDim() const { return dim_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void buildNumber(const RewardLayerParam& reward, Node& batch);
    void buildMessage(std::string_view message, Node& batch);
    void buildStars(Node& batch);

    SpriteSheet sheet_{"common/congratulation.plist"};
    Ref<ColorLayer> dim_;
    Ref<Node> container_;
    bool closing_ = false;
};

}  // namespace morvo
