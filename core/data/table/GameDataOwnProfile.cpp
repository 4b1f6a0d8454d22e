#include "core/app/Seams.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/shop/ShopPicDownloadParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"

// What the table's and the casino's messages change of the own profile: its seat, its accessory, its emoticons and
// its coins.

namespace morvo {

using namespace gamedata;

ProfileParam& GameData::ownProfile() {
    return *GameGlobal::dataModal->profileData->profileParam;
}

std::string GameData::ownAccount() {
    return ownProfile().getAccount();
}

void GameData::takeOwnProfile(PlayerData& seat) {
    const ProfileParam& own = ownProfile();
    seat.setTitle(own.getTitleName());
    seat.setExp(own.getExp());
    seat.setLevel(own.getLevel());
    seat.setDiamond(own.getDiamond());
    seat.setWinScore(own.getWinScore());
    seat.setLoseScore(own.getLoseScore());
    seat.setBestWin(own.getBestWin());
    seat.setBestCard(own.getBestCard());
    seat.setRound(own.getRound());
    seat.isMe = true;
    seat.detailDone = true;
}

// The seat is this object's own record, so the change is its own although the compiler cannot see it.
// NOLINTNEXTLINE(readability-make-member-function-const)
void GameData::wearOwnAccessory(const std::string& icon) {
    if (const seams::PokerTable* table = seams::PokerTable::current()) {
        if (PlayerData* seat = getPlayerDataByPos(table->getMyPos())) seat->setItemAccessory(icon);
    }
    ownProfile().setItemAccessory(icon);
    post(ShopPicDownloadDone);
}

void GameData::readStoreMoodList(const Message& message) {
    if (readEmoticons(message.value, ownProfile().getStoreEmoticonArray(), EmoticonList::Store)) post(GetStoreMoodList);
}

void GameData::readCampMoodList(const Message& message) {
    if (readEmoticons(message.value, ownProfile().getSPEmoticonArray(), EmoticonList::Camp)) post(GetCampMoodList);
}

void GameData::readSlotTMoney(const Message& message) {
    ownProfile().setTMoney(tokenMoney(message.tokens[0]));
    post(SetTMoney, message.tokens[0]);
}

void GameData::readBlackJackTMoney(const Message& message) {
    readSlotTMoney(message);
    queueForCasino(message);
}

void GameData::readBlackJackRewardBack(const Message& message) {
    // "1" and the amount paid back, which the blackjack screen has not counted into the coins.
    const std::vector<std::string>& tokens = message.tokens;
    if (tokens.size() >= 2 && tokens[0] == "1") {
        const Money amount = tokenMoney(tokens[1]);
        if (amount >= 1) {
            ProfileParam& own = ownProfile();
            own.setTMoney(addMoney(own.getTMoney(), amount));
            post(SetTMoney);
        }
    }
    queueForCasino(message);
}

}  // namespace morvo
