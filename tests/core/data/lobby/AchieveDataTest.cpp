/*
 * Feeds raw socket texts to the achievement data and checks what follows from them: the records in
 * each tab, the notifications, the lines sent to the server and the icon downloads. The tests go
 * through the one AchieveData of the data model, so each message in a test builds on the records
 * left by those before it. The notifications in heard and the downloads that the host recorded add
 * up in the same way, and later expectations therefore repeat the earlier entries or count them
 * in.
 */
#include <gmock/gmock.h>

#include "core/app/BuildValues.h"
#include "core/data/lobby/AchieveData.h"
#include "tests/core/data/lobby/LobbyDataFixture.h"

using namespace morvo;
using namespace lobby_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AchieveDataTest : public LobbyDataTest {
protected:
    static AchieveData& achieve() { return *model().achieveData; }
    static void receive(SocketKey key, std::string_view value) { achieve().processKeyValue(key, value); }

    /// A list of the given entries, behind the header element that every list starts with.
    static std::string list(std::initializer_list<std::string_view> entries) {
        // Writing the header first lets every entry bring its own leading comma. With no entries
        // the text is [{"count":0}], a valid array of one element, which is a different case from
        // a bare "[]".
        std::string text = R"([{"count":0})";
        for (const std::string_view entry : entries) text += fmt::format(",{}", entry);
        return text + "]";
    }

    // Reduces a tab to its sids in stored order, so that one matcher checks both membership and
    // order. It is also called with types such as -1 and 4, for which getAchieveArray has to
    // answer with an empty list.
    static std::vector<int> sids(int type) {
        std::vector<int> found;
        for (const Ref<AchieveParam>& param : achieve().getAchieveArray(type)) found.push_back(param->getSid());
        return found;
    }
};

TEST_F(AchieveDataTest, ListEntriesFillTheirTabsAndFetchTheirIcons) {
    listen(FetchAchieveDone);
    // The three bonuses take different forms. The first is a number sent as text and too large for
    // 32 bits, the second an object whose name is used, the third a plain text that yields an
    // empty bonus.
    receive(SocketKey::AchieveList,
            list({R"({"sid":11,"stype":0,"suc_title":"First win","suc_info":"Win a hand","bonus1":"5000000000",
                      "bonus2":{"name":"Gold medal"},"bonus3":"not an object","times":1,"target_num":1,
                      "get_bonus":0,"complete":1,"time_out":0,"icon":"win1"})",
                  R"({"sid":12,"stype":3,"icon":""})"}));
    EXPECT_THAT(sids(0), ElementsAre(11));
    EXPECT_THAT(sids(3), ElementsAre(12));
    EXPECT_THAT(heard, ElementsAre("NotifyFetchAchieveDone"));

    const AchieveParam& first = *achieve().getAchieveArray(0)[0];
    EXPECT_EQ(first.getTitle(), "First win");
    EXPECT_EQ(first.getInfo(), "Win a hand");
    EXPECT_EQ(first.getBonus1(), 5000000000);
    EXPECT_EQ(first.getBonus2(), "Gold medal");
    EXPECT_EQ(first.getBonus3(), "");
    EXPECT_TRUE(first.getComplete());
    EXPECT_FALSE(first.getGetBonus());
    EXPECT_FALSE(first.getIsTimeout());

    // Only the entry with an icon name asks for its picture.
    ASSERT_EQ(downloads().size(), 1u);
    EXPECT_EQ(downloads()[0].url, fmt::format("{}/19_60/store/iapp/achievement/win1.png", build::ContentServer.get()));
    EXPECT_EQ(downloads()[0].path, writable("AchieveIcon/win1.png"));
}

TEST_F(AchieveDataTest, AListWithoutEntriesStillTellsThePageThatItCame) {
    listen(FetchAchieveDone);
    receive(SocketKey::AchieveList, list({}));
    receive(SocketKey::AchieveList, "[]");
    receive(SocketKey::AchieveList, "{}");
    // Three messages give two notifications: the header alone and the empty array are lists, the
    // object {} is not.
    EXPECT_THAT(heard, ElementsAre("NotifyFetchAchieveDone", "NotifyFetchAchieveDone"));
    for (int type = 0; type < 4; ++type) EXPECT_THAT(sids(type), IsEmpty());
}

TEST_F(AchieveDataTest, AnUpdatedAchievementMovesToTheEndOfItsTabAndOthersAreKept) {
    // Tabs exist for types 0 to 3. The entries with types 4 and 260 must be dropped and not folded
    // into a tab: 260 modulo 4 is 0, yet tab 0 stays empty below.
    receive(SocketKey::AchieveList, list({R"({"sid":1,"stype":1})", R"({"sid":2,"stype":1})", R"({"sid":9,"stype":4})",
                                          R"({"sid":3,"stype":260})"}));
    receive(SocketKey::AchieveList, list({R"({"sid":1,"stype":1,"times":5})"}));
    // The second list names only sid 1, whose old record goes and whose new one is appended, so
    // [1, 2] becomes [2, 1]. Sid 2 stays, because a list updates the tabs and does not replace
    // them.
    EXPECT_THAT(sids(1), ElementsAre(2, 1));
    EXPECT_EQ(achieve().getAchieveArray(1)[1]->getRateTimes(), 5);
    EXPECT_THAT(sids(4), IsEmpty()) << "no tab has type 4";
    EXPECT_THAT(sids(-1), IsEmpty());
    EXPECT_THAT(sids(0), IsEmpty());
    EXPECT_THAT(sids(2), IsEmpty());
    EXPECT_THAT(sids(3), IsEmpty());

    achieve().addAchieveParamToArray(nullptr);
    EXPECT_THAT(sids(1), ElementsAre(2, 1));
}

TEST_F(AchieveDataTest, AClaimedRewardMarksItsRecordAndRefreshesTheProfile) {
    receive(SocketKey::AchieveList, list({R"({"sid":5,"stype":2})", R"({"sid":6,"stype":2})"}));
    listen(SuccessAlert);
    listenToText(PatchAchieveDone);

    // The type selects the tab and the id the record in it, here the second one. The success_alert
    // value becomes the achievement number.
    receive(SocketKey::AchieveBonusResult, R"({"result":1,"id":6,"type":2,"success_alert":3})");
    EXPECT_TRUE(achieve().getAchieveArray(2)[1]->getGetBonus());
    EXPECT_FALSE(achieve().getAchieveArray(2)[0]->getGetBonus());
    EXPECT_EQ(achieve().getAchieveNum(), 3);

    // Id 77 and type 9 match no record, but a result of 1 still asks for the session status and
    // posts the alert. Result 0 sends nothing and posts the failure text before its alert. The
    // empty object does nothing, so the number ends at 1.
    receive(SocketKey::AchieveBonusResult, R"({"result":1,"id":77,"type":9,"success_alert":2})");
    receive(SocketKey::AchieveBonusResult, R"({"result":0,"id":5,"type":2,"success_alert":1})");
    receive(SocketKey::AchieveBonusResult, "{}");
    EXPECT_THAT(host.sentLines(), ElementsAre("session_status [1]", "session_status [1]"));
    EXPECT_THAT(heard, ElementsAre("NotifySuccess_Alert", "NotifySuccess_Alert",
                                   "NotifyPatchAchieveDone 領取失敗，請稍候再試", "NotifySuccess_Alert"));
    EXPECT_FALSE(achieve().getAchieveArray(2)[0]->getGetBonus());
    EXPECT_EQ(achieve().getAchieveNum(), 1);
}

TEST_F(AchieveDataTest, TabCountsNeedAllFour) {
    std::vector<std::string> posted;
    listener.observe(UpdateAchieveNumber, [&](Array* counts) {
        std::string text;
        for (std::size_t i = 0; i < counts->items.size(); ++i) text += std::to_string(counts->at<Number>(i)->value);
        posted.push_back(text);
    });
    receive(SocketKey::AchieveCounts, "[1, 2, 3]");
    // The text "2" counts as a number and the fifth element is dropped, which gives "1234". The
    // three counts before it post nothing.
    receive(SocketKey::AchieveCounts, R"([1, "2", 3, 4, 5])");
    EXPECT_THAT(posted, ElementsAre("1234"));
}

TEST_F(AchieveDataTest, TheAchievementNumberIsTheTextsLeadingInteger) {
    listen(SuccessAlert);
    // Twenty nines fit no 64-bit integer. The expected -1 is what the largest 64-bit value leaves
    // when it is cut to 32 bits.
    const std::pair<std::string_view, int> cases[] = {
        {"12abc", 12}, {"  7", 7}, {"-3", -3}, {"abc", 0}, {"99999999999999999999", -1},
    };
    for (const auto& [text, number] : cases) {
        receive(SocketKey::AchieveNumber, text);
        EXPECT_EQ(achieve().getAchieveNum(), number) << text;
    }
    receive(SocketKey::AchieveNumber, "");
    EXPECT_EQ(achieve().getAchieveNum(), -1) << "an empty text changes nothing";
    EXPECT_EQ(heard.size(), std::size(cases));
}

TEST_F(AchieveDataTest, AnIconIsFetchedAtMostThreeTimesAndNeverWhenItIsThere) {
    receive(SocketKey::AchieveList, list({R"({"sid":1,"stype":0,"icon":"star"})"}));
    AchieveParam& param = *achieve().getAchieveArray(0)[0];
    // The arrival of the list has already made the first request. Two of these three calls
    // therefore reach the host and the last is refused: 1 + 2 = 3.
    param.goGetImage();
    param.goGetImage();
    param.goGetImage();
    EXPECT_EQ(downloads().size(), 3u);

    // The file has to exist before the message comes, since the entry looks for its picture on
    // arrival.
    writableFile("AchieveIcon/moon.png");
    receive(SocketKey::AchieveList, list({R"({"sid":2,"stype":0,"icon":"moon"})"}));
    EXPECT_TRUE(achieve().getAchieveArray(0)[1]->haveImage());
    EXPECT_EQ(downloads().size(), 3u);

    receive(SocketKey::AchieveList, list({R"({"sid":3,"stype":0,"icon":"../../evil"})", R"({"sid":4,"icon":"a\\b"})"}));
    EXPECT_EQ(downloads().size(), 3u) << "a name that leaves the folder is never fetched";
    EXPECT_FALSE(achieve().getAchieveArray(0)[2]->haveImage());
}

TEST_F(AchieveDataTest, OnlyASuccessfulIconDownloadRedrawsThePages) {
    listen(GetAchieveImageDone);
    receive(SocketKey::AchieveList, list({R"({"sid":1,"stype":0,"icon":"star"})"}));
    Download download = downloads()[0];
    // Target and owner are the numbers that the host was given with the request. Handing them back
    // plays the end of the download, here a failed one.
    downloads::finishWrite(download.target, download.owner, false);
    EXPECT_THAT(heard, IsEmpty());

    // The failure used up one of the three attempts, so asking again starts a second download.
    achieve().getAchieveArray(0)[0]->goGetImage();
    download = downloads()[1];
    downloads::finishWrite(download.target, download.owner, true);
    EXPECT_THAT(heard, ElementsAre("GetAchieveImageDone"));
}

TEST_F(AchieveDataTest, TheIconFolderIsMadeWithTheDataModel) {
    EXPECT_TRUE(std::filesystem::is_directory(writable("AchieveIcon")));
}

}  // namespace
