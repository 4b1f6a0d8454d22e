#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/data/session/LvNameParam.h"
#include "core/data/session/RegionList.h"

namespace morvo {

class EmoticonParam;
class MemoryImageFile;

/// The own photo has been read, or could not be: `ProfileParam::getPhotoImage` has it, or is null.
inline constexpr Notification<> GetProfileImageDone{"GetProfileImageDone"};

/// How the player signed in; the login scene stores it.
enum class LoginFlag : int { Account = 0, Facebook = 1, Yahoo = 2, Guest = 3, Twitter = 4 };

/// The player's own profile: names, money, level, statistics, VIP and coupon state, titles, emoticon lists, the
/// blind levels of the room list and the photo. The session status fills it; single fields change through the
/// setters as money and levels move.
class ProfileParam : public Creatable<ProfileParam>, public TargetNotifier {
public:
    ProfileParam();
    ~ProfileParam() override;
    bool init() { return true; }

    const std::string& getNickname() const { return nickname_; }
    void setNickname(std::string_view nickname) { nickname_ = nickname; }
    const std::string& getAccount() const { return account_; }
    const std::string& getLVName() const { return LVName_; }
    /// The photo's address.
    const std::string& getPhotoString() const { return photoString_; }
    const std::string& getEmail() const { return email_; }
    void setEmail(std::string_view email) { email_ = email; }
    const std::string& getNextRankHintMessage() const { return nextRankHintMessage_; }
    const std::string& getMUID() const { return MUID_; }
    void setMUID(std::string_view muid) { MUID_ = muid; }
    const std::string& getItemMedal() const { return itemMedal_; }
    void setItemMedal(std::string_view medal) { itemMedal_ = medal; }
    const std::string& getItemAccessory() const { return itemAccessory_; }
    void setItemAccessory(std::string_view accessory) { itemAccessory_ = accessory; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getRank() const { return rank_; }
    std::string getLocation() const { return location_; }
    void setLocation(std::string_view location) { location_ = location; }
    /// The verification level, which `ProfileData::getVerifyName` names.
    int getVerifyFlag() const { return verifyFlag_; }
    /// The kind of account; 6 and above are guests.
    int getVerifyFlag2() const { return verifyFlag2_; }
    int getPoint() const { return point_; }
    Money getTMoney() const { return TMoney_; }
    void setTMoney(Money money) { TMoney_ = money; }
    float getExp() const { return exp_; }
    void setExp(float exp) { exp_ = exp; }
    int getNowBaseExp() const { return nowBaseExp_; }
    void setNowBaseExp(int exp) { nowBaseExp_ = exp; }
    int getNextBaseExp() const { return nextBaseExp_; }
    void setNextBaseExp(int exp) { nextBaseExp_ = exp; }
    Money getWinScore() const { return winScore_; }
    Money getLoseScore() const { return loseScore_; }
    int getEventCount() const { return eventCount_; }
    void setEventCount(int count) { eventCount_ = count; }
    const std::string& getEventUrl() const { return eventUrl_; }
    void setEventUrl(std::string_view url) { eventUrl_ = url; }
    LoginFlag getLoginFlag() const { return loginFlag_; }
    void setLoginFlag(LoginFlag flag) { loginFlag_ = flag; }
    /// -1 while the player has no coupon.
    int getCoupon() const { return coupon_; }
    void setCoupon(int coupon) { coupon_ = coupon; }
    double getCouponExpireTime() const { return couponExpireTime_; }
    /// Seconds left when `getCouponSystemTime` was taken.
    double getCouponSurplus() const { return couponSurplus_; }
    /// The device's clock, in whole seconds since 1970, when the surplus arrived.
    double getCouponSystemTime() const { return couponSystemTime_; }
    const std::string& getCustomCouponMSG() const { return customCouponMSG_; }
    void setCustomCouponMSG(std::string_view message) { customCouponMSG_ = message; }
    bool getShowCoustomMSG() const { return showCoustomMSG_; }
    /// The server restricts the account: the lobby leaves out its adverts, activities and invitations.
    bool getIsBlackAccount() const { return isBlackAccount_; }
    bool getIsFirstTrial() const { return isFirstTrial_; }
    void setIsFirstTrial(bool first) { isFirstTrial_ = first; }
    bool getIsMale() const { return isMale_; }
    int getSkillRate() const { return skillRate_; }
    Money getBestWin() const { return bestWin_; }
    /// The best hand, as card codes.
    std::string getBestCard() const { return bestCard_; }
    Money getRound() const { return round_; }
    std::uint8_t getLastVIP3() const { return lastVIP3_; }
    void setLastVIP3(std::uint8_t vip) { lastVIP3_ = vip; }
    int getVipTimeLeft() const { return vipTimeLeft_; }
    void setVipTimeLeft(int seconds) { vipTimeLeft_ = seconds; }
    int getDaily_Award() const { return daily_Award_; }
    void setDaily_Award(int award) { daily_Award_ = award; }
    int getBirthday_Star() const { return birthday_Star_; }
    void setBirthday_Star(int star) { birthday_Star_ = star; }
    /// The title worn, decoded from the server's URL encoding, as every view shows it.
    const std::string& getTitleName() const { return titleName_; }
    void setTitleName(std::string_view title) { titleName_ = title; }
    /// The fewest coins with which the player may sit at a normal table.
    Money getPlayMinMoney() const { return playMinMoney_; }
    void setPlayMinMoney(Money money) { playMinMoney_ = money; }
    /// The camp emoticons and the store emoticons, at most ten each; the table's messages replace them.
    std::vector<Ref<EmoticonParam>>& getSPEmoticonArray() { return SPEmoticonArray_; }
    std::vector<Ref<EmoticonParam>>& getStoreEmoticonArray() { return storeEmoticonArray_; }
    int getDiamond() const { return diamond_; }
    bool getIsShowTournamentTag() const { return isShowTournamentTag_; }
    void setIsShowTournamentTag(bool show) { isShowTournamentTag_ = show; }
    const std::string& getTournamentTag() const { return tournamentTag_; }
    void setTournamentTag(std::string_view tag) { tournamentTag_ = tag; }
    /// Null until the photo has been read.
    MemoryImageFile* getPhotoImage() const { return photoImage_; }
    bool getPhotoLoading() const { return photoLoading_; }
    const std::string& getPurchaseMsg() const { return purchaseMsg_; }
    void setPurchaseMsg(std::string_view message) { purchaseMsg_ = message; }
    Money getSuggested_Blind() const { return suggested_Blind_; }
    void setSuggested_Blind(Money blind) { suggested_Blind_ = blind; }
    const std::vector<Ref<LvNameParam>>& getLvNameArray() const { return lvNameArray_; }

    // The room list's levels: the normal tables and the quick ones. The pointers stay valid until the next session
    // status.
    void cleanOutRegionsArray() { regions_.clear(); }
    void cleanOutRegionsArray_quick() { regionsQuick_.clear(); }
    std::vector<const RegionParam*> getAllRegionsArray() const { return regions_.grouped(); }
    std::vector<const RegionParam*> getAllRegionsArray_quick() const { return regionsQuick_.grouped(); }
    std::vector<const RegionParam*> getSortRegionParams(std::uint8_t sortType, bool ascending) const {
        return regions_.sorted(sortType, ascending);
    }
    std::vector<const RegionParam*> getSortRegionParams_quick(std::uint8_t sortType, bool ascending) const {
        return regionsQuick_.sorted(sortType, ascending);
    }

    /// Starts reading the photo into memory, once per account; false when there is nothing to read, the server's
    /// default picture (which the package draws) or a read under way.
    bool goGetImage();
    /// Forgets the photo, so that the next `goGetImage` reads it again.
    void resetImage();

    /// The session status up to the title worn, then the blind, payment and tournament texts that follow; the caller
    /// reports progress in between and reads the rest.
    void readSessionProfile(const Json::Value& status);
    void readSessionRest(const Json::Value& status);

    /// The photo's bytes: read from its address, or picked on the device.
    void notifyFileReadDone(std::span<const std::uint8_t> bytes) override;

private:
    void readIdentity(const Json::Value& status);
    void readStatistics(const Json::Value& status);
    void readCoupon(const Json::Value& status);
    void readVip(const Json::Value& status);
    void readTitles(const Json::Value& status);
    void readTournamentTag(const Json::Value& status);
    void resetCoupon();

    std::string nickname_;
    std::string account_;
    std::string LVName_;
    std::string photoString_;
    std::string email_;
    std::string nextRankHintMessage_;
    std::string MUID_;
    std::string itemMedal_;
    std::string itemAccessory_;
    int level_ = 0;
    int rank_ = 0;
    std::string location_;
    int verifyFlag_ = 0;
    int verifyFlag2_ = 0;
    int point_ = 0;
    Money TMoney_ = 0;
    float exp_ = 0;
    int nowBaseExp_ = 0;
    int nextBaseExp_ = 0;
    Money winScore_ = 0;
    Money loseScore_ = 0;
    int eventCount_ = 0;
    std::string eventUrl_;
    LoginFlag loginFlag_ = LoginFlag::Account;
    int coupon_ = -1;
    double couponExpireTime_ = 0;
    double couponSurplus_ = 0;
    double couponSystemTime_ = 0;
    std::string customCouponMSG_;
    bool showCoustomMSG_ = false;
    bool isBlackAccount_ = false;
    bool isFirstTrial_ = false;
    bool isMale_ = false;
    int skillRate_ = 0;
    Money bestWin_ = 0;
    std::string bestCard_;
    Money round_ = 0;
    std::uint8_t lastVIP3_ = 0;
    int vipTimeLeft_ = 0;
    int daily_Award_ = 0;
    int birthday_Star_ = 0;
    std::string titleName_;
    Money playMinMoney_ = 0;
    std::vector<Ref<EmoticonParam>> SPEmoticonArray_;
    std::vector<Ref<EmoticonParam>> storeEmoticonArray_;
    int diamond_ = 0;
    bool isShowTournamentTag_ = false;
    std::string tournamentTag_;
    Ref<MemoryImageFile> photoImage_;
    bool photoLoading_ = false;
    RegionList regions_;
    RegionList regionsQuick_;
    std::string purchaseMsg_;
    Money suggested_Blind_ = 0;
    std::vector<Ref<LvNameParam>> lvNameArray_;
};

}  // namespace morvo
