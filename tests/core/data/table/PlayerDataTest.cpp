/*
 * Checks a player record that is reused from one player to the next, and the photo it fetches
 * through the host. The tests set an address, call goGetImage, and play the host by answering the
 * recorded read request with bytes of their choice. The record then holds the photo and posts
 * GetPlayerImageDone, which the fixture counts. resetData marks the change of player, so it
 * decides which answers still count and how many tries are left.
 */
#include "core/data/table/PlayerData.h"
#include "tests/core/data/DownloadAnswers.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using testing::IsEmpty;

namespace {

constexpr std::string_view kPhotoRequest = "readFileFromHttpURL_";
constexpr std::string_view kPhoto = "https://pics.example/photo/7.jpg";

const Bytes kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
const Bytes kJpeg{0xFF, 0xD8, 0xFF, 0xE0};

class PlayerDataTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        seat = PlayerData::create();
        observer.observe(GetPlayerImageDone, [this] { ++photoPosts; });
    }

    // The record is released while the engine is still up, because fixture members are destroyed
    // only after TearDown has returned.
    void TearDown() override {
        seat = nullptr;
        EngineTest::TearDown();
    }

    // The list is built anew on each call, so back() gives the newest request at that moment.
    std::vector<support::HostCall> requests() const { return host.callsTo(kPhotoRequest); }

    support::RecordingHost host;
    Ref<PlayerData> seat;
    Observer observer;
    // Counts posts for failed reads as well as for photos that arrived; resetData does not touch
    // it.
    int photoPosts = 0;
};

TEST_F(PlayerDataTest, AResetEmptiesTheSeatButKeepsTheIdentity) {
    seat->setAccount("amy");
    seat->setNickname("Amy");
    seat->setLocation("台北");
    seat->setIsMale(false);
    seat->setTMoney(5'000'000'000);
    seat->setBestCard("1T1J1Q1K11");
    seat->setIdentity("vip");
    seat->setWillVisibleFlag(3);
    seat->isMe = seat->detailDone = seat->isFriend = true;
    seat->resetData();

    EXPECT_EQ(seat->getAccount(), "") << "an empty account is an empty seat";
    EXPECT_EQ(seat->getNickname(), "");
    EXPECT_EQ(seat->getLocation(), "未知");
    EXPECT_TRUE(seat->getIsMale());
    EXPECT_EQ(seat->getTMoney(), 0);
    EXPECT_EQ(seat->getBestCard(), "");
    EXPECT_EQ(seat->getIdentity(), "vip");
    EXPECT_EQ(seat->getWillVisibleFlag(), 0);
    EXPECT_FALSE(seat->getIsMe() || seat->getDetailDone() || seat->getIsFriend());

    // Clearing what the getter returned must leave the record as it was, so callers cannot edit
    // the card through it.
    seat->setBestCard("1T1J");
    seat->getBestCard().clear();
    EXPECT_EQ(seat->getBestCard(), "1T1J");
}

TEST_F(PlayerDataTest, APhotoIsAskedForOnceAtATimeAndThreeTimesAtMost) {
    seat->setPhotoString(kPhoto);
    seat->goGetImage();
    // The first request is still unanswered, so this second call must add none.
    seat->goGetImage();
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].text(0), kPhoto);

    // No bytes means a failed read. The first and second failures are each followed by a new
    // request, giving requests 2 and 3; after the third failure goGetImage sends nothing, so the
    // count stays at 3.
    for (std::size_t failed = 1; failed <= 3; ++failed) {
        support::answerRead(requests().back(), {});
        EXPECT_EQ(photoPosts, static_cast<int>(failed)) << "a failure is announced too";
        EXPECT_EQ(seat->getPhoto(), nullptr);
        seat->goGetImage();
    }
    EXPECT_EQ(requests().size(), 3u) << "the fourth try asks nothing";

    seat->resetData();
    seat->setPhotoString(kPhoto);
    seat->goGetImage();
    EXPECT_EQ(requests().size(), 4u) << "a reset gives the next player three tries";
}

TEST_F(PlayerDataTest, APhotoIsHeldInTheFormatOfItsBytes) {
    const struct {
        Bytes bytes;
        ImageFormat format;
    } cases[] = {
        {kPng, ImageFormat::Png},
        {kJpeg, ImageFormat::Jpeg},
        {{'G', 'I', 'F', '8', '9', 'a'}, ImageFormat::Unknown},
        {{0x89, 'P', 'N', 'G'}, ImageFormat::Unknown},
        {{0xFF}, ImageFormat::Unknown},
    };
    for (const auto& [bytes, format] : cases) {
        // Without the reset, the photo held from the previous case would keep goGetImage from
        // asking again.
        seat->resetData();
        seat->setPhotoString(kPhoto);
        seat->goGetImage();
        support::answerRead(requests().back(), bytes);
        // Bytes of an unknown format are still kept as a photo, at their full length. Four
        // matching bytes are not enough for Png, nor is one for Jpeg.
        ASSERT_NE(seat->getPhoto(), nullptr);
        EXPECT_EQ(seat->getPhoto()->getFileType(), format);
        EXPECT_EQ(seat->getPhoto()->getFileLength(), bytes.size());
    }
    EXPECT_EQ(photoPosts, static_cast<int>(std::size(cases)));

    seat->goGetImage();
    EXPECT_EQ(requests().size(), std::size(cases)) << "a seat with a photo asks for none";
}

TEST_F(PlayerDataTest, APhotoThatArrivesAfterItsSeatWasResetIsDropped) {
    seat->setAccount("amy");
    seat->setPhotoString("https://pics.example/amy.png");
    seat->goGetImage();
    // The reset lets the seat ask again although Amy's request is still open, so two requests are
    // under way and can be answered separately.
    seat->resetData();
    seat->setAccount("bob");
    seat->setPhotoString("https://pics.example/bob.png");
    seat->goGetImage();
    ASSERT_EQ(requests().size(), 2u);

    support::answerRead(requests()[0], kPng);
    EXPECT_EQ(seat->getPhoto(), nullptr) << "Amy's photo must not show on Bob's seat";
    EXPECT_EQ(photoPosts, 0);

    support::answerRead(requests()[1], kJpeg);
    ASSERT_NE(seat->getPhoto(), nullptr);
    EXPECT_EQ(seat->getPhoto()->getFileType(), ImageFormat::Jpeg);
}

TEST_F(PlayerDataTest, AddressesThatAreNotPlainWebAddressesAskNothing) {
    for (const char* address :
         {"", "../x", "profileImage", "file:///etc/passwd", "https://", "https:///x", "http://h/../x",
          "http://h/a/%2E%2e/x", "http://h/./x", "http://h/a\\..\\x", "http://h/a b", "http://h/a\nsay hi"}) {
        // A fresh start for each address, so that a refusal comes from the address and not from
        // used-up tries or an open request.
        seat->resetData();
        seat->setPhotoString(address);
        seat->goGetImage();
        EXPECT_THAT(requests(), IsEmpty()) << address;
    }
    seat->resetData();
    // The scheme is matched without regard to case. Two dots count only as a whole path part,
    // plain or percent-encoded: "a..b" is a name, and what follows the question mark is not path.
    seat->setPhotoString("HTTP://pics.example/a..b/c.jpg?v=1&back=../");
    seat->goGetImage();
    EXPECT_EQ(requests().size(), 1u) << "dots inside a name, or in the query, are harmless";
}

TEST_F(PlayerDataTest, ARecordGoneBeforeItsAnswerHearsNothing) {
    seat->setPhotoString(kPhoto);
    seat->goGetImage();
    // This drops the fixture's reference while the request is open. The observer lives on, so a
    // count of 0 shows that the late answer posted nothing.
    seat = nullptr;
    support::answerRead(requests()[0], kPng);
    EXPECT_EQ(photoPosts, 0);
}

}  // namespace
