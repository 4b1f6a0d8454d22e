#pragma once

#include <deque>

#include "core/Prelude.h"
#include "core/data/table/WinnerMarqueeParam.h"

namespace morvo {

/// Posted in lobby mode when a broadcast starts scrolling and when it has gone.
inline constexpr Notification<> LobbyMarqueeAniStart{"NotifyLobbyMarqueeAniStart"};
inline constexpr Notification<> LobbyMarqueeAniDone{"NotifyLobbyMarqueeAniDone"};
/// A big win of the slot page itself, slipped in before the server's winners.
inline constexpr Notification<WinnerMarqueeParam> ShowPriorityWinner{"NotifyShowPriorityWinner"};

/// A one-line ticker that scrolls coloured messages from right to left through a clipped strip, one at a time. Slot
/// mode keeps repeating the newest winner; lobby mode shows each broadcast once and says when one starts and ends.
class WinnerMarqueeLayer : public Layer {
public:
    static Ref<WinnerMarqueeLayer> createWithRect(float x, float y, float width, float height, bool lobbyMode);

    void notifyShowWinner(WinnerMarqueeParam* message);
    void notifyShowPriorityWinner(WinnerMarqueeParam* message);

    bool isShowing() const { return normalShowing_ || priorityShowing_; }
    std::size_t waitingNormal() const { return normal_.size(); }
    std::size_t waitingPriority() const { return priority_.size(); }

    bool init(Rect strip, bool lobbyMode);

private:
    enum class Queue { Normal, Priority };

    void showWinner();
    void showPriorityWinner();
    /// Takes the first message of a queue that has text; true when one starts scrolling.
    bool showNext(Queue queue);
    void scroll(const WinnerMarqueeParam& message, Queue queue);
    void setAniDone(Node* label);
    void setPriorityAniDone(Node* label);
    void showAfterEnd();

    static constexpr float kScrollSeconds = 8;
    static constexpr float kPauseSeconds = 2;
    static constexpr float kFontSize = 12;
    /// The text's middle above the strip's bottom, and how far the clip reaches below it.
    static constexpr float kTextRise = 6;
    static constexpr float kClipDrop = 3;

    Rect strip_;
    bool lobbyMode_ = false;
    std::deque<Ref<WinnerMarqueeParam>> normal_;
    std::deque<Ref<WinnerMarqueeParam>> priority_;
    bool normalShowing_ = false;
    bool priorityShowing_ = false;
    Ref<ClippingNode> clip_;
};

}  // namespace morvo
