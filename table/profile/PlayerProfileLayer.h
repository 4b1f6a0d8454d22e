#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"
#include "core/data/table/PlayerData.h"
#include "core/widgets/BvNumberLabel.h"
#include "table/controls/PanelTouches.h"

namespace morvo {

/// The own hand-strength analysis has changed state: the profile card's switch follows it.
inline constexpr Notification<> UpdateCardAnalyse{"NotifyUpdateCardAnalyse"};

/// The card about one seated player that slides in from the left edge when a seat is tapped: photo, name, account,
/// title, level, diamonds, coins, the hands won and played, the best win and hand, the accessory and medal worn, and
/// on the own card at a ring table the switch of the hand-strength analysis. Another player's card offers to add a
/// friend and to send a gift. The poker table and the bonus table each keep one; at the bonus table it only shows.
class PlayerProfileLayer : public Creatable<PlayerProfileLayer, Layer> {
public:
    /// Asked after the table's panels and before the engine's menus.
    static constexpr int kTouchPriority = -130;

    /// Hidden, off the left edge.
    bool init();
    ~PlayerProfileLayer() override;

    /// Shows a seat's player; the first time, asks the server for the details.
    void notifyShowPlayerProfile(PlayerData* record);
    void notifyUpdatePlayerProfile();
    void notifyRefreshStatus();
    void notifyUpdateCardAnalyse();

    void show();
    void close();
    void closeButtonClick();
    /// The add-friend or the send-gift button.
    void otherMenuItemClick(MenuItem& sender);
    void openShopButtonClick();
    void cardAnalyseButtonClick();

    void refreshAllInfo();
    void refreshImage();
    void refreshAccessoryImage();
    void refreshButton();
    void refreshCardAnalyseButton();

    PlayerData* getPlayerData() const { return record_; }
    MenuButton* getAddFriendItem() const { return addFriendItem_; }
    MenuButton* getSendGiftItem() const { return sendGiftItem_; }
    MenuButton* getAccessoryItem() const { return accessoryItem_; }
    MenuButton* getMedalItem() const { return medalItem_; }
    MenuButton* getAnalysisItem() const { return analysisItem_; }
    bool isOpen() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void buildCard();
    void buildMenu();
    void buildTexts();
    void buildRecordTexts();
    void refreshBestHand();
    /// The worn picture's two faces, or the default look when it is missing or not yet downloaded.
    void setWornFaces(MenuButton& button, const std::string& picture, bool withBadge);
    bool atBonusTable() const;

    Ref<PlayerData> record_;
    /// The account whose details each seat's record was last asked for: the table's answer leaves the record's
    /// detail flag as it was, and a seat is asked again only for a new player.
    std::map<const PlayerData*, std::string> askedDetails_;
    int caStatus_ = 0;

    Ref<Node> background_;
    Ref<Node> photo_;
    Ref<Menu> menu_;
    Ref<MenuButton> closeItem_;
    Ref<MenuButton> accessoryItem_;
    Ref<MenuButton> medalItem_;
    Ref<MenuButton> analysisItem_;
    Ref<MenuButton> addFriendItem_;
    Ref<MenuButton> sendGiftItem_;
    Ref<Label> name_;
    Ref<Label> nameMore_;
    Ref<Label> account_;
    Ref<Label> title_;
    Ref<Label> level_;
    Ref<BvNumberLabel> diamonds_;
    Ref<BvNumberLabel> coins_;
    Ref<Label> recordText_;
    Ref<Label> bestWin_;
    Ref<Node> bestCards_;
    Ref<Label> noBestHand_;
    PanelTouches touches_;
};

}  // namespace morvo
