/*
 * Checks that friend messages leave the friend lists empty and that a friend's photo is fetched
 * into memory within a limited number of tries. Requests are read back from the recording host,
 * and a test answers a photo request itself by handing bytes to the recorded call. The record then
 * holds the picture, and a notification tells that the read ended.
 */
#include "core/data/session/FriendData.h"
#include "tests/core/data/DownloadAnswers.h"
#include "tests/core/data/shop/ShopDataFixture.h"

using namespace morvo;
using namespace shopdata_test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class FriendDataTest : public DataModalTest {
protected:
    static FriendData& friends() { return *model().friendData; }
    std::vector<support::HostCall> photoRequests() const { return host.callsTo("readFileFromHttpURL_"); }
};

TEST_F(FriendDataTest, FriendMessagesAreNotKeptSoTheListIsAlwaysAskedFor) {
    listen(GetFriendList);
    // A well-formed friend list is tried under 200 keys, so no key may fill a list.
    for (int key = 0; key < 200; ++key) friends().processKeyValue(SocketKey{key}, R"([{"account":"a"}])");
    EXPECT_THAT(friends().getFriendParamArray(), IsEmpty());
    EXPECT_THAT(friends().getFriendWinArray(), IsEmpty());
    EXPECT_THAT(friends().getFriendScoreArray(), IsEmpty());
    EXPECT_FALSE(friends().getHaveGetFriendList());

    friends().goGetFriendData();
    // The second call sends again, because nothing marks the list as already received.
    friends().goGetFriendData();
    EXPECT_THAT(host.sentLines(), ElementsAre("get_friend_list", "get_friend_list"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(FriendDataTest, APhotoIsHeldInMemoryWithTheFormatItsBytesShow) {
    listen(GetFriendImageDone);
    struct Row {
        std::vector<std::uint8_t> bytes;
        bool held;
        ImageFormat format;
    };
    const Row rows[] = {
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0}, true, ImageFormat::Png},
        {{0xff, 0xd8, 0xff}, true, ImageFormat::Jpeg},
        {{'G', 'I', 'F'}, true, ImageFormat::Unknown},
        {{0x89, 'P', 'N', 'G'}, true, ImageFormat::Unknown},
        {{}, false, ImageFormat::Unknown},
    };
    for (const Row& row : rows) {
        // A fresh friend for each row, since tries are counted per record and five reads on one
        // would run into the limit.
        Ref<FriendParam> buddy = FriendParam::create();
        buddy->setPhotoString("https://photos.example/a.jpg");
        buddy->goGetImage();
        ASSERT_THAT(photoRequests(), SizeIs(1));
        support::answerRead(photoRequests()[0], row.bytes);
        // Clears the answered request, so that the next row again finds exactly one.
        host.clear();
        ASSERT_EQ(buddy->getPhotoFile() != nullptr, row.held);
        if (row.held) {
            EXPECT_EQ(buddy->getPhotoFile()->getFileType(), row.format);
        }
    }
    // One post for each row, including the empty answer that leaves no photo.
    EXPECT_THAT(heard, SizeIs(std::size(rows)));
}

TEST_F(FriendDataTest, APhotoIsAskedForThreeTimesAtMostAndOnlyFromAWebAddress) {
    Ref<FriendParam> buddy = FriendParam::create();
    buddy->setPhotoString("file:///data/settings");
    buddy->goGetImage();
    EXPECT_THAT(photoRequests(), IsEmpty());

    // The same friend still gets its full number of tries, so the refused address used none up.
    buddy->setPhotoString("https://photos.example/a.png");
    // No request is answered in between: asking alone counts as a try.
    for (int i = 0; i < 5; ++i) buddy->goGetImage();
    EXPECT_THAT(photoRequests(), SizeIs(FriendParam::kPhotoTries));
}

}  // namespace
