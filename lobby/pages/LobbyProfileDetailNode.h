#pragma once

#include <functional>
#include <optional>

#include "core/Prelude.h"
#include "core/data/session/LvNameParam.h"
#include "core/widgets/AutoSizeLabel.h"
#include "core/widgets/BvNumberLabel.h"

namespace morvo {

/// The profile card asks to slide down: its close button, or a tap outside its buttons.
inline constexpr Notification<> CloseProfileDetial{"CloseProfileDetial"};
/// The player has chosen another title to wear.
inline constexpr Notification<LvNameParam> ChangeTitleName{"NotifyChangeTitleName"};

/// The own photo, `side` points square: the downloaded picture, or the default one when there is none or its bytes
/// are no picture.
Ref<Sprite> ownProfilePhoto(float side);

/// Runs `rebuild` at the first frame in which the engine runs: a host screen such as the photo picker pauses it, and
/// the photo that it sends must wait for the game to come back.
void rebuildPhotoWhenRunning(Node& node, std::function<void()> rebuild);

/// The profile card that slides up over the left of the home page: photo and worn items, names, title, level, money,
/// member title with its VIP button, and the play statistics. While it is up it takes every touch, and a tap that
/// hits none of its buttons asks for it to slide down.
class LobbyProfileDetailNode : public Creatable<LobbyProfileDetailNode, Layer> {
public:
    /// Asked before the pages and their menus, after the dialogs.
    static constexpr int kTouchPriority = INT_MIN + 10;
    /// A tap that travels further is a drag, which closes nothing.
    static constexpr float kTapTravel = 10;
    /// The nickname is cut at this width and followed by "...".
    static constexpr float kNameWidth = 105;

    bool init();

    /// The slide starts or ends: touches wait while it runs, and are taken from the first time the card shows.
    void setBusy(bool busy) { busy_ = busy; }
    void setAccepting(bool accepting) { accepting_ = accepting; }
    bool isBusy() const { return busy_; }
    bool isAccepting() const { return accepting_; }

    void refreshAllInfo();
    void refreshImage();
    void refreshAccessoryImage();

    /// "wins / rounds (share%)"; no rounds read as none at all.
    static std::string statisticsText(Money wins, Money rounds);

    Menu* getMenu() const { return menu_; }
    Sprite* getPhoto() const { return photo_; }
    MenuButton* getAccessorySlot() const { return accessorySlot_; }
    MenuButton* getMedalSlot() const { return medalSlot_; }
    Node* getEditStrip() const { return editStrip_; }
    MenuItem* getPhotoButton() const { return photoButton_; }
    MenuItem* getCloseButton() const { return closeButton_; }
    MenuItem* getVipButton() const { return vipButton_; }
    AutoSizeLabel* getNameLabel() const { return nameLabel_; }
    Label* getMoreMark() const { return moreMark_; }
    AutoSizeLabel* getAccountLabel() const { return accountLabel_; }
    Label* getTitleLabel() const { return titleLabel_; }
    Label* getLevelLabel() const { return levelLabel_; }
    BvNumberLabel* getDiamondLabel() const { return diamondLabel_; }
    BvNumberLabel* getCoinsLabel() const { return coinsLabel_; }
    AutoSizeLabel* getMemberTitleLabel() const { return memberTitleLabel_; }
    Label* getVipCaption() const { return vipCaption_; }
    AutoSizeLabel* getStatisticsLabel() const { return statisticsLabel_; }
    Label* getBestWinLabel() const { return bestWinLabel_; }
    /// The pictures of the best hand, or null when there is no best win.
    Node* getBestHand() const { return bestHand_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void addPanel();
    void addPhotoArea();
    void addNames();
    void addMoney();
    void addMembership();
    void addStatistics();
    void addBestHand();
    void observeProfile();
    void fillSlot(MenuButton& slot, std::string_view picture, bool withGift);

    Ref<Menu> menu_;
    Ref<Sprite> photo_;
    Ref<MenuButton> accessorySlot_;
    Ref<MenuButton> medalSlot_;
    Ref<Node> editStrip_;
    Ref<MenuItem> photoButton_;
    Ref<MenuItem> closeButton_;
    Ref<AutoSizeLabel> nameLabel_;
    Ref<Label> moreMark_;
    Ref<AutoSizeLabel> accountLabel_;
    Ref<Label> titleLabel_;
    Ref<Label> levelLabel_;
    Ref<BvNumberLabel> diamondLabel_;
    Ref<BvNumberLabel> coinsLabel_;
    Ref<AutoSizeLabel> memberTitleLabel_;
    Ref<MenuButton> vipButton_;
    Ref<Label> vipCaption_;
    Ref<Label> vipPressedCaption_;
    Ref<AutoSizeLabel> statisticsLabel_;
    Ref<Label> bestWinLabel_;
    Ref<Node> bestHand_;

    bool accepting_ = false;
    bool busy_ = false;
    /// The touch that the card follows, whether its menu took it, where it began and whether it became a drag.
    std::optional<int> trackedTouch_;
    bool menuTouch_ = false;
    Point touchStart_;
    bool touchMoved_ = false;
};

}  // namespace morvo
