#pragma once

#include <string>
#include <string_view>

#include "casino/bonus/BonusCountDownLayer.h"
#include "core/Prelude.h"
#include "core/data/table/PlayerData.h"
#include "core/widgets/BvNumberLabel.h"

namespace morvo {

/// One seat of the bonus table: photo, nickname and coins, the countdown ring over the photo, the gift plate, and the
/// entry marker, winner ring and bonus-win words. A tap on the photo opens the profile card of the seat's record.
class BonusPlayer : public Creatable<BonusPlayer, Layer> {
public:
    bool init();
    ~BonusPlayer() override;

    void setPlayerData(PlayerData* record);
    PlayerData* getPlayerData() const { return record_; }
    /// Counts the coins label to the new amount and keeps it in the record.
    void setPlayerMoney(Money money);
    void setCardType(std::string_view first, std::string_view second);
    const std::string& getFirstCard() const { return firstCard_; }
    const std::string& getSecondCard() const { return secondCard_; }
    void setSeatNumber(int seat) { seat_ = seat; }
    int getSeatNumber() const { return seat_; }
    void setPlayerPosition(Point place);
    Point getPlayerPosition() const { return place_; }
    /// Where the emoticons of this seat appear.
    Point getPlayerEmoPosition() const;

    void startClock(double seconds);
    void stopClock();

    void displayEnterGameAnime();
    void displayWinAnime();
    void stopWinAnime();
    void displayBonusWinAnime(int odds, int category);
    void switchBonusWinAnime();
    void stopBonusWinAnime();
    std::string convertBonusWinString() const;

    void refreshImage();
    void refreshAccessoryImage();
    void notifyRefreshStatus() { refreshImage(); }
    void onPhotoClick();
    void onAccessoryClick() {}

    Sprite* getBackground() const { return background_; }
    AutoSizeLabel* getNicknameLabel() const { return nickname_; }
    BvNumberLabel* getCoinsLabel() const { return coins_; }
    BonusCountDownLayer* getCountDown() const { return ring_; }
    MenuButton* getPhotoButton() const { return photoButton_; }

private:
    void buildLabels();
    void buildButtons();
    void notifyImageDone();
    /// The nickname back in white after an animation.
    void restoreNickname(float fadeSeconds);
    void hideNickname();

    Ref<PlayerData> record_;
    std::string firstCard_;
    std::string secondCard_;
    int seat_ = 0;
    Point place_;
    int bonusCategory_ = -1;
    int bonusOdds_ = 0;
    Ref<Sprite> background_;
    Ref<AutoSizeLabel> nickname_;
    Ref<BvNumberLabel> coins_;
    Ref<BonusCountDownLayer> ring_;
    Ref<MenuButton> photoButton_;
    Ref<MenuButton> accessoryButton_;
    Weak<Sprite> photo_;
    Weak<Sprite> winRing_;
    Weak<Sprite> banner_;
};

}  // namespace morvo
