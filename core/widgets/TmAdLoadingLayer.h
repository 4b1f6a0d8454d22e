#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

class TmAdBigLoadingParam;

/// The big overlay's bar is full.
inline constexpr Notification<> NotifyLoadingDone{"NotifyLoadingDone"};
/// An overlay waited in vain and has taken the player back to the login scene.
inline constexpr Notification<> NotifyLoadingTimeout{"NotifyLoadingTimeout"};
/// A line for the login scene's error log: "Loading=" and the step's text.
inline constexpr Notification<Text> NotifyLoginErrorLog{"NotifyLoginErrorLog"};

/// The overlay that covers the running scene while the game waits for the server. It swallows every touch and the
/// back key, and may give up after a time-out. Three forms:
/// - small: the screen dimmed, the loading animation and an optional line of text; it fades out when dismissed;
/// - big: the login's full-screen picture with an advert and a progress bar that loading steps fill;
/// - empty: nothing shown and no input taken, only the time-out (the table uses it while the host reconnects).
/// Scenes do not make one themselves; the loading helpers keep at most one on the running scene.
class TmAdLoadingLayer : public Layer {
public:
    static constexpr float kDefaultTimeout = 15;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr int kFadeOutTag = 72912;
    static constexpr int kTimeoutTag = 78209;

    static Ref<TmAdLoadingLayer> create();
    static Ref<TmAdLoadingLayer> createWithBigLoadingAndAvatorPosition(bool fadeIn, Point avatarPosition,
                                                                       Color textColour,
                                                                       std::string_view backgroundPicture);
    static Ref<TmAdLoadingLayer> createEmptyLoading();

    ~TmAdLoadingLayer() override;

    void setString(std::string_view text);
    void setNeedTimeOut(bool needed);
    void setTimeoutTime(float seconds);

    void show();
    void dismiss();
    void removeThisLayer() { removeFromParent(); }
    void timeout();

    void notifyUpdateLoadingBar(const TmAdBigLoadingParam* step);

    Label* getLoadingLabel() const { return loadingLabel_; }
    NineSlice* getProgressBar() const { return progressBar_; }
    bool isDismissing() const { return isRunningAction(kFadeOutTag); }

    void onEnter() override;
    void onExit() override;
    /// Every touch is held while the overlay shows; once it fades out, touches reach what it uncovers.
    bool onTouchBegan(const Touch&) override { return !isDismissing(); }
    /// The overlay holds the back key so that nothing under it hears it, and does nothing with it.
    void keyBackClicked() override {}

private:
    bool initSmall();
    bool initBig(bool fadeIn, Point avatarPosition, Color textColour, std::string_view backgroundPicture);
    void buildAdvert(Point panelAt);
    void buildProgressBar(Point logoAt, Color textColour);
    void takeInput();
    void refreshAction();
    void updateBar(float seconds);
    /// A `show` or `setString` during the fade-out keeps the overlay.
    void keepShowing();
    /// Lets the engine run again if it rests under a native view, so that the overlay can time out and fade.
    void wakeEngine();

    Ref<Label> loadingLabel_;
    bool needTimeOut_ = false;
    bool instantDismiss_ = false;
    bool webViewWasShowing_ = false;
    float timeoutTime_ = kDefaultTimeout;
    Ref<NineSlice> progressBar_;
    float barFromWidth_ = 0;
    float barToWidth_ = 0;
    float barElapsed_ = 0;
    float barDuration_ = 0;
    bool loadingDonePosted_ = false;
    bool fadeIn_ = false;
    bool playsAnimation_ = false;

    BackKeyClaim backKey_{*this};
};

/// The advert of the big overlay: the first loading banner when the player has one downloaded and the default
/// advert is not asked for, otherwise one of the two shipped adverts at random.
std::string chooseLoadingAdvert(const std::optional<std::string>& firstBannerSerial, bool showDefault);

/// A small turning spinner for pages that wait for downloads.
class TmLoadingSprite : public Sprite {
public:
    static Ref<TmLoadingSprite> create();
    void start();
    void stop();
};

}  // namespace morvo
