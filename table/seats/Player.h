#pragma once

#include <string>

#include "core/Prelude.h"
#include "table/items/IdentityAnimation.h"

namespace morvo {

class AutoSizeLabel;
class BvNumberLabel;

class PlayerData;

/// The codes of a seat's name label: the nickname, the last action, the hand shown, or a blind.
enum class PlayerStatus : int {
    Nickname = 0,
    Fold = 1,
    Check = 2,
    Call = 3,
    Raise = 4,
    RoyalFlush = 5,
    StraightFlush = 6,
    FourKind = 7,
    FullHouse = 8,
    Flush = 9,
    Straight = 10,
    OnePair = 11,
    ThreeKind = 12,
    TwoPair = 13,
    HighCard = 14,
    AllIn = 17,
    BigBlind = 18,
    SmallBlind = 19,
    BlindChoice = 20,
};

/// One seat's avatar: frame and photo, a name label that also tells the seat's last action, the chip count, the gift
/// icon, the turn timer and the winner effect. It shows the seat record it was last given and knows its display
/// position, which the seats' rotation moves.
class Player : public Layer {
public:
    /// The photo's square side.
    static constexpr float kPhotoSide = 49.5f;
    /// Half the width of the seat's frame, which the control bar's and the toasts' layouts keep clear of.
    static constexpr float kFrameHalfWidth = 29;
    /// The name label's box and its centre, from the widget's.
    static constexpr Size kLabelBox{50, 16};
    static constexpr Point kNamePlace{0, 31};
    /// The winner animation's node tag.
    static constexpr int kWinnerAnimationTag = 8591;
    static constexpr int kTouchItemTag = 107;

    static Ref<Player> createWithPosition(int index);
    ~Player() override;

    bool init(int index);

    /// Shows a record: the chips at once, and name, photo and gift when the account is new.
    void refreshAllInfo(PlayerData* record);
    /// Shows a `PlayerStatus` code; codes without a text change nothing.
    void setSTA(int code);
    void setStaFold();
    /// Fades the widget out to the folded look (then asks the pump for the next message) or back in.
    void setFold(bool folded);
    /// Counts the chip label to the record's table chips.
    void countMyChip();
    void setTableChips(Money chips);
    void resetPlayer();
    void setWin();
    void winBgOff();
    /// The turn timer: its length and the seconds left.
    void startProgressLength(float total, float left);
    void stopProgress();
    /// The turn timer full again, and stopped.
    void initCount();
    /// One clockwise or anticlockwise rotation step in that time.
    void turnRight(float seconds);
    void turnLeft(float seconds);

    void setPlayerVisible(bool shown);
    void setNoAnimaVisible(bool shown);
    void sitAnimation(bool on);
    void sngOutProcess(bool out);
    void transToGray(bool grey);

    void refreshImage();
    void refreshAccessoryImage();
    void refreshIdentity();
    void getPlayerImageDone();
    void notifyShopPicDownloadDone();
    void playerTouchMenuItemDown() const;
    void playerItemDown();

    /// Sets the display position and stands at its place at once; the gift icon and the touch priority follow.
    void moveToDisplay(int display);
    /// The gift icon's side and the touch priority for the display position.
    void refreshSide();

    int getDisplayPosition() const { return display_; }
    void setDisplayPosition(int display) { display_ = display; }
    int getHomeIndex() const { return homeIndex_; }
    int getStatusCode() const { return status_; }
    const std::string& getAccount() const { return account_; }
    PlayerData* getRecord() const { return record_; }
    bool isShown() const { return shown_; }
    bool isSngOut() const { return sngOut_; }
    bool isFolded() const { return folded_; }
    /// The seat shows the own player.
    bool holdsOwnAccount() const;
    void setLastOfStep(bool last) { lastOfStep_ = last; }
    /// The turn timer vibrates the device in its hurry phase only for the own seat.
    void setOwnTimer(bool own);
    const std::string& getNameText() const;
    bool isNameVisible() const;
    Money getShownChips() const;
    Point getGiftPosition() const;
    /// The picture that the gift icon shows.
    const std::string& getGiftPicture() const;
    int getTouchPriority() const;

private:
    void buildFrame();
    void buildLabels();
    void buildMenu();
    void turn(float seconds, int step);
    void showNickname();
    void addStar(SpriteBatchNode& sheet);
    void foldSeatCards() const;
    void hideDecorations();

    int display_ = 0;
    int homeIndex_ = 0;
    int status_ = 0;
    std::string account_;
    Ref<PlayerData> record_;
    bool shown_ = false;
    bool sngOut_ = false;
    bool lastOfStep_ = false;
    bool folded_ = false;
    bool ownTimer_ = false;

    SpriteSheet sheet_{"game/gameLayer.plist"};
    Ref<Sprite> frame_;
    Ref<Node> photo_;
    Ref<AutoSizeLabel> name_;
    Ref<BvNumberLabel> chips_;
    Ref<Node> timer_;
    Ref<Layer> effects_;
    Ref<IdentityAnimation> identity_;
    Ref<SpriteBatchNode> effectSheet_;
    Ref<Menu> menu_;
    Ref<MenuButton> gift_;
    Ref<Node> sitMarker_;
    Ref<Node> sngBadge_;
};

}  // namespace morvo
