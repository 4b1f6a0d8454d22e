#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/toolbox/MemoryImageFile.h"

namespace morvo {

/// Posted whenever a seat's photo download has ended, also when it brought nothing: every seat redraws its photo.
inline constexpr Notification<> GetPlayerImageDone{"GetPlayerImageDone"};

/// One seat of the poker table (or a player of the bonus table): who sits there, the figures of the seat and of the
/// profile card, how the own player relates to them, and the photo, which the record fetches itself. The table data
/// keeps nine for the life of the app and resets them rather than replacing them.
class PlayerData : public Object, public TargetNotifier {
public:
    /// A seat record asks for its photo this many times at most between two resets.
    static constexpr int kPhotoRequests = 3;

    static Ref<PlayerData> create();

    PlayerData();

    /// Empties the seat. The identity decoration stays until the next player's seat list names one.
    void resetData();

    /// Asks the host for the photo unless one is held or asked for, the address is empty or unsafe, or the record
    /// has given up. The views call it whenever they find no photo.
    void goGetImage();

    /// The host's answer to the photo request: the picture's bytes, none when the download failed.
    void notifyFileReadDone(std::span<const std::uint8_t> bytes) override;

    /// The photo as downloaded; null while there is none.
    MemoryImageFile* getPhoto() const { return photo_; }

    const std::string& getNickname() const { return nickname_; }
    void setNickname(std::string_view nickname) { nickname_ = nickname; }
    /// The server's user id; empty for an empty seat.
    const std::string& getAccount() const { return account_; }
    void setAccount(std::string_view account) { account_ = account; }
    const std::string& getTitle() const { return title_; }
    void setTitle(std::string_view title) { title_ = title; }
    const std::string& getLocation() const { return location_; }
    void setLocation(std::string_view location) { location_ = location; }
    /// The photo's address, or "profileImage" for the own player, whose photo the profile holds.
    const std::string& getPhotoString() const { return photoString_; }
    void setPhotoString(std::string_view photo) { photoString_ = photo; }
    Money getTMoney() const { return tMoney_; }
    void setTMoney(Money coins) { tMoney_ = coins; }
    Money getTableChips() const { return tableChips_; }
    void setTableChips(Money chips) { tableChips_ = chips; }
    /// Picture names of the medal and the worn gift item.
    const std::string& getItemMedal() const { return itemMedal_; }
    void setItemMedal(std::string_view medal) { itemMedal_ = medal; }
    const std::string& getItemAccessory() const { return itemAccessory_; }
    void setItemAccessory(std::string_view accessory) { itemAccessory_ = accessory; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getDiamond() const { return diamond_; }
    void setDiamond(int diamonds) { diamond_ = diamonds; }
    /// The fill of the experience bar.
    float getExp() const { return exp_; }
    void setExp(float exp) { exp_ = exp; }
    int getNowBaseExp() const { return nowBaseExp_; }
    void setNowBaseExp(int exp) { nowBaseExp_ = exp; }
    int getNextBaseExp() const { return nextBaseExp_; }
    void setNextBaseExp(int exp) { nextBaseExp_ = exp; }
    bool getIsMale() const { return isMale_; }
    void setIsMale(bool male) { isMale_ = male; }
    /// The identity decoration's name.
    const std::string& getIdentity() const { return identity_; }
    void setIdentity(std::string_view identity) { identity_ = identity; }
    /// Hands won and lost.
    Money getWinScore() const { return winScore_; }
    void setWinScore(Money hands) { winScore_ = hands; }
    Money getLoseScore() const { return loseScore_; }
    void setLoseScore(Money hands) { loseScore_ = hands; }
    int getSkillRate() const { return skillRate_; }
    void setSkillRate(int rate) { skillRate_ = rate; }
    Money getBestWin() const { return bestWin_; }
    void setBestWin(Money win) { bestWin_ = win; }
    /// The best hand as card codes run together; a copy, since the views cut it up.
    std::string getBestCard() const { return bestCard_; }
    void setBestCard(std::string_view cards) { bestCard_ = cards; }
    /// Hands played.
    Money getRound() const { return round_; }
    void setRound(Money hands) { round_ = hands; }
    /// The seat's verdict of the last seat list, which the seats act on.
    int getWillVisibleFlag() const { return willVisibleFlag_; }
    void setWillVisibleFlag(int flag) { willVisibleFlag_ = flag; }

    bool getDetailDone() const { return detailDone; }
    bool getIsMe() const { return isMe; }
    bool getIsFriend() const { return isFriend; }
    bool getIsFollow() const { return isFollow; }
    bool getIsHate() const { return isHate; }

    // The table data sets these itself.

    /// The record holds the full profile, not only what the seat list tells.
    bool detailDone = false;
    bool isMe = false;
    bool isFriend = false;
    bool isFollow = false;
    bool isHate = false;

private:
    class PhotoRequest;

    std::string nickname_;
    std::string account_;
    std::string title_;
    std::string location_;
    std::string photoString_;
    Money tMoney_ = 0;
    Money tableChips_ = 0;
    std::string itemMedal_;
    std::string itemAccessory_;
    int level_ = 0;
    int diamond_ = 0;
    float exp_ = 0;
    int nowBaseExp_ = 0;
    int nextBaseExp_ = 0;
    bool isMale_ = true;
    std::string identity_;
    Money winScore_ = 0;
    Money loseScore_ = 0;
    int skillRate_ = 0;
    Money bestWin_ = 0;
    std::string bestCard_;
    Money round_ = 0;
    int willVisibleFlag_ = 0;

    /// A request is out, or the record has given up until the next reset.
    bool loading_ = false;
    int photoTries_ = 0;
    Ref<MemoryImageFile> photo_;
    /// The request that is out. A reset lets go of it, and the host then delivers its answer to nobody, so that a
    /// photo never lands on the seat's next player.
    Ref<PhotoRequest> request_;
};

}  // namespace morvo
