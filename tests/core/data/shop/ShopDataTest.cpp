/*
 * Checks how shop replies become lists of items and notices, and how shop pictures are downloaded.
 * A test passes a raw reply to `receive`, then reads the list for a `ShopType` and the log
 * `heard`, which the fixture fills from the two shop notices. Each list reply replaces the list it
 * is meant for, so the order of the replies in a test matters. The picture tests let the recording
 * host hold each download until the test answers it, which makes the time between request and
 * answer visible.
 */
#include "core/app/BuildValues.h"
#include "core/data/shop/ShopData.h"
#include "core/toolbox/Screen.h"
#include "tests/core/data/DownloadAnswers.h"
#include "tests/core/data/shop/ShopDataFixture.h"

using namespace morvo;
using namespace shopdata_test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ShopDataTest : public DataModalTest {
protected:
    // The base set-up must run first, because it starts the engine and makes the data model that
    // `shop()` dereferences.
    void SetUp() override {
        DataModalTest::SetUp();
        // The list is logged as its number: 0 store, 1 extensions, 2 items, 3 medals, 4 others.
        // "NotifyShopDataDone 3" therefore means that the medals were announced.
        listen(ShopDataDone, [](const ShopNotifyParam& changed) { return static_cast<int>(changed.getType()); });
        // Code and message are joined by a space, so an answer without a message is logged with a
        // space at its end.
        listen(BuyShopDone, [](const ShopMessageParam& answer) {
            return fmt::format("{} {}", answer.getCode(), answer.getMessage());
        });
    }

    static ShopData& shop() { return *model().shopData; }
    static void receive(SocketKey key, std::string_view value) { shop().processKeyValue(key, value); }
    // Gives the shop's own list and not a copy, so its content changes with the next reply.
    static std::vector<Ref<ShopParam>>& list(ShopType type) { return shop().getShopItemArrayByType(type); }

    // Copies the serials out in list order, so the result stays valid after later replies.
    static std::vector<std::string> serials(ShopType type) {
        std::vector<std::string> found;
        for (const Ref<ShopParam>& item : list(type)) found.push_back(item->getSerial());
        return found;
    }
};

TEST_F(ShopDataTest, AStoreReplyFillsTheCatalogueAndAReplyWithoutListEmptiesIt) {
    receive(
        SocketKey::ShopStoreItems,
        R"({"list":[{"name":"%E7%8E%AB%E7%91%B0+red","wid":"w7","serial":"rose","livetime":-1,"tmoney":"12345678901",
                "promote":"hot","description":"a%20rose","store":"b","expire":9,"extend_livetime_cost":5},null]})");
    // The null entry of the reply is dropped, so one record is left. The assertion stops the test
    // here on an empty list, before `[0]` is read.
    ASSERT_THAT(list(ShopType::Store), SizeIs(1));
    // Refers into the list and must not be used after the next store reply, which replaces the
    // records.
    const ShopParam& rose = *list(ShopType::Store)[0];
    EXPECT_EQ(rose.getType(), ShopType::Store);
    EXPECT_EQ(rose.getName(), "玫瑰 red");
    EXPECT_EQ(rose.getWid(), "w7");
    EXPECT_EQ(rose.getSerial(), "rose");
    EXPECT_EQ(rose.getLiveTime(), -1);
    // The price arrives as text and does not fit in 32 bits.
    EXPECT_EQ(rose.getTMoney(), 12345678901);
    EXPECT_EQ(rose.getPromoteType(), "hot");
    // Only the name is decoded, with `%XX` as bytes and `+` as a space; the description keeps its
    // `%20`.
    EXPECT_EQ(rose.getDiscStr(), "a%20rose");
    EXPECT_EQ(rose.getStoreType(), "b");
    // The store list reads no expiry.
    EXPECT_EQ(rose.getExpire(), 0);
    EXPECT_TRUE(shop().getGetShopItemDone());

    // Valid JSON without a `list` still counts as an answer: the catalogue is emptied, the done
    // flag stays set and a second notice goes out.
    receive(SocketKey::ShopStoreItems, R"({"other":1})");
    EXPECT_THAT(list(ShopType::Store), IsEmpty());
    EXPECT_TRUE(shop().getGetShopItemDone());
    EXPECT_THAT(heard, ElementsAre("NotifyShopDataDone 0", "NotifyShopDataDone 0"));
}

// This reply is a bare array and uses other fields than the store: the price is
// `extend_livetime_cost`, so 500 and not the `tmoney` of 9, and the live time is
// `extend_livetime`. The store and promote fields are ignored here.
TEST_F(ShopDataTest, AnExtensionListFillsTheSecondList) {
    receive(SocketKey::ShopExtendList,
            R"([{"name":"ring","wid":"w1","serial":"r1","expire":3600,"extend_livetime":86400,
                 "extend_livetime_cost":500,"description":"d","store":"x","promote":"p","tmoney":9}])");
    ASSERT_THAT(list(ShopType::Extend), SizeIs(1));
    const ShopParam& ring = *list(ShopType::Extend)[0];
    EXPECT_EQ(ring.getType(), ShopType::Extend);
    EXPECT_EQ(ring.getExpire(), 3600);
    EXPECT_EQ(ring.getLiveTime(), 86400);
    EXPECT_EQ(ring.getTMoney(), 500);
    EXPECT_EQ(ring.getDiscStr(), "d");
    EXPECT_EQ(ring.getStoreType(), "");
    EXPECT_EQ(ring.getPromoteType(), "");
    // The flag belongs to the store reply; an extension list leaves it unset.
    EXPECT_FALSE(shop().getGetShopItemDone());
    EXPECT_THAT(heard, ElementsAre("NotifyShopDataDone 1"));
}

// The `backpack` of the first record decides: "h" means medals, "l" others, and "a" goes to the
// items. In the third reply m1 has "h", so m2 with "l" and m3 with no mark become medals as well,
// and the earlier "old" is replaced.
TEST_F(ShopDataTest, TheFirstBackpackItemPicksTheListForTheWholeReply) {
    receive(SocketKey::ShopBackpack, R"([{"serial":"old","backpack":"h"}])");
    receive(SocketKey::ShopBackpack, R"([{"serial":"a","backpack":"a"}])");
    receive(SocketKey::ShopBackpack,
            R"([{"serial":"m1","backpack":"h","expire":-1,"extend_livetime_cost":"70"},
                {"serial":"m2","backpack":"l"},null,{"serial":"m3"}])");
    EXPECT_THAT(serials(ShopType::Medals), ElementsAre("m1", "m2", "m3"));
    for (const Ref<ShopParam>& medal : list(ShopType::Medals)) EXPECT_EQ(medal->getType(), ShopType::Medals);
    EXPECT_EQ(list(ShopType::Medals)[0]->getExpire(), -1);
    EXPECT_EQ(list(ShopType::Medals)[0]->getTMoney(), 70);
    // A reply touches only the list it picked, so the item from the second reply is still there.
    EXPECT_THAT(serials(ShopType::Items), ElementsAre("a"));
    EXPECT_THAT(serials(ShopType::Others), IsEmpty());

    receive(SocketKey::ShopBackpack, R"([{"serial":"o1","backpack":"l"}])");
    EXPECT_THAT(serials(ShopType::Others), ElementsAre("o1"));
    EXPECT_THAT(heard, ElementsAre("NotifyShopDataDone 3", "NotifyShopDataDone 2", "NotifyShopDataDone 3",
                                   "NotifyShopDataDone 4"));
}

// With no record to read a mark from, the notice falls back to the items, number 2, while both
// lists keep their content. An array holding only null and an object in place of the array are
// handled like `[]`.
TEST_F(ShopDataTest, AnEmptyBackpackReplyEmptiesNothingAndAnnouncesTheItems) {
    receive(SocketKey::ShopBackpack, R"([{"serial":"a"}])");
    receive(SocketKey::ShopBackpack, R"([{"serial":"m","backpack":"h"}])");
    // Drops the notices of the two filling replies, so that only the three empty ones are compared
    // below.
    heard.clear();
    receive(SocketKey::ShopBackpack, "[]");
    receive(SocketKey::ShopBackpack, R"([null])");
    receive(SocketKey::ShopBackpack, R"({"serial":"x"})");
    EXPECT_THAT(serials(ShopType::Items), ElementsAre("a"));
    EXPECT_THAT(serials(ShopType::Medals), ElementsAre("m"));
    EXPECT_THAT(heard, ElementsAre("NotifyShopDataDone 2", "NotifyShopDataDone 2", "NotifyShopDataDone 2"));
}

// The first record that is not null picks the list, here m2 with "h"; were the null taken as the
// first record, its missing mark would point to the items. Sending the same item twice leaves it
// once, because a reply replaces the list and does not add to it.
TEST_F(ShopDataTest, ANullInFrontOfTheBackpackItemsIsSkipped) {
    receive(SocketKey::ShopBackpack, R"([{"serial":"m1","backpack":"h"}])");
    receive(SocketKey::ShopBackpack, R"([null,{"serial":"m2","backpack":"h"},{"serial":"m3"}])");
    receive(SocketKey::ShopBackpack, R"([null,{"serial":"a"}])");
    receive(SocketKey::ShopBackpack, R"([null,{"serial":"a"}])");
    EXPECT_THAT(serials(ShopType::Medals), ElementsAre("m2", "m3"));
    EXPECT_THAT(serials(ShopType::Items), ElementsAre("a"));
}

// A purchase answer is an array of code and encoded text: a missing text becomes empty and a
// missing code 0. An extension answer has only a code, from which the text is chosen: 1 gives the
// success text, while 2 and a missing code give the failure text.
TEST_F(ShopDataTest, PurchaseAndExtensionAnswersCarryTheirTexts) {
    receive(SocketKey::ShopBuyResult, R"([1,"%E5%B7%B2%E8%B3%BC%E8%B2%B7"])");
    receive(SocketKey::ShopBuyResult, R"([-3])");
    receive(SocketKey::ShopBuyResult, R"([])");
    receive(SocketKey::ShopExtendResult, R"({"code":1})");
    receive(SocketKey::ShopExtendResult, R"({"code":2})");
    receive(SocketKey::ShopExtendResult, R"({})");
    // Without string tables every text is its key.
    EXPECT_THAT(heard, ElementsAre("NotifyBuyShopDone 1 已購買", "NotifyBuyShopDone -3 ", "NotifyBuyShopDone 0 ",
                                   "NotifyBuyShopDone 1 延效成功", "NotifyBuyShopDone 2 延效失敗",
                                   "NotifyBuyShopDone 0 延效失敗"));
}

TEST_F(ShopDataTest, AReplyThatIsNoJsonChangesNothing) {
    receive(SocketKey::ShopStoreItems, R"({"list":[{"serial":"rose"}]})");
    heard.clear();
    for (const SocketKey key : {SocketKey::ShopStoreItems, SocketKey::ShopExtendList, SocketKey::ShopBackpack,
                                SocketKey::ShopBuyResult, SocketKey::ShopExtendResult}) {
        // The text is cut off inside the list, so parsing fails for each of the five keys. Unlike
        // valid JSON without a list, this must neither empty the catalogue nor post a notice.
        receive(key, R"({"list":[)");
    }
    EXPECT_THAT(serials(ShopType::Store), ElementsAre("rose"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ShopDataTest, AResetEmptiesEveryListUntilTheStoreIsReadAgain) {
    receive(SocketKey::ShopStoreItems, R"({"list":[{"serial":"rose"}]})");
    receive(SocketKey::ShopExtendList, R"([{"serial":"ring"}])");
    receive(SocketKey::ShopBackpack, R"([{"serial":"medal","backpack":"h"}])");
    shop().setShopOpenTag("b");
    shop().resetAllValue();
    // Goes through the list numbers from 0, so a new list type is covered once `kShopListCount`
    // counts it.
    for (int type = 0; type < kShopListCount; ++type) EXPECT_THAT(list(ShopType{type}), IsEmpty());
    EXPECT_FALSE(shop().getGetShopItemDone());
    // The open tag is no part of what a reset clears.
    EXPECT_EQ(shop().getShopOpenTag(), "b");
}

TEST_F(ShopDataTest, ThePictureFoldersExistOnceTheShopDataIsMade) {
    // The data model was made before the picture set was chosen, as at start-up; this one is made after.
    CodeUtility::s_szResourceFolder = "SD";
    // Making the object is the whole action: its constructor creates the folder for the picture
    // set that is chosen at that moment.
    const ShopData another;
    EXPECT_TRUE(std::filesystem::is_directory(files().getWritablePath() + "shop/SD"));
    // The folder name is static and outlives the test, so a later test would otherwise still see
    // "SD".
    CodeUtility::s_szResourceFolder.clear();
}

// Adds a chosen picture set and a log of finished pictures. The set name becomes part of both the
// address and the file path, so it has to be in place before the first request.
class ShopPictureDownloadTest : public ShopDataTest {
protected:
    void SetUp() override {
        ShopDataTest::SetUp();
        CodeUtility::s_szResourceFolder = "HD";
        listenToText(ShopPicDownloadDone);
    }
    void TearDown() override {
        ShopDataTest::TearDown();
        CodeUtility::s_szResourceFolder.clear();
    }

    // Valid only while the data model exists; after `destoryDataModal` the instance is null.
    static ShopPicDownloadManage& downloader() { return *ShopPicDownloadManage::getInstance(); }
    // Returns the requests recorded so far, oldest first; a list taken earlier does not grow with
    // later requests.
    std::vector<support::HostCall> downloads() const { return host.callsTo("writeFileFromHttpURL_"); }
};

// The second request for "rose" finds one already running and is not passed on, so three calls
// make two downloads.
TEST_F(ShopPictureDownloadTest, OneDownloadRunsForEachNameUntilTheHostAnswers) {
    downloader().goGetShopPic("rose");
    downloader().goGetShopPic("rose");
    downloader().goGetShopPic("ring");
    const std::vector<support::HostCall> asked = downloads();
    ASSERT_THAT(asked, SizeIs(2));
    EXPECT_EQ(asked[0].text(0),
              fmt::format("{}/morvo9/store/iapp/download/multi/HD/rose.png", build::ContentServer.get()));
    EXPECT_EQ(asked[0].text(1), files().getWritablePath() + "shop/HD/rose.png");

    support::answerWrite(asked[0], true);
    support::answerWrite(asked[1], false);
    EXPECT_THAT(heard, ElementsAre("NotifyShopPicDownloadDone rose"));
    // Success and failure both end the pending entry, though only success is announced. An entry
    // left behind would block "ring" from being asked for again below.
    EXPECT_THAT(downloader().getParams(), IsEmpty());

    // A failed picture is asked for again when a page wants it.
    downloader().goGetShopPic("ring");
    EXPECT_THAT(downloads(), SizeIs(3));
}

// The name is put into a file path, so an empty name, "..", and names with a slash or backslash
// are refused before a pending entry is made or the host is called.
TEST_F(ShopPictureDownloadTest, ANameThatCouldLeaveThePictureFolderDownloadsNothing) {
    for (const std::string_view name : {"", "..", "../../settings", "a/b", "x\\y"}) downloader().goGetShopPic(name);
    EXPECT_THAT(downloads(), IsEmpty());
    EXPECT_THAT(downloader().getParams(), IsEmpty());
}

TEST_F(ShopPictureDownloadTest, AnAnswerAfterTheShopDataIsGoneIsDropped) {
    downloader().goGetShopPic("rose");
    // Kept as a copy, because the answer is given after the downloader has gone.
    const support::HostCall asked = downloads().at(0);
    // The fixture destroys the model again in its `TearDown`, so `destoryDataModal` must accept
    // being called when there is none.
    GameGlobal::destoryDataModal();
    EXPECT_EQ(ShopPicDownloadManage::getInstance(), nullptr);
    support::answerWrite(asked, true);
    // The listener is still observing at this point, so an empty log means that nothing was
    // posted.
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
