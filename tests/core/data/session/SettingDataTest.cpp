/*
 * Sends dealer, voice and user data messages to the settings and checks the dealer slots, the
 * cache file and the notifications. A dealer's serial decides which slot its entry fills, with
 * separate fields for the VIP dealer. A list that is accepted is also cached as text behind its
 * key name, and for a first-trial account it can start quick play. Within a test the messages
 * build on each other, as much of the state outlives a message that does not mention it.
 */
#include <sys/stat.h>

#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "tests/core/data/shop/ShopDataFixture.h"

using namespace morvo;
using namespace shopdata_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The helpers fetch the settings from the model on each call and keep no pointer of their own.
class SettingDataTest : public DataModalTest {
protected:
    static SettingData& settings() { return *model().settingData; }
    static DealerParam& dealers() { return *settings().getDealerParam(); }
    static void receive(SocketKey key, std::string_view value) { settings().processKeyValue(key, value); }

    // Reads the file anew on each call and gives no value when there is none, so a test has to
    // know that the file exists before it dereferences the result.
    static std::optional<std::string> cachedList() {
        return files().readText(files().getWritablePath() + std::string(kDealerInfoFile));
    }
};

TEST(DealerParamTest, SerialsMapToSlotsAndBack) {
    struct Row {
        int serial;
        bool legal;
        int slot;
    };
    // The serials 12018 to 12021 fill slots 1 to 4, and 12026 to 12029 fill slots 5 to 8; 12022
    // falls into the gap between them. Slot 0 is the answer for 12001, for 12004 and for every
    // illegal serial, so the slot alone does not tell whether a dealer is legal.
    const Row rows[] = {
        {12001, true, 0}, {12004, true, 0},  {12018, true, 1},  {12021, true, 4},  {12026, true, 5},
        {12029, true, 8}, {12002, false, 0}, {12022, false, 0}, {12030, false, 0}, {0, false, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DealerParam::isLegalDealer(row.serial), row.legal) << row.serial;
        EXPECT_EQ(DealerParam::getArrayIndexBySerial(row.serial), row.slot) << row.serial;
    }
    // Starts at 1 because several serials share slot 0 and it cannot lead back to each of them.
    // Slot 5, for example, gives 12026, which gives 5 again.
    for (int slot = 1; slot < DealerParam::kSlotCount; ++slot) {
        EXPECT_EQ(DealerParam::getArrayIndexBySerial(DealerParam::getSerialByArrayIndex(slot)), slot);
    }
    EXPECT_EQ(DealerParam::getSerialByArrayIndex(0), 12001);
    // A slot past the last one falls back to the default dealer's serial.
    EXPECT_EQ(DealerParam::getSerialByArrayIndex(9), 12001);
}

TEST(DealerParamTest, StartsWithTheDefaultDealerAndPlaceholders) {
    DealerParam dealers;
    EXPECT_EQ(dealers.getDefaultDealerSerial(), 12001);
    EXPECT_EQ(dealers.getVoiceType(), "female");
    EXPECT_EQ(dealers.getName()[8], "???");
    EXPECT_EQ(dealers.getLongDescription()[0], "???");
    EXPECT_EQ(dealers.getDescription()[0], "");
    EXPECT_EQ(dealers.getVIPName(), "VIP");
    // Writes beyond either end must be dropped and must not land in a neighbouring slot.
    dealers.setName("far", 9);
    dealers.setFee(7, -1);
    EXPECT_EQ(dealers.getFee()[0], 0);
}

TEST_F(SettingDataTest, ADealerListFillsTheSlotsOfLegalDealersAndTheVipFields) {
    // Only the first nine entries are read, and those that are skipped count too: the empty
    // objects, the null, the 5 and the illegal 12003 all use up a place. 12029 and 12028 stand
    // tenth and eleventh, so slots 8 and 7, where they would go, keep their placeholders.
    const std::string list = R"({"is_show":1,"dealer_data":[
        {"serial":12019,"fee":"3","name":"Amy","description":"short","long_description":"long"},
        {"serial":12004,"fee":10,"name":"Boss","description":"v","long_description":"vv"},
        {"serial":12003,"fee":99,"name":"Nobody"},
        {}, null, 5, {"serial":12001,"fee":1,"name":"Default"}, {}, {},
        {"serial":12029,"fee":8,"name":"Tenth"}, {"serial":12028,"name":"Eleventh"}]})";
    receive(SocketKey::DealerInfo, list);

    EXPECT_EQ(dealers().getSerial()[2], 12019);
    EXPECT_EQ(dealers().getFee()[2], 3);
    EXPECT_EQ(dealers().getName()[2], "Amy");
    EXPECT_EQ(dealers().getDescription()[2], "short");
    EXPECT_EQ(dealers().getLongDescription()[2], "long");
    EXPECT_EQ(dealers().getName()[0], "Default");
    // 12004 maps to slot 0 as well, but its data goes to the VIP fields and leaves that slot to
    // 12001.
    EXPECT_EQ(dealers().getVIPFee(), 10);
    EXPECT_EQ(dealers().getVIPName(), "Boss");
    EXPECT_EQ(dealers().getVIPLongDescription(), "vv");
    // The illegal serial and the entries past the ninth change nothing.
    for (const int slot : {1, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(dealers().getName()[slot], "???") << slot;
    EXPECT_EQ(dealers().getSerial()[8], 0);

    EXPECT_TRUE(dealers().getIsShow());
    EXPECT_TRUE(dealers().getReceiveSocketKey_getDealerInfo());
    EXPECT_EQ(dealers().getReceiveSocketKeyTimes(), 1);
    // The assertion guards the dereferences below. The cache is a single line: the line breaks of
    // the received list are gone and the key name stands in front.
    ASSERT_TRUE(cachedList());
    EXPECT_EQ(cachedList()->find('\n'), std::string::npos);
    EXPECT_TRUE(cachedList()->starts_with(R"(getDealerInfo {"is_show":1,"dealer_data":[ )"));

    // A list without "dealer_data" replaces the whole cached text but leaves the slots alone, so
    // Amy stays.
    receive(SocketKey::DealerInfo, R"({"is_show":0})");
    EXPECT_FALSE(dealers().getIsShow());
    EXPECT_EQ(dealers().getReceiveSocketKeyTimes(), 2);
    EXPECT_EQ(*cachedList(), R"(getDealerInfo {"is_show":0})");
    EXPECT_EQ(dealers().getName()[2], "Amy");
}

TEST_F(SettingDataTest, TheSameDealerListAgainLeavesTheCacheAsItWasUntilItIsGone) {
    const std::string path = files().getWritablePath() + std::string(kDealerInfoFile);
    // Each write puts a new file in the old one's place.
    const auto fileNumber = [&path] {
        // The inode number shows whether the file was replaced, even when the text is the same. 0
        // stands for no file.
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    };
    constexpr std::string_view kList = R"({"is_show":1})";
    receive(SocketKey::DealerInfo, kList);
    const auto written = fileNumber();
    // Without this check two missing files would compare as 0 and 0 and pass for an unchanged
    // cache.
    ASSERT_NE(written, 0u);
    receive(SocketKey::DealerInfo, kList);
    EXPECT_EQ(fileNumber(), written);
    EXPECT_EQ(dealers().getReceiveSocketKeyTimes(), 2) << "the list is still read";

    // The same text has to be written again once its file is gone, so remembering the last list is
    // not enough to skip the write.
    std::filesystem::remove(path);
    receive(SocketKey::DealerInfo, kList);
    EXPECT_EQ(*cachedList(), R"(getDealerInfo {"is_show":1})");
    receive(SocketKey::DealerInfo, R"({"is_show":0})");
    EXPECT_EQ(*cachedList(), R"(getDealerInfo {"is_show":0})");
}

TEST_F(SettingDataTest, AnEmptyOrBrokenDealerListIsNotCached) {
    // An empty object, an array, a cut-off text and no text at all: none of them is counted as a
    // received list, so the counter stays 0.
    for (const std::string_view value : {"{}", "[1]", "{\"is_show\":", ""}) receive(SocketKey::DealerInfo, value);
    EXPECT_FALSE(cachedList());
    EXPECT_FALSE(dealers().getReceiveSocketKey_getDealerInfo());
    EXPECT_EQ(dealers().getReceiveSocketKeyTimes(), 0);
}

TEST_F(SettingDataTest, ANewTrialAccountStartsQuickPlayOnceItsDealersArrive) {
    listen(GoQuickPlay);
    constexpr std::string_view kList = R"({"dealer_data":[{"serial":12018}]})";
    // The account is not on its first trial yet, so a list with a dealer starts nothing.
    receive(SocketKey::DealerInfo, kList);
    EXPECT_THAT(heard, IsEmpty());

    model().profileData->profileParam->setIsFirstTrial(true);
    // Now the flag is set but the list has no dealers. Both are needed, and only the next message
    // brings them together.
    receive(SocketKey::DealerInfo, R"({"is_show":1,"dealer_data":[]})");
    EXPECT_THAT(heard, IsEmpty());
    receive(SocketKey::DealerInfo, kList);
    EXPECT_THAT(heard, ElementsAre("GoQuickPlay"));
}

TEST_F(SettingDataTest, TheHiredDealerPicksTheVoice) {
    listen(DisableHireDealerButton);
    listen(ChangeDealerSprite);
    struct Row {
        SocketKey key;
        std::string_view value;
        int serial;
        std::string_view voice;
    };
    // The rows run in order, each starting from the dealer the previous one left. An unknown
    // serial such as 777 is kept as it is and gets the female voice. In the room items the dealer
    // sits inside "list", may be a string, and is taken over with result 0 as well as 1.
    const Row rows[] = {
        {SocketKey::DealerVoice, R"({"dealer":12021})", 12021, "male"},
        {SocketKey::DealerVoice, R"({"dealer":777})", 777, "female"},
        {SocketKey::DealerRoomItems, R"({"list":{"dealer":"12021"},"result":0})", 12021, "male"},
        {SocketKey::DealerRoomItems, R"({"list":{"dealer":12026},"result":1})", 12026, "female"},
        // An empty answer keeps the dealer.
        {SocketKey::DealerVoice, "{}", 12026, "female"},
        {SocketKey::DealerRoomItems, R"({"list":{},"result":1})", 12026, "female"},
    };
    for (const Row& row : rows) {
        receive(row.key, row.value);
        EXPECT_EQ(dealers().getDefaultDealerSerial(), row.serial) << row.value;
        EXPECT_EQ(dealers().getVoiceType(), row.voice) << row.value;
    }
    // Each notification comes once although the dealer changes in four rows, so a change alone
    // does not announce itself.
    EXPECT_THAT(heard, ElementsAre("NotifyDisableHireDealerButton", "NotifyChangeDealerSprite"));
}

TEST_F(SettingDataTest, AUserDataChangeIsAnsweredWithTheServersTextOrOurs) {
    listen(ChangePasswordSuccessful);
    listenToText(SetUserDataDone);
    for (const std::string_view answer : {R"([1,"ignored"])", R"([0,"名稱已被使用"])", "[0]", R"([2,""])", "[]"}) {
        receive(SocketKey::SettingUserDataResult, answer);
    }
    // A success gives two notifications and drops the server's text. A refusal passes on the
    // server's text, or the built-in one if that is missing or empty. The empty list "[]" gives
    // nothing, which is why five answers lead to five lines.
    EXPECT_THAT(heard, ElementsAre("ChangePasswordSuccessful", "SetUserDataDone", "SetUserDataDone 名稱已被使用",
                                   "SetUserDataDone 修改錯誤，請稍候再試", "SetUserDataDone 修改錯誤，請稍候再試"));
}

TEST_F(SettingDataTest, UserDataNeedsAllSixElements) {
    listen(GetUserDataDone);
    // Five elements are one too few: nothing is taken over, not even the year 1990 that is there,
    // and nobody is notified.
    receive(SocketKey::SettingUserData, R"([0,0,1990,5,"17"])");
    EXPECT_EQ(settings().getYear(), 0);
    EXPECT_THAT(heard, IsEmpty());

    // Year, month, day and e-mail are elements 2 to 5, counted from 0; the day may come as a
    // string.
    receive(SocketKey::SettingUserData, R"(["id","nick",1990,5,"17","me@example.com"])");
    EXPECT_EQ(settings().getYear(), 1990);
    EXPECT_EQ(settings().getMonth(), 5);
    EXPECT_EQ(settings().getDay(), 17);
    EXPECT_EQ(settings().getEmail(), "me@example.com");
    EXPECT_THAT(heard, ElementsAre("GetUserDataDone"));
}

}  // namespace
