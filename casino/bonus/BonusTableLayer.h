#pragma once

#include <array>
#include <string>
#include <string_view>

#include "casino/bonus/BonusHands.h"
#include "core/Prelude.h"

namespace morvo {

class BonusClock;

/// The buttons of the bonus table say what the player chose.
inline constexpr Notification<> BackClick{"NotifyBackClick"};
inline constexpr Notification<> OpenBonusRate{"NotifyOpenBonusRate"};
inline constexpr Notification<> FaceOpen{"NotifyFaceOpen"};
inline constexpr Notification<> BetClick{"NotifyBetClick"};
inline constexpr Notification<> PassClick{"NotifyPassClick"};

/// One labelled place on the bet panel, lit while it is the street being decided.
class BetPlacement : public Creatable<BetPlacement, Node> {
public:
    bool init();
    void setText(std::string_view text);
    void showSelected();
    void removeSelected();

    Sprite* getBackground() const { return background_; }

private:
    Ref<Sprite> background_;
    Ref<Label> label_;
};

/// The picture of the bonus table: the felt, the limit plate, the card places, the bet panel with its highlight, the
/// emoticon, pass and bet buttons with texts that follow the hand, the prompt, the notice and result bar, the back and
/// pay-chart buttons and the decision clock. The controller drives it; its buttons answer by notification.
class BonusTableLayer : public Creatable<BonusTableLayer, Layer> {
public:
    /// How long the ante prompt keeps its voice to itself.
    static constexpr float kVoiceLockSeconds = 3;

    bool init();

    void setLowestBetText(Money amount);
    void setHighestBetText(Money amount);
    void enableBet(bool on);
    void disablePass();
    void disableBet();
    void enableEmo(bool on);
    void showNotifyText();
    void dismissNotifyText();
    void displayNotifyBar(std::string_view text);
    void dismissNotifyBar();
    void displayWinNotifyBar(int handType, std::string_view five, std::string_view name);
    void setBetStatePosition();
    void removeBetState();
    void updateButtonText();
    void changeToBetState();
    void changeToDefaultState();
    void startClock(int seconds);
    void stopClock();
    void notifyClockExpire() { stopClock(); }
    void resetTable();
    void openVoiceLock() { voiceLock_ = false; }

    // What tests and screenshots read
    BonusClock* getClock() const { return clock_; }
    std::string getPromptText() const;
    bool isPromptVisible() const;
    std::string getNoticeText() const;
    bool isNoticeVisible() const;
    std::string getBetText() const;
    std::string getPassText() const;
    bool isBetEnabled() const;
    bool isPassEnabled() const;
    bool isEmoEnabled() const;
    BetPlacement* getSpot(std::size_t spot) const { return spots_.at(spot); }
    Label* getPassLabel() const { return passLabel_; }
    Label* getBetLabel() const { return betLabel_; }

private:
    void buildFelt();
    void buildLimitPlate();
    void buildBoard();
    void buildBanner();
    void buildBetPanel();
    void buildButtons();
    void buildNoticeBar();
    void playPromptVoice();

    Ref<SpriteBatchNode> batch_;
    Weak<BonusClock> clock_;
    Ref<Label> lowestValue_;
    Ref<Label> highestValue_;
    Ref<Sprite> highlight_;
    Ref<Sprite> prompt_;
    Ref<Label> promptText_;
    std::array<Ref<BetPlacement>, 4> spots_;
    Ref<Sprite> bonusSpot_;
    Ref<Node> betPanel_;
    Ref<MenuButton> emoButton_;
    Ref<MenuButton> passButton_;
    Ref<MenuButton> betButton_;
    Ref<Label> passLabel_;
    Ref<Label> betLabel_;
    Ref<Node> noticeBar_;
    Ref<Label> noticeLabel_;
    bool welcomePending_ = true;
    bool voiceLock_ = false;
};

}  // namespace morvo
