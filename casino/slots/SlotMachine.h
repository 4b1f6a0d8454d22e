#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "casino/hub/VegasIntroLayer.h"
#include "casino/slots/SlotReels.h"
#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/TmControlButton.h"
#include "lobby/pages/WinnerMarqueeLayer.h"

namespace morvo {

/// The end of a spin starts its celebration: the coin rain of golden time, then the win effect in its normal or
/// jackpot form. The page posts them to itself.
inline constexpr Notification<> GoldenStart{"NotifyGoldenStart"};
inline constexpr Notification<> EffectStart{"NotifyEffectStart"};
inline constexpr Notification<> JackPotStart{"NotifyJackPotStart"};

/// Where a picture of a machine's decoration stands.
struct SlotDecoration {
    std::string_view frame;
    Point offset;
    float scale = 1;
    Opacity opacity = 255;
    float rotation = 0;
    bool mirrored = false;
};

/// What tells one machine from the other; everything else of the page is shared.
struct SlotTheme {
    /// 0 or 1: the machine's number in the spin command.
    int machine = 0;
    /// The word of its music and result notification.
    std::string_view themeWord;
    Notification<Array> result;
    VegasGameType reelType = 0;
    std::string_view machinePicture;
    std::string_view title;
    std::span<const SlotDecoration> decorations;
    /// A spin is long when reels 1 and 2 show the same index within this range.
    int longFrom = 2;
    int longTo = 6;
    /// Result types below this give no golden time.
    int goldenFromType = 3;
    std::string_view fireworks;
    std::string_view winnerWords;
    /// Six lamps running down the sides in place of eight flickering ones.
    bool runningLamps = false;
    /// The intro pages of its pay chart.
    VegasIntroType introType = VegasIntroType::SlotA;
};

/// The page of one three-reel slot machine. The player picks one to three bets of 10,000 coins, pulls the lever or
/// switches on continuous spinning; the server's answer decides where the reels stop, how long the last one runs,
/// whether golden time rains coins and what is won. The page never works out a win: it shows the server's stops and
/// amount, then asks for the new balance and ticket count.
class SlotMachine : public ColorLayer, public LayerPushProtocol {
public:
    static constexpr Money kBet = 10'000;
    static constexpr Money kBigWin = 500'000;
    static constexpr int kJackpotType = 11;
    static constexpr float kGoldenSeconds = 3;
    static constexpr float kJackpotGoldenSeconds = 30;
    /// A spin that has no answer by then is ended as a refused one.
    static constexpr float kAnswerTimeout = 15;

    ~SlotMachine() override;

    void viewDidAppear() override;
    void viewDidDisappear() override;
    void keyBackClicked() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    // The controls

    void sendCmd();
    void popLayer();
    void buyChipsClick();
    void rateRightClick();
    void rateLeftClick();
    void rateOnClick();
    void openPayChart();
    void poleBack();

    // The course of a spin

    static bool isSpinLong(const SlotTheme& theme, int index1, int index2);
    static float getGoldenTime(const SlotTheme& theme, int resultType);
    void notifySlotCmd(Array* result);
    void notifyWheelStop(Text* reel);
    void notifyBetOff();
    void resetMachine();
    void setLockFalse();

    // The celebration

    void playGoldenDelay();
    void winLightEffect(bool jackpot);
    void playFireWorks();
    void stopFireWorks();
    void removeAllLightEffect();
    /// The amount in digit pictures, with a dollar sign for the jackpot and a plus sign otherwise.
    static Ref<Node> createMoneySprite(std::string_view amount, bool jackpot);

    // What tests and scripts read

    const SlotTheme& getTheme() const { return theme_; }
    int getStake() const { return stake_; }
    bool isSpinning() const { return spinning_; }
    bool isAutoSpin() const { return autoSpin_; }
    bool isCommandLocked() const { return commandLock_; }
    bool isLeverBlocked() const { return leverBlocked_; }
    bool isLeavePending() const { return leavePending_; }
    bool isBuyPending() const { return buyPending_; }
    bool isStopHintShown() const { return stopHintShown_; }
    WheelsLayer* getReels() const { return reels_; }
    Layer* getEffectsLayer() const { return effects_; }
    WinnerMarqueeLayer* getTicker() const { return ticker_; }
    BvNumberLabel* getMoneyLabel() const { return money_; }
    Node* getLeverKnob() const { return knob_; }
    Label* getTicketLabel() const { return ticketLabel_; }

protected:
    bool init(const SlotTheme& theme);

private:
    void buildBackground();
    void buildMachine();
    void buildLever();
    void buildMenu();
    void buildStakePlates();
    void buildBottomBar();
    void buildTickets();
    void observeNotifications();

    void spinProcess();
    bool canPay() const;
    void refuseUnpaid();
    void notifyFreeTicketStatus();
    void checkBet();
    void setToggle(int item);
    void ballLightBlink(bool on);
    void blinkStopBet();
    void leverFollow(float y);
    void startLastReelLight();
    void answerTimedOut();

    void goldenCoinEffect(float seconds);
    void createCoin();
    void createLightBall(int path, float scale, float lapSeconds);
    void createBallDelay(float scale, float lapSeconds);
    void flashLightEffect();
    static void createLightAnimation(Sprite& lamp, int phase);
    void lightAnimation();
    void repeatSound(std::string_view sound, int& count, float every, std::string_view second = {});

    SlotTheme theme_;
    int stake_ = 1;
    bool spinning_ = false;
    bool autoSpin_ = false;
    bool commandLock_ = false;
    bool leverBlocked_ = false;
    bool leverGrabbed_ = false;
    bool leavePending_ = false;
    bool buyPending_ = false;
    bool stopHintShown_ = false;
    int goldenSoundCount_ = 0;
    int winnerSoundCount_ = 0;
    int lampStep_ = 0;
    /// The spin sent waits for the server's stops; a spin that the refusal ended shows no celebration.
    bool awaitingAnswer_ = false;
    bool refusedSpin_ = false;
    /// The menu or the buy button that took the tracked touch, and that touch.
    Node* captured_ = nullptr;
    int touchId_ = -1;

    SpriteSheet sheet_{"slot/slot.plist"};

    std::array<Ref<Node>, 3> plates_;
    Ref<MenuButton> rightArrow_;
    Ref<MenuButton> leftArrow_;
    Ref<MenuToggle> autoToggle_;
    Ref<Menu> menu_;
    Ref<TmControlButton> buyButton_;
    Ref<Sprite> pole_;
    Ref<Node> knob_;
    Ref<Sprite> ball_;
    Ref<Sprite> ballLight_;
    Ref<Node> reelWindow_;
    Ref<Sprite> ticketIcon_;
    Ref<Label> ticketLabel_;
    Ref<Sprite> freeBadge_;
    Ref<Layer> effects_;
    Ref<Node> lastReelLight_;
    Ref<BvNumberLabel> money_;
    Ref<WheelsLayer> reels_;
    Ref<WinnerMarqueeLayer> ticker_;
    Ref<Node> fireworks_;
    BackKeyClaim backKey_{*this};
};

}  // namespace morvo
