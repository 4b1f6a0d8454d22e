/*
 * Checks the lobby's general data: the requests sent on entering, and how adverts, banners,
 * announcements, gifts, notices, push plans, the event and the ticker are read from socket texts.
 * Most tests pass messages through receive and compare the stored records with the notifications,
 * downloads and host messages that the fixture gathers. Pictures are the common thread: a file
 * already in the writable folder is used at once, a missing one is asked for and its end is played
 * by hand. Several tests first fill a list and then send a second message, to show whether it
 * replaces, adds to or leaves what was there.
 */
#include <gmock/gmock.h>

#include "core/app/BuildValues.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/WinnerMarqueeParam.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "tests/core/data/lobby/LobbyDataFixture.h"

using namespace morvo;
using namespace lobby_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LobbyInfoTest : public LobbyDataTest {
protected:
    static LobbyInfo& info() { return *model().lobbyInfo; }
    static void receive(SocketKey key, std::string_view value) { info().processKeyValue(key, value); }

    // Gives the codes of the posted host messages in order as plain integers, so the expected
    // enumerators have to be cast the same way.
    std::vector<int> hostMessages() const {
        std::vector<int> codes;
        for (const support::PostedMessage& message : host.messages())
            codes.push_back(static_cast<int>(message.message));
        return codes;
    }
};

TEST_F(LobbyInfoTest, StartUpAsksForEverythingInOrderAndFeedsTheCachedDealerList) {
    // The cache holds a complete socket line, command and value. It has to be written before the
    // start, and it goes back to the app itself while getDealerInfo is still sent to the server.
    engine::files().write(writable("dealerInfo.txt"), "getDealerInfo [1]");
    info().startGetLobbyCommand();
    EXPECT_THAT(host.sentLines(),
                ElementsAre("act_moods_backpack", "lobby_loading_ad", "lobby_banner", "get_message_num",
                            "show_coupon_info", "slot9_info", "lobby_bigbanner", "lobby_hint", "action_list",
                            "invite_me", "plant_push_notify", "get_event_status", "getMyGameRoomItems",
                            "lobby_logout_ad", "getDealerInfo", "lobby_announce_new"));
    EXPECT_THAT(host.linesToSelf(), ElementsAre("getDealerInfo [1]"));
}

TEST_F(LobbyInfoTest, TheDealerListIsTakenFromTheCacheOnlyBeforeItArrivesAndAskedForAtMostTwice) {
    DealerParam& dealers = *model().settingData->getDealerParam();
    info().startGetLobbyCommand();
    EXPECT_THAT(host.linesToSelf(), IsEmpty()) << "without a cached list there is nothing to feed";

    // From here on the cache exists, so the empty linesToSelf in the loop is due to the received
    // flag and not to a missing file.
    engine::files().write(writable("dealerInfo.txt"), "[]");
    // Each pair is the number of arrivals so far and whether the list is requested again: after
    // one arrival it is, after two no more.
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}};
    for (const auto& [arrivals, asked] : cases) {
        host.clear();
        dealers.setReceiveSocketKey_getDealerInfo(true);
        dealers.setReceiveSocketKeyTimes(arrivals);
        info().startGetLobbyCommand();
        EXPECT_THAT(host.linesToSelf(), IsEmpty());
        const std::vector<std::string> sent = host.sentLines();
        EXPECT_EQ(std::ranges::count(sent, "getDealerInfo"), asked ? 1 : 0) << arrivals;
        // Leaving out the dealer request must not cut the sequence short, so the command that
        // follows it is still the last.
        EXPECT_EQ(sent.back(), "lobby_announce_new");
    }
}

TEST_F(LobbyInfoTest, TheOnlinePollAndTheRatingDialogGoThroughTheHost) {
    info().startGetOnlineNumber();
    info().stopGetOnlineNumber();
    EXPECT_THAT(host.methods(), ElementsAre("startGetOnlineNumber_", "stopGetOnlineNumber_"));

    // The first call finds the flag unset and does nothing, the second shows the dialog and uses
    // the flag up, the third does nothing again. One message is left from three calls.
    info().needToShowRating();
    info().setIsNeedToShowRating(true);
    info().needToShowRating();
    info().needToShowRating();
    EXPECT_THAT(hostMessages(), ElementsAre(static_cast<int>(HostMessage::ShowIsRatingDialog)));

    makeBlackAccount();
    // The flag is raised again, so that the count staying at 1 is due to the account and not to a
    // used-up flag.
    info().setIsNeedToShowRating(true);
    info().needToShowRating();
    EXPECT_EQ(host.messages().size(), 1u) << "a restricted account is never asked to rate";
}

TEST_F(LobbyInfoTest, CountsAndSwitchesReadTheirFirstElement) {
    listen(GetOnlineNumberDone);
    listen(NeedShowCoupon);
    listen(GetCenterMessageNumber);
    // Of these five messages three are announced. The empty array and the coupon value 0 post
    // nothing, and the text "7" is read as the number 7.
    receive(SocketKey::LobbyOnlineNumber, "[1234]");
    receive(SocketKey::LobbyOnlineNumber, "[]");
    receive(SocketKey::LobbyCoupon, "[0]");
    receive(SocketKey::LobbyCoupon, "[2]");
    receive(SocketKey::LobbyMessageNumber, "[\"7\"]");
    EXPECT_EQ(info().getOnlineNumber(), 1234u);
    EXPECT_EQ(info().getCenterMessageNumber(), 7);
    EXPECT_THAT(heard, ElementsAre("GetOnlineNumberDone", "NotifyNeedShowCoupon", "GetCenterMessageNumber"));

    // Both values are sent in turn, so neither expectation can pass merely because of the stored
    // default.
    receive(SocketKey::LobbyNotifySetting, "[0]");
    EXPECT_FALSE(UserDefaultNotify.get());
    receive(SocketKey::LobbyNotifySetting, "[1]");
    EXPECT_TRUE(UserDefaultNotify.get());
}

TEST_F(LobbyInfoTest, TheLoadingAdvertChoosesBetweenTheDefaultAndItsFile) {
    // Serial "0" selects the default advert, yet the list still gets a record for it.
    receive(SocketKey::LobbyLoadingBanners, R"(["0", ""])");
    EXPECT_TRUE(IsShowDefaultLodingAD.get());
    ASSERT_EQ(info().getBannerAtLoadingArray().size(), 1u);
    EXPECT_TRUE(info().getBannerAtLoadingArray()[0]->getIsLoadingBigBanner());

    writableFile("loadingbanner_12.png");
    // The file for serial 12 was made beforehand, so the default is switched off at once and
    // nothing is downloaded.
    receive(SocketKey::LobbyLoadingBanners, R"(["12", "http://pictures/ad12.png"])");
    EXPECT_FALSE(IsShowDefaultLodingAD.get());
    EXPECT_THAT(downloads(), IsEmpty()) << "a picture that is there is not fetched again";
    EXPECT_EQ(info().getBannerAtLoadingArray().size(), 1u) << "each message replaces the list";

    // The message before switched the default off. It is set again here so that the change after
    // the download can be seen.
    IsShowDefaultLodingAD.set(true);
    receive(SocketKey::LobbyLoadingBanners, R"([13, "http://pictures/ad13.png"])");
    EXPECT_THAT(downloadPaths(), ElementsAre(writable("loadingbanner_13.png")));
    EXPECT_TRUE(IsShowDefaultLodingAD.get()) << "until the download ends";
    // Reports the end of the download straight to the record, which then switches the default off.
    info().getBannerAtLoadingArray()[0]->notifyFileWriteDone(true);
    EXPECT_FALSE(IsShowDefaultLodingAD.get());
}

TEST_F(LobbyInfoTest, TheBigOverlayShowsAShippedAdvertWhenTheDownloadedOneIsNoPicture) {
    // The helper writes the word "picture" into the file. The file therefore exists, which is
    // enough to leave the default advert, but it cannot be decoded as an image.
    writableFile("loadingbanner_12.png");
    receive(SocketKey::LobbyLoadingBanners, R"(["12", "http://pictures/ad12.png"])");
    ASSERT_FALSE(IsShowDefaultLodingAD.get());
    const Ref<TmAdLoadingLayer> overlay =
        TmAdLoadingLayer::createWithBigLoadingAndAvatorPosition(false, {100, 160}, kWhite, "background/lobby.jpg");
    // The advert is recognised only by its z-order, so this number has to match the one the
    // overlay gives it.
    constexpr int kAdvertZ = 1;
    EXPECT_EQ(
        std::ranges::count_if(overlay->getChildren(), [](const auto& child) { return child->getZOrder() == kAdvertZ; }),
        1)
        << "the advert panel is never left empty";
}

TEST_F(LobbyInfoTest, ARestrictedAccountSeesNoAdvertsButStillLosesTheOldLists) {
    // These four lists are filled while the account is still unrestricted; otherwise their being
    // empty later would prove nothing.
    receive(SocketKey::LobbyLoadingBanners, R"(["0", ""])");
    receive(SocketKey::LobbyBanners, R"([["http://b/1.png", "http://link"]])");
    receive(SocketKey::LobbyBigBanners, R"(["5", "http://b/big.png", 1, "x"])");
    receive(SocketKey::LobbyLogoutAds, R"([{"id":"1","pic":"http://b/out.png","type":2,"link":""}])");
    // For an unrestricted account the "0" message sent below would turn this on. Starting from
    // false shows that it is ignored.
    IsShowDefaultLodingAD.set(false);
    makeBlackAccount();
    // Drops the calls made while filling the lists, so that the empty host.calls() below speaks
    // only of the restricted account. The listeners are added after the filling for the same
    // reason.
    host.clear();
    listen(GetAnnounceDone);
    listen(GetUpgradeGiftDone);
    listen(GetCenterMessageNumber);
    listen(LobbyNotifyDone);
    listen(BigBannerDone);

    receive(SocketKey::LobbyLoadingBanners, R"(["0", ""])");
    receive(SocketKey::LobbyBanners, R"([["http://b/1.png", "http://link"]])");
    receive(SocketKey::LobbyBigBanners, R"(["6", "http://b/big.png", 1, "x"])");
    receive(SocketKey::LobbyAnnouncement, R"([[1, "t", "c", "a1"], 1, "", "", 0, 1])");
    receive(SocketKey::LobbyUpgradeGift, R"(["", "3", "4", "100", "200"])");
    receive(SocketKey::LobbyMessageNumber, "[3]");
    receive(SocketKey::LobbyNotices, R"(["1", "t", "c"])");
    receive(SocketKey::LobbyPushPlans, R"([{"time":5,"message":"m","serial":"s"}])");
    receive(SocketKey::LobbyLogoutAds, "[]");

    EXPECT_THAT(info().getBannerAtLoadingArray(), IsEmpty());
    EXPECT_THAT(info().getBannerArray(), IsEmpty());
    EXPECT_THAT(info().getBigBannerArray(), IsEmpty());
    EXPECT_FALSE(IsShowDefaultLodingAD.get());
    EXPECT_EQ(info().getAnnounceParam(), nullptr);
    EXPECT_EQ(info().getUpgradeGiftParam(), nullptr);
    EXPECT_THAT(info().getLobbyNotifyArray(), IsEmpty());
    // The logout adverts are the exception: the empty list sent above is not applied, and the
    // entry from before the restriction stays.
    EXPECT_EQ(info().getLobbyBackAdArray().size(), 1u);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_THAT(logLines, IsEmpty()) << "nothing was wrong with the messages";

    // These come for every account.
    receive(SocketKey::LobbyOnlineNumber, "[9]");
    receive(SocketKey::LobbyDailyAward, "x");
    EXPECT_EQ(info().getOnlineNumber(), 9u);
}

TEST_F(LobbyInfoTest, LobbyBannersAreFetchedIntoMemoryOnePerWellFormedEntry) {
    // An entry needs an address and a link. The one-element array and the plain text are skipped,
    // while a surplus third element does no harm, so the fourth entry ends up at index 1.
    receive(SocketKey::LobbyBanners,
            R"([["http://b/1.png", "http://one"], ["only"], "text", ["http://b/2.png", "http://two", "more"]])");
    ASSERT_EQ(info().getBannerArray().size(), 2u);
    EXPECT_EQ(info().getBannerArray()[1]->pictureUrl, "http://b/2.png");
    EXPECT_EQ(info().getBannerArray()[1]->link, "http://two");
    const std::vector<Download> fetched = downloads();
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched[0].url, "http://b/1.png");
    EXPECT_EQ(fetched[0].path, "") << "into memory";

    // An empty array is still a valid list and clears the banners.
    receive(SocketKey::LobbyBanners, "[]");
    EXPECT_THAT(info().getBannerArray(), IsEmpty());
}

TEST_F(LobbyInfoTest, ABigBannerIsAnnouncedAtOnceWhenItsFileIsThereAndAfterItsDownloadOtherwise) {
    listen(BigBannerDone);
    writableFile("bigbanner_5.png");
    // The elements are serial, picture address, click type and link. The serial names the file
    // bigbanner_5.png, which was made above, and click type 3 means QuickPlay.
    receive(SocketKey::LobbyBigBanners, R"(["5", "http://b/5.png", 3, "room"])");
    EXPECT_THAT(heard, ElementsAre("NotifyBigBannerDone"));
    ASSERT_EQ(info().getBigBannerArray().size(), 1u);
    // A plain reference does not keep the record alive, so it is read only before the next banner
    // message.
    const LobbyBannerParam& kept = *info().getBigBannerArray()[0];
    EXPECT_TRUE(kept.getIsBigBanner());
    EXPECT_EQ(kept.getBannerClickType(), BannerMode::QuickPlay);
    EXPECT_EQ(kept.link, "room");
    EXPECT_THAT(downloads(), IsEmpty());

    heard.clear();
    receive(SocketKey::LobbyBigBanners, R"(["6", "http://b/6.png", 1])");
    EXPECT_THAT(downloadPaths(), ElementsAre(writable("bigbanner_6.png")));
    EXPECT_THAT(heard, IsEmpty());
    // A failed download is announced all the same: the page finds no file and keeps its default.
    const Download download = downloads()[0];
    downloads::finishWrite(download.target, download.owner, false);
    EXPECT_THAT(heard, ElementsAre("NotifyBigBannerDone"));
}

TEST_F(LobbyInfoTest, ServerNamesThatCouldLeaveTheFolderNameNoFile) {
    listen(BigBannerDone);
    // Two of the serials contain a separator, one is the parent folder's name and one is empty.
    // Each goes through all three messages that build a file name from a serial, and none may lead
    // to a download or a notification.
    for (const char* serial : {"../x", "a/b", "..", ""}) {
        receive(SocketKey::LobbyBigBanners, fmt::format(R"(["{}", "http://b/p.png", 1])", serial));
        receive(SocketKey::LobbyLoadingBanners, fmt::format(R"(["{}", "http://b/p.png"])", serial));
        // The doubled braces are how the format string writes the literal braces of the JSON
        // object.
        receive(SocketKey::LobbyLogoutAds, fmt::format(R"([{{"id":"{}","pic":"http://b/p.png"}}])", serial));
    }
    EXPECT_THAT(downloads(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(writable("../x.png")));
}

TEST_F(LobbyInfoTest, AnAnnouncementOpensByItselfOnlyTheFirstTimeItsIdIsSeen) {
    listenToText(GetAnnounceDone);
    // The head holds number, title, content and id. Behind it come the click type, the address,
    // the button title and two flags, the last of which is the one for showing by itself. Click
    // type 13 means WebPage.
    const std::string_view announcement = R"([[42, "Title", "<b>news</b>", "a7"], 13, "http://news", "Read", 0, 1])";
    receive(SocketKey::LobbyAnnouncement, announcement);
    receive(SocketKey::LobbyAnnouncement, announcement);
    // Both arrivals are posted, but only the first carries the payload 1 that opens the page. The
    // id is remembered in the settings under "Announce_" plus the id, here Announce_a7, and the
    // second arrival finds it there.
    EXPECT_THAT(heard, ElementsAre("GetAnnounceDone 1", "GetAnnounceDone"));
    EXPECT_EQ(settings().getInt("Announce_a7"), 1);

    const LobbyAnnounceParam* kept = info().getAnnounceParam();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getAnnounceNumber(), 42);
    EXPECT_EQ(kept->getTitle(), "Title");
    EXPECT_EQ(kept->getContent(), "<b>news</b>");
    EXPECT_EQ(kept->getType(), BannerMode::WebPage);
    EXPECT_EQ(kept->getURL(), "http://news");
    EXPECT_EQ(kept->getButtonTitle(), "Read");
    EXPECT_TRUE(kept->getAutoShow());
}

TEST_F(LobbyInfoTest, AnAnnouncementWithoutItsFourPartHeadKeepsNothingAndPostsNothing) {
    // A good announcement is stored first, so that the null pointer after each bad one shows that
    // the old record was dropped. The listener is added only afterwards, to leave this first
    // notification out of heard.
    receive(SocketKey::LobbyAnnouncement, R"([[1, "t", "c", "a1"]])");
    ASSERT_NE(info().getAnnounceParam(), nullptr);
    listen(GetAnnounceDone);
    // The heads fail in three ways: one has three parts instead of four, one is a text and one is
    // an object.
    for (const char* value : {R"([[1, "t", "c"], 13, "x", "y", 0, 1])", R"(["a", 1, 2])", R"([{}])"}) {
        receive(SocketKey::LobbyAnnouncement, value);
        EXPECT_EQ(info().getAnnounceParam(), nullptr) << value;
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LobbyInfoTest, EachUpgradeGiftOfALevelRaisesItsCountUnderAccountAndLevel) {
    // The account is part of the settings key, so it has to be signed in before the gifts arrive:
    // account amy and level 5 give "amy,5".
    signIn("amy");
    listen(GetUpgradeGiftDone);
    receive(SocketKey::LobbyUpgradeGift, R"(["", "5", "6", "1000", "2000"])");
    receive(SocketKey::LobbyUpgradeGift, R"(["", "5", "6", "1000", "2000"])");
    // With four elements instead of five this is no gift. The count stays at 2, nothing is posted
    // and the record of the second message remains.
    receive(SocketKey::LobbyUpgradeGift, R"(["", "5", "6", "1000"])");
    EXPECT_EQ(settings().getInt("amy,5"), 2);
    EXPECT_THAT(heard, ElementsAre("GetUpgradeGiftDone", "GetUpgradeGiftDone"));
    // After the empty first element come the current level, the next level, the current gift and
    // the next gift, all kept as text.
    const LobbyUpgradeGiftParam* gift = info().getUpgradeGiftParam();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getNextLevel(), "6");
    EXPECT_EQ(gift->getNowGift(), "1000");
    EXPECT_EQ(gift->getNextGift(), "2000");
}

TEST_F(LobbyInfoTest, NoticesAccumulateUntilTheLobbyTakesThemOut) {
    listen(LobbyNotifyDone);
    receive(SocketKey::LobbyNotices, R"(["1", "Hello", "<p>first</p>"])");
    receive(SocketKey::LobbyNotices, R"(["2", "Again"])");
    // The number 3 is taken as the serial "3" and the surplus element is ignored. The notice
    // before it has no content and is skipped, so this one lands at index 1 behind the first.
    receive(SocketKey::LobbyNotices, R"([3, "Bye", "last", "extra"])");
    ASSERT_EQ(info().getLobbyNotifyArray().size(), 2u);
    EXPECT_EQ(info().getLobbyNotifyArray()[0]->getContent(), "<p>first</p>");
    EXPECT_EQ(info().getLobbyNotifyArray()[1]->getSerial(), "3");
    EXPECT_THAT(heard, ElementsAre("NotifyLobbyNotifyDone", "NotifyLobbyNotifyDone"));
}

TEST_F(LobbyInfoTest, EachPushPlanCancelsTheNotificationsOfTheLastOne) {
    receive(SocketKey::LobbyPushPlans,
            R"([{"time":60,"message":"Come back","serial":"p1","background_img":"bg","big_img":"big","sound":"s"},
                "not a plan",
                {"time":90,"message":"","serial":"p2"}])");
    // Only the first plan is scheduled. The second element is not an object, and the third has an
    // empty message.
    std::vector<support::PostedMessage> posted = host.messages();
    // Adding one first cancels the same serial.
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].message, HostMessage::RemoveLocalPushNotify);
    EXPECT_EQ(posted[1].message, HostMessage::AddLocalPushNotify);
    EXPECT_EQ(posted[1].first, 60);
    // The strings go to the host in a fixed order: message, serial, background image, big image,
    // sound.
    EXPECT_EQ(std::get<HostStrings>(posted[1].object), (HostStrings{"Come back", "p1", "bg", "big", "s"}));
    // The stored serials keep one place for each element of the list: null for the one that is no
    // plan, and p2 although it was not scheduled.
    EXPECT_EQ(PlantSerialJson.get(), R"(["p1",null,"p2"])");

    host.clear();
    // The empty list first cancels every serial stored by the last plan. The null is passed over,
    // so two removals are posted, and then the empty list is stored in its place.
    receive(SocketKey::LobbyPushPlans, "[]");
    posted = host.messages();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(std::get<std::string>(posted[0].object), "p1");
    EXPECT_EQ(std::get<std::string>(posted[1].object), "p2");
    EXPECT_EQ(PlantSerialJson.get(), "[]");

    host.clear();
    receive(SocketKey::LobbyPushPlans, R"({"serial":"p3"})");
    EXPECT_THAT(host.calls(), IsEmpty()) << "a plan that is not a list changes nothing";
    EXPECT_EQ(PlantSerialJson.get(), "[]");
}

TEST_F(LobbyInfoTest, LogoutAdvertsAreReplacedByEachListAndFetchedWhenMissing) {
    writableFile("backadbanner_2.png");
    // Only the advert with id 2 has its file in the folder, so pictures 1 and 3 are fetched while
    // all three records are kept.
    receive(SocketKey::LobbyLogoutAds,
            R"([{"id":"1","pic":"http://b/1.png","type":1,"link":"a"},
                {"id":"2","pic":"http://b/2.png","type":7,"link":"http://shop"},
                {"id":"3","pic":"http://b/3.png"}])");
    EXPECT_EQ(info().getLobbyBackAdArray().size(), 3u);
    EXPECT_THAT(downloadPaths(), ElementsAre(writable("backadbanner_1.png"), writable("backadbanner_3.png")));

    // The number 5 makes no record, but the empty object does. That gives two records, while the
    // count of elements is 3.
    receive(SocketKey::LobbyLogoutAds, R"([{"id":"4","pic":"http://b/4.png","type":7,"link":"http://x"}, 5, {}])");
    ASSERT_EQ(info().getLobbyBackAdArray().size(), 2u);
    EXPECT_EQ(info().getIsBackAdCont(), 3) << "counts every element of the list";
    const LobbyBannerParam& advert = *info().getLobbyBackAdArray()[0];
    EXPECT_TRUE(advert.getIsBackAdBanner());
    EXPECT_EQ(advert.getSerialString(), "4");
    EXPECT_EQ(advert.getBannerClickType(), BannerMode::Browser);
    EXPECT_EQ(advert.link, "http://x");

    // A record needs no picture address, and these two take the place of the former list instead
    // of joining it.
    receive(SocketKey::LobbyLogoutAds, R"([{"id":"5"},{"id":"6"}])");
    EXPECT_EQ(info().getLobbyBackAdArray().size(), 2u);
    EXPECT_EQ(info().getIsBackAdCont(), 2);
}

TEST_F(LobbyInfoTest, TheEventKeepsItsRecordUntilItsPictureHasArrived) {
    // The weak pointer does not keep the event alive, so it can show whether the lobby data does.
    Weak<LobbyEventParam> posted;
    listener.observe(UpdateEventTip, [&](LobbyEventParam* event) { posted = event; });
    listen(DownloadEventImageDone);
    receive(SocketKey::LobbyEventStatus, R"({"accomplish":1,"new_event":1,"show":1,"item":7})");
    ASSERT_NE(posted.get(), nullptr);
    // Item 7 names both the local file and the picture on the content server.
    EXPECT_EQ(posted->getImageAbsolutePath(), writable("event/7.png"));
    EXPECT_EQ(posted->getImageURL(), fmt::format("{}/public/bm19/store/iapp/goods/7.png", build::ContentServer.get()));
    EXPECT_FALSE(posted->getHaveImage());
    EXPECT_TRUE(std::filesystem::is_directory(writable("event")));
    ASSERT_EQ(downloads().size(), 1u);

    // Releases whatever only the pool was holding. The record has to outlive this, because the end
    // of the download still reports to it.
    engine::drainReleasePool();
    const Download download = downloads()[0];
    downloads::finishWrite(download.target, download.owner, true);
    EXPECT_THAT(heard, ElementsAre("NotifyDownloadEventImageDone with a payload"));
    EXPECT_EQ(info().getEventParam(), posted.get());

    // With the picture already in place the event has its image at once, and the number of
    // downloads stays at 1.
    writableFile("event/8.png");
    receive(SocketKey::LobbyEventStatus, R"({"accomplish":0,"new_event":0,"show":0,"item":8})");
    EXPECT_TRUE(info().getEventParam()->getHaveImage());
    EXPECT_EQ(downloads().size(), 1u);

    receive(SocketKey::LobbyEventStatus, R"({"accomplish":0,"new_event":0,"item":8})");
    EXPECT_EQ(info().getEventParam()->getItem(), 8) << "three members are not a status";
}

TEST_F(LobbyInfoTest, TheTickerShowsDecodedMessagesInTheirColour) {
    std::vector<std::string> shown;
    listener.observe(LobbyPattiCast, [&](WinnerMarqueeParam* marquee) {
        shown.push_back(
            fmt::format("{} {},{},{}", marquee->text, marquee->color.r, marquee->color.g, marquee->color.b));
    });
    // The text is URL-encoded: the plus becomes a blank and %21 an exclamation mark. Green comes
    // as text and is read as a number, and blue is cut to one byte, so 257 becomes 1.
    receive(SocketKey::LobbyMarquee, R"({"msg":"Big+win%21","R":255,"G":"128","B":257})");
    // An empty msg, a missing one and an array instead of an object all show nothing, so one line
    // remains of four messages.
    receive(SocketKey::LobbyMarquee, R"({"msg":"","R":1})");
    receive(SocketKey::LobbyMarquee, R"({"R":1})");
    receive(SocketKey::LobbyMarquee, R"(["msg"])");
    EXPECT_THAT(shown, ElementsAre("Big win! 255,128,1"));
}

TEST_F(LobbyInfoTest, TheDailyAwardPassesItsTextAsItCame) {
    listenToText(GetDailyAward);
    // Neither value is parsed here: the empty text and the unclosed array are both passed on. The
    // first entry in heard therefore ends with the blank that separates name and text.
    receive(SocketKey::LobbyDailyAward, "");
    receive(SocketKey::LobbyDailyAward, "[1, \"x\"");
    EXPECT_THAT(heard, ElementsAre("NotifyGetDailyAward ", "NotifyGetDailyAward [1, \"x\""));
}

TEST_F(LobbyInfoTest, ResetForgetsTheVisitButKeepsWhatTheLoginSceneShows) {
    // Fills each list and record that is checked below, so that being empty after the reset means
    // it was cleared.
    receive(SocketKey::LobbyLoadingBanners, R"(["0", ""])");
    receive(SocketKey::LobbyBanners, R"([["http://b/1.png", "l"]])");
    receive(SocketKey::LobbyBigBanners, R"(["5", "", 1])");
    receive(SocketKey::LobbyAnnouncement, R"([[1, "t", "c", "a1"]])");
    receive(SocketKey::LobbyUpgradeGift, R"(["", "5", "6", "1000", "2000"])");
    receive(SocketKey::LobbyLogoutAds, R"([{"id":"1"}])");
    info().setToLobbyOpenPage(static_cast<int>(LobbyOpenPage::Purchase));
    info().resetAllValue();
    EXPECT_THAT(info().getBannerArray(), IsEmpty());
    EXPECT_THAT(info().getBigBannerArray(), IsEmpty());
    EXPECT_EQ(info().getAnnounceParam(), nullptr);
    EXPECT_EQ(info().getUpgradeGiftParam(), nullptr);
    // The loading and logout adverts survive the reset, each with the one record it had before.
    EXPECT_EQ(info().getBannerAtLoadingArray().size(), 1u);
    EXPECT_EQ(info().getLobbyBackAdArray().size(), 1u);
    EXPECT_EQ(info().getToLobbyOpenPage(), 3);
}

}  // namespace
