/*
 * Feeds session status messages to the profile's handler and checks what the profile holds
 * afterwards. status() builds the message text and passes it to processKeyValue on the global data
 * model; the results are read back through profile(). Several tests send more than one status, and
 * the later ones act on what the earlier ones left, so the order of the calls is part of the
 * check. The photo test also plays the host: it takes the recorded download request and hands
 * bytes back through the bridge entry.
 */
#include "core/bridge/Entries.h"
#include "core/data/shop/ShopData.h"
#include "core/data/table/EmoticonParam.h"
#include "core/toolbox/MemoryImageFile.h"
#include "core/toolbox/TmAdBigLoadingParam.h"
#include "tests/core/data/session/ProfileDataFixture.h"

using namespace morvo;
using namespace profiledata_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using ProfileParamTest = ProfileDataTest;

// Callers pass bare "key":value pairs without outer braces. The comma is written only when there
// are members, so status("") sends {"fetch_ok":1}, which is still valid JSON.
void status(std::string_view members) {
    // The members go in as a format argument, so braces inside them need no doubling; only the two
    // outer braces of the format string do.
    GameGlobal::dataModal->profileData->processKeyValue(
        SocketKey::SessionStatus, fmt::format(R"({{"fetch_ok":1{}{}}})", members.empty() ? "" : ",", members));
}

TEST_F(ProfileParamTest, TheSessionStatusFillsTheProfile) {
    // Numbers arrive both bare and quoted, and either form must be read: "tmoney" is a string
    // here, "best_win" is not. Both values are beyond 32 bits, so storing them in an int on the
    // way would fail the checks below.
    status(R"("tmoney":"9000000000123","gs_point":12,"nickname":"Amy","userid":"amy@x","email":"a@x",
              "verify":2,"verifying":6,"multi_gmoney":3,"diamond":4,"win":"77","lost":5,"expbar":"42",
              "level":18,"location":"台北","skill_rate":61,"medal":"m1","accessory":"ring","best_win":8000000000,
              "best_card":"1T1J1Q1K11","round":"123456789012","check_daily_award":1,"birthday_star":2,
              "mobile_camp_alert":3,"mobile_camp_url":"http://e","vip3":2,"qv9vip_rank_msg":"soon",
              "qv9expvip_timeleft":3600,"set_can_sit_min_tmoney":{"normal":"5000000000"},"name_title":"%E7%8E%8B",
              "suggested_blind":"2000000000000","remind_payment_message":"pay","muid":"mu-1",
              "store_default_category":"hats")");
    const ProfileParam& p = profile();
    EXPECT_EQ(p.getTMoney(), 9000000000123);
    EXPECT_EQ(p.getPoint(), 12);
    EXPECT_EQ(p.getNickname(), "Amy");
    EXPECT_EQ(p.getAccount(), "amy@x");
    EXPECT_EQ(p.getEmail(), "a@x");
    EXPECT_EQ(p.getVerifyFlag(), 2);
    EXPECT_EQ(p.getVerifyFlag2(), 6);
    // The flag comes from "multi_gmoney", a number: 3 reads as true, and the status without the
    // key further down reads as false.
    EXPECT_TRUE(p.getIsBlackAccount());
    EXPECT_EQ(p.getDiamond(), 4);
    EXPECT_EQ(p.getWinScore(), 77);
    EXPECT_EQ(p.getLoseScore(), 5);
    EXPECT_EQ(p.getExp(), 42.0f);
    EXPECT_EQ(p.getLevel(), 18);
    EXPECT_EQ(p.getLocation(), "台北");
    EXPECT_EQ(p.getSkillRate(), 61);
    EXPECT_EQ(p.getItemMedal(), "m1");
    EXPECT_EQ(p.getItemAccessory(), "ring");
    EXPECT_EQ(p.getBestWin(), 8000000000);
    EXPECT_EQ(p.getBestCard(), "1T1J1Q1K11");
    EXPECT_EQ(p.getRound(), 123456789012);
    EXPECT_EQ(p.getDaily_Award(), 1);
    EXPECT_EQ(p.getBirthday_Star(), 2);
    EXPECT_EQ(p.getEventCount(), 3);
    EXPECT_EQ(p.getEventUrl(), "http://e");
    EXPECT_EQ(p.getLastVIP3(), 2);
    EXPECT_EQ(p.getNextRankHintMessage(), "soon");
    EXPECT_EQ(p.getVipTimeLeft(), 3600);
    // This value sits one level down, in the "normal" member of the "set_can_sit_min_tmoney"
    // object.
    EXPECT_EQ(p.getPlayMinMoney(), 5000000000);
    // %E7%8E%8B is the percent-encoded UTF-8 form of this one character.
    EXPECT_EQ(p.getTitleName(), "王") << "the worn title is kept decoded";
    EXPECT_EQ(p.getSuggested_Blind(), 2000000000000);
    EXPECT_EQ(p.getPurchaseMsg(), "pay");
    EXPECT_EQ(p.getMUID(), "mu-1");
    // The one key in this status whose value is checked in the shop data instead of the profile.
    EXPECT_EQ(GameGlobal::dataModal->shopData->getShopOpenTag(), "hats");

    // What a status does not carry reads as nothing, except what other code keeps.
    profile().setIsFirstTrial(true);
    profile().setNowBaseExp(10);
    // A status without members resets what it does not carry: the money falls from 9000000000123
    // to 0. The two values set by hand just before must come through unchanged.
    status("");
    EXPECT_EQ(p.getTMoney(), 0);
    // The place becomes empty here and does not return to the 未知 of a fresh profile.
    EXPECT_EQ(p.getLocation(), "");
    EXPECT_FALSE(p.getIsBlackAccount());
    EXPECT_TRUE(p.getIsFirstTrial());
    EXPECT_EQ(p.getNowBaseExp(), 10);
}

// -1 marks "no coupon", and a status without a usable coupon list brings the same value back. The
// place starts as a visible word, not as empty text.
TEST_F(ProfileParamTest, AFreshProfileIsEmptyButForItsUnknownPlaceAndNoCoupon) {
    const ProfileParam& p = profile();
    EXPECT_EQ(p.getLocation(), "未知");
    EXPECT_EQ(p.getCoupon(), -1);
    EXPECT_EQ(p.getLoginFlag(), LoginFlag::Account);
    EXPECT_EQ(p.getPhotoImage(), nullptr);
    EXPECT_THAT(p.getLvNameArray(), IsEmpty());
}

// The list is read by place: coupon, expire time, surplus, message, show flag.
TEST_F(ProfileParamTest, TheCouponFillsInOrderUpToItsFirstNullAndIsResetWithoutOne) {
    // A fixed clock makes the recorded system time predictable. Its fraction is dropped:
    // 1700000000.75 is kept as 1700000000.
    setWallClock([] { return 1700000000.75; });
    status(R"("coupon_info":[7,2000.5,3600,"%E5%88%B8",1,"more"])");
    EXPECT_EQ(profile().getCoupon(), 7);
    EXPECT_EQ(profile().getCouponExpireTime(), 2000.5);
    EXPECT_EQ(profile().getCouponSurplus(), 3600);
    EXPECT_EQ(profile().getCouponSystemTime(), 1700000000);
    // The coupon message stays percent-encoded, unlike the worn title, so whoever shows it gets
    // the raw text.
    EXPECT_EQ(profile().getCustomCouponMSG(), "%E5%88%B8");
    EXPECT_TRUE(profile().getShowCoustomMSG());

    // A shorter list must not leave parts of the previous coupon behind. With only two elements
    // the surplus goes from 3600 back to 0, and the system time, the message and the show flag are
    // cleared as well.
    status(R"("coupon_info":[5,1000.5])");
    EXPECT_EQ(profile().getCoupon(), 5);
    EXPECT_EQ(profile().getCouponExpireTime(), 1000.5);
    EXPECT_EQ(profile().getCouponSurplus(), 0);
    EXPECT_EQ(profile().getCouponSystemTime(), 0);
    EXPECT_EQ(profile().getCustomCouponMSG(), "");
    EXPECT_FALSE(profile().getShowCoustomMSG());

    // The null at the second place ends the reading, so the 3600 after it is ignored although it
    // is a valid number.
    status(R"("coupon_info":[9,null,3600])");
    EXPECT_EQ(profile().getCoupon(), 9);
    EXPECT_EQ(profile().getCouponSurplus(), 0) << "nothing after the first null";

    // Four ways of having no coupon: no key, null, an object and a plain string. A full coupon is
    // sent before each of them, because otherwise the later rounds would start from -1 and could
    // not show a reset.
    for (const char* none : {"", R"("coupon_info":null)", R"("coupon_info":{"0":3})", R"("coupon_info":"7")"}) {
        status(R"("coupon_info":[7,1,2,"x",1])");
        status(none);
        EXPECT_EQ(profile().getCoupon(), -1) << none;
        EXPECT_EQ(profile().getCustomCouponMSG(), "") << none;
        EXPECT_FALSE(profile().getShowCoustomMSG()) << none;
    }
}

TEST_F(ProfileParamTest, CouponTimesThatAreNoNumberOrBeyondAnyCalendarStayCountable) {
    // Pairs of the time as sent and the time as kept. What is not a number becomes 0, and
    // everything else is held between -1e11 and 1e11: "-1e300" is finite but still ends at -1e11,
    // while 86400.5 lies within the range and keeps its fraction.
    const std::pair<const char*, double> cases[] = {
        {R"("nan")", 0}, {R"("-nan")", 0}, {R"("inf")", 1e11}, {R"("-1e300")", -1e11}, {"86400.5", 86400.5}};
    for (const auto& [time, kept] : cases) {
        // {0} is used twice, so the expire time and the surplus get the same text and must obey
        // the same limits.
        status(fmt::format(R"("coupon_info":[1,{0},{0}])", time));
        EXPECT_EQ(profile().getCouponExpireTime(), kept) << time;
        EXPECT_EQ(profile().getCouponSurplus(), kept) << time;
    }
}

TEST_F(ProfileParamTest, TitlesAreReplacedOnlyByAList) {
    // Only entries that are lists themselves count. The string and the object are passed over, so
    // four entries give two titles, and "s2", which has no second element, gets an empty title.
    status(R"("title_list":[["s1","%E7%8E%8B%E8%80%85"],"skipped",["s2"],{"0":"s3"}])");
    ASSERT_EQ(profile().getLvNameArray().size(), 2u);
    EXPECT_EQ(profile().getLvNameArray()[0]->getSerial(), "s1");
    EXPECT_EQ(profile().getLvNameArray()[0]->getTitleStr(), "王者");
    EXPECT_EQ(profile().getLvNameArray()[1]->getSerial(), "s2");
    EXPECT_EQ(profile().getLvNameArray()[1]->getTitleStr(), "");

    // A value of the wrong type and a missing key both keep the two titles. Only a real list
    // replaces them, and an empty one does so by clearing them.
    status(R"("title_list":"none")");
    status("");
    EXPECT_EQ(profile().getLvNameArray().size(), 2u);
    status(R"("title_list":[])");
    EXPECT_THAT(profile().getLvNameArray(), IsEmpty());
}

struct TournamentCase {
    std::string competetime;
    bool shown;
    std::string tag;
};

TEST_F(ProfileParamTest, TheTournamentTagFollowsTheTimeLeft) {
    // The text "0" and the empty text differ: "0" still shows the tag but without text, while an
    // empty or missing time hides it.
    const std::vector<TournamentCase> cases{
        {R"({"timeleft":"120"})", true, "120"},
        {R"({"timeleft":"0"})", true, ""},
        {R"({"timeleft":300})", true, "300"},
        {R"({"timeleft":""})", false, ""},
        {R"({})", false, ""},
    };
    for (const TournamentCase& row : cases) {
        // The old text is put in first so that an expected empty tag proves it was rewritten and
        // not merely never set.
        profile().setTournamentTag("stale");
        status(R"("competetime":)" + row.competetime);
        EXPECT_EQ(profile().getIsShowTournamentTag(), row.shown) << row.competetime;
        EXPECT_EQ(profile().getTournamentTag(), row.tag) << row.competetime;
    }
    // Without an object the flag stays, and the tag text is emptied all the same.
    status(R"("competetime":{"timeleft":"60"})");
    status(R"("competetime":"60")");
    EXPECT_TRUE(profile().getIsShowTournamentTag());
    EXPECT_EQ(profile().getTournamentTag(), "");
}

TEST_F(ProfileParamTest, TheEnteredLobbyStepComesAfterTheWornTitleAndBeforeTheRest) {
    std::vector<std::string> seen;
    // The listener runs while status() is still at work and so sees a half-filled profile: the
    // title is already "t", the blind still 0. After status() returns the blind is 400. Moving the
    // step behind the remaining fields would make the last number 400 here.
    listener.observe(UpdataLoading, [&](TmAdBigLoadingParam* step) {
        seen.push_back(fmt::format("{} {} {} {}", step->getLoadingString(), step->getLoadingPercent(),
                                   profile().getTitleName(), profile().getSuggested_Blind()));
    });
    status(R"("name_title":"t","suggested_blind":400)");
    EXPECT_THAT(seen, ElementsAre("成功進入大廳.. 1 t 0"));
    EXPECT_EQ(profile().getSuggested_Blind(), 400);
}

// Takes ints so that one call can mix characters and hex constants, and narrows each to a byte.
std::vector<std::uint8_t> bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> result;
    for (int value : values) result.push_back(static_cast<std::uint8_t>(value));
    return result;
}

TEST_F(ProfileParamTest, ThePhotoIsReadOncePerAccountAndNeverForTheDefaultPicture) {
    status(R"("userid":"amy","photo_info":"http://pics/amy.png")");
    // True means that a read was started. The second call returns false, and the host has seen a
    // single request.
    EXPECT_TRUE(profile().goGetImage());
    EXPECT_FALSE(profile().goGetImage()) << "one read at a time, and once";
    ASSERT_EQ(host.callsTo("readFileFromHttpURL_").size(), 1u);
    // The request is kept because its arguments 3 and 4 must go back unchanged with the answer.
    const support::HostCall call = host.callsTo("readFileFromHttpURL_")[0];
    EXPECT_EQ(call.text(0), "http://pics/amy.png");

    listen(GetProfileImageDone);
    // The eight bytes of the PNG signature and one more, as the start of a longer file would look.
    const std::vector<std::uint8_t> png = bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0});
    entries::readFileDone(png, std::ssize(png), call.longInteger(3), call.longInteger(4));
    EXPECT_THAT(heard, ElementsAre("GetProfileImageDone"));
    ASSERT_NE(profile().getPhotoImage(), nullptr);
    EXPECT_EQ(profile().getPhotoImage()->getFileType(), ImageFormat::Png);

    // The same account keeps its photo; another one forgets it before reading its own address.
    status(R"("userid":"amy","photo_info":"http://pics/amy.png")");
    EXPECT_NE(profile().getPhotoImage(), nullptr);
    EXPECT_FALSE(profile().goGetImage());
    // The change of account drops amy's photo at once, before bob's has been asked for, so one
    // player's picture never stands for another.
    status(R"("userid":"bob","photo_info":"http://pics/bob.png")");
    EXPECT_EQ(profile().getPhotoImage(), nullptr);
    EXPECT_EQ(profile().getPhotoString(), "http://pics/bob.png");
    EXPECT_TRUE(profile().goGetImage());

    status(R"("userid":"carl","photo_info":"http://pics/personalinfo_pic.gif")");
    EXPECT_FALSE(profile().goGetImage());
    // Without "photo_info" there is no address to read from.
    status(R"("userid":"dan")");
    EXPECT_FALSE(profile().goGetImage());
    // Two requests in the whole test, amy's and bob's; the refused calls reached the host with
    // nothing.
    EXPECT_EQ(host.callsTo("readFileFromHttpURL_").size(), 2u);
}

// The format is compared only where an image is expected.
struct PhotoBytes {
    std::vector<std::uint8_t> bytes;
    bool image;
    ImageFormat format;
};

TEST_F(ProfileParamTest, ThePhotosFormatIsToldByItsFirstBytesAndEveryAnswerIsAnnounced) {
    // A format needs its full signature: four of the eight PNG bytes give Unknown, three bytes are
    // enough for JPEG. Unrecognized bytes still make an image. The empty answer comes last, after
    // rows that left an image, so its null shows that the old photo is dropped.
    const std::vector<PhotoBytes> cases{
        {bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}), true, ImageFormat::Png},
        {bytes({0xFF, 0xD8, 0xFF}), true, ImageFormat::Jpeg},
        {bytes({'G', 'I', 'F', '8'}), true, ImageFormat::Unknown},
        {bytes({0x89, 'P', 'N', 'G'}), true, ImageFormat::Unknown},
        {bytes({0xFF}), true, ImageFormat::Unknown},
        {{}, false, ImageFormat::Unknown},
    };
    listen(GetProfileImageDone);
    for (const PhotoBytes& photo : cases) {
        heard.clear();
        profile().notifyFileReadDone(photo.bytes);
        EXPECT_THAT(heard, ElementsAre("GetProfileImageDone"));
        // This must be an ASSERT, since the next check dereferences the pointer.
        ASSERT_EQ(profile().getPhotoImage() != nullptr, photo.image);
        if (photo.image) {
            EXPECT_EQ(profile().getPhotoImage()->getFileType(), photo.format);
        }
    }
}

// The status names an account and carries no emoticons, yet both lists keep their entry. A reset
// of the profile on each status must therefore leave them out.
TEST_F(ProfileParamTest, TheEmoticonListsBelongToOtherWritersAndOutliveAStatus) {
    profile().getStoreEmoticonArray().push_back(EmoticonParam::create());
    profile().getSPEmoticonArray().push_back(EmoticonParam::create());
    status(R"("userid":"amy")");
    EXPECT_EQ(profile().getStoreEmoticonArray().size(), 1u);
    EXPECT_EQ(profile().getSPEmoticonArray().size(), 1u);
}

}  // namespace
