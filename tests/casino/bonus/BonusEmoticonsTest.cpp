/*
 * Covers emoticons from both ends: choosing one in the picker, which sends a command to the
 * server, and playing one that the server echoes back to the table. Sending and playing are
 * separate paths, so the picker tests read the sent commands and the playback tests feed in socket
 * messages. The fixture seats the player first, since the picker and the animation player are both
 * reached through the running bonus layer. Which emoticons can be sent depends on the session's
 * verify flag and on the store list.
 */
#include "casino/bonus/BonusEmoticonAnimationLayer.h"
#include "casino/bonus/BonusEmoticonsLayer.h"
#include "casino/bonus/BonusLayer.h"
#include "casino/bonus/BonusPlayer.h"
#include "casino/bonus/BonusTableLayer.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/TmControlButton.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/emotes/EmoticonAnimationPlayer.h"
#include "tests/casino/bonus/BonusTableFixture.h"

using namespace morvo;
using enum SocketKey;
using Page = EmoticonsScrollLayer::Page;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Three entries for the three cases of the store page: under an hour left, not usable but with a
// hint, and days left. The expire values are seconds: 2400 is 40 minutes, and 277200 is 3 days
// (259200) plus 5 hours (18000). The hint is percent-encoded UTF-8 and has to be decoded before it
// is shown.
constexpr std::string_view kStoreList =
    R"([{"serial":"201","wid":"1","can_use":1,"expire":2400},)"
    R"({"serial":"202","wid":"2","can_use":0,"how_to_get":"%E5%95%86%E5%9F%8E%E8%B3%BC%E8%B2%B7"},)"
    R"({"serial":"203","wid":"3","can_use":1,"expire":277200}])";

class BonusEmoticonsTest : public bonus_test::BonusTableTest {
protected:
    void SetUp() override {
        BonusTableTest::SetUp();
        seatAt(100'000);
        listen(FaceCloseDone);
        host.clear();
    }

    static BonusEmoticonsLayer& picker() { return *bonus().getEmoticonsLayer(); }
    static BonusEmoticonAnimationLayer& player() { return *bonus().getEmoticonPlayer(); }
    // The seat number doubles as the child's tag, so an emoticon is looked up by the seat it plays
    // over. Null means that the seat plays none.
    static EmoticonNode* emoticonAt(int seat) { return player().getChildByTag<EmoticonNode>(seat); }

    /// The picker opened from the table's button, on a page.
    EmoticonsScrollLayer& openOn(int page) {
        // FaceOpen is posted only while the picker is closed, so a test may call this again to
        // change the page. The wait lets the scroll come to rest before buttons are used.
        if (!picker().isOpen()) post(FaceOpen);
        EmoticonsScrollLayer& pager = *picker().getPager();
        pager.getScrollView()->scrollToPage(page);
        wait(2);
        return pager;
    }

    static void setVerifyFlag(int flag) {
        // The flag travels in the same session message as the login result, so the message must
        // also carry fetch_ok and the own account. The doubled braces are fmt's escape for single
        // ones.
        GameGlobal::dataModal->profileData->processKeyValue(
            SessionStatus, fmt::format(R"({{"fetch_ok":1,"userid":"{}","verify":{}}})", kOwnAccount, flag));
    }

    /// An emoticon message as the table echoes it: "account command seat kind name".
    void echo(SocketKey key, std::string_view seatAndName) {
        // The prefix fills the first two words, so the caller's text starts at the seat.
        receive(key, fmt::format("{} mood {}", kOwnAccount, seatAndName));
    }
};

TEST_F(BonusEmoticonsTest, TheButtonOpensThePickerAndABasicEmoticonSendsItsPlaceAndClosesIt) {
    EmoticonsScrollLayer& pager = openOn(Page::Basic);
    EXPECT_TRUE(picker().isVisible());
    EXPECT_FALSE(bonus().getTableLayer()->isEmoEnabled());
    pager.controlButtonClick(*pager.getButton(Page::Basic, 3));
    // The command goes out at once, while the picker takes up to half a second to close and then
    // reports it. The table's emoticon button stays disabled until then.
    EXPECT_THAT(takeSent(), ElementsAre("mood mood3"));
    wait(0.5f);
    EXPECT_FALSE(picker().isVisible());
    EXPECT_THAT(heard, ElementsAre("NotifyFaceCloseDone"));
    EXPECT_TRUE(bonus().getTableLayer()->isEmoEnabled());
}

TEST_F(BonusEmoticonsTest, VipEmoticonsSayWhyBelowTheVipLevelAndSendAtIt) {
    setVerifyFlag(1);
    EmoticonsScrollLayer& vip = openOn(Page::Vip);
    vip.controlButtonClick(*vip.getButton(Page::Vip, 2));
    // A refused emoticon sends nothing and leaves the picker open. Its message is gone within
    // three seconds, and getCantMessage is null again.
    EXPECT_THAT(takeSent(), IsEmpty());
    ASSERT_NE(vip.getCantMessage(), nullptr);
    EXPECT_EQ(vip.getCantMessage()->getString(), "VIP限定表情,儲值後次月尊榮擁有!");
    EXPECT_TRUE(picker().isOpen());
    wait(3);
    EXPECT_EQ(vip.getCantMessage(), nullptr);

    setVerifyFlag(2);
    // The page is filled anew so that its buttons are set up under the new flag.
    vip.scrollViewInitPage(*vip.getScrollView()->getPage(Page::Vip), Page::Vip);
    vip.controlButtonClick(*vip.getButton(Page::Vip, 2));
    EXPECT_THAT(takeSent(), ElementsAre("vmood mood2"));
}

TEST_F(BonusEmoticonsTest, StoreEmoticonsShowTheirTimeLeftAndADimOneSaysHowToGetIt) {
    data().processKeyValue(TableStoreMoodList, kStoreList);
    EmoticonsScrollLayer& store = openOn(Page::Store);
    // Buttons count from 0, so three entries end at index 2.
    EXPECT_NE(store.getButton(Page::Store, 2), nullptr);
    EXPECT_EQ(store.getButton(Page::Store, 3), nullptr);
    std::vector<std::string> texts;
    // Collects each label with whether it is pure red. The entry that can't be used has no time
    // label, so three entries yield two texts.
    for (const Ref<Node>& child : store.getScrollView()->getPage(Page::Store)->getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) {
            texts.push_back(fmt::format("{} {}", label->getString(), label->getColor() == Color{255, 0, 0}));
        }
    }
    // The bonus table offers no line to the shop; the last hour is red, longer times read in days and hours.
    EXPECT_THAT(texts, ElementsAre("40M true", "3D5H false"));

    store.controlButtonClick(*store.getButton(Page::Store, 1));
    EXPECT_THAT(takeSent(), IsEmpty());
    ASSERT_NE(store.getCantMessage(), nullptr);
    EXPECT_EQ(store.getCantMessage()->getString(), "商城購買");
    // Index 2 is the third entry, and what is sent is its serial, 203, not its index or its wid.
    store.controlButtonClick(*store.getButton(Page::Store, 2));
    EXPECT_THAT(takeSent(), ElementsAre("store_mood 203"));
}

TEST_F(BonusEmoticonsTest, ATapOutsideThePanelClosesThePickerOnce) {
    openOn(Page::Basic);
    const Touch outside{0, {2, 2}, {2, 2}, {2, 2}};
    // The tap is not claimed although it starts the closing. The closeDialog that follows meets a
    // picker already on its way out and must not cause a second FaceCloseDone.
    EXPECT_FALSE(picker().onTouchBegan(outside));
    picker().closeDialog();
    wait(1);
    EXPECT_THAT(heard, ElementsAre("NotifyFaceCloseDone"));
    const Touch inside{1, screenCenter(), screenCenter(), screenCenter()};
    EXPECT_FALSE(picker().onTouchBegan(inside)) << "hidden, it takes no touch";
}

TEST_F(BonusEmoticonsTest, AnEchoedEmoticonPlaysOverItsSeatAndANewOneReplacesIt) {
    echo(BonusMood, "0 mood mood3");
    ASSERT_NE(emoticonAt(0), nullptr);
    // The digit in the name is padded to two places for the file: mood3 plays mood_03, along with
    // the matching sound face_n_03.
    EXPECT_EQ(emoticonAt(0)->getFileName(), "SuperAnim/mood/mood_03.sam");
    EXPECT_EQ(emoticonAt(0)->getPosition(), bonus().getUserPlayer()->getPlayerEmoPosition());
    EXPECT_THAT(platform.sounds, testing::Contains("Music/Effect/face_n_03.mp3"));

    // Two for seat 1 with no frame between them. The second must take the place of the first,
    // which leaves two children in all: one for seat 0 and one for seat 1.
    echo(BonusVipMood, "1 vmood mood5");
    echo(BonusVipMood, "1 vmood mood7");
    wait(support::kFrame);
    ASSERT_NE(emoticonAt(1), nullptr);
    EXPECT_EQ(emoticonAt(1)->getFileName(), "SuperAnim/vmood/vmood_07.sam");
    EXPECT_EQ(emoticonAt(1)->getPosition(), bonus().getPlayerAtIndex(1)->getPlayerEmoPosition());
    EXPECT_EQ(player().getChildren().size(), 2u);

    // Changing the room clears emoticons that are still playing.
    post(GameChangeRoom);
    wait(support::kFrame);
    EXPECT_THAT(player().getChildren(), IsEmpty());
}

TEST_F(BonusEmoticonsTest, AnAbsentSeatOrAnUnsafeNamePlaysNothingAndTheQueueGoesOn) {
    // The first three rows name seats with no player. The others have names that contain path
    // characters or lack a number. An empty queue after each row shows that the message was
    // consumed and blocks nothing behind it.
    for (const auto& [key, rest] : std::initializer_list<std::pair<SocketKey, std::string_view>>{
             {BonusMood, "3 mood mood1"},
             {BonusMood, "-1 mood mood1"},
             {BonusMood, "300 mood mood1"},
             {BonusCampMood, "0 amood ../../x"},
             {BonusStoreMood, "0 hmood a/b"},
             {BonusMood, "0 mood mood"},
         }) {
        echo(key, rest);
        EXPECT_THAT(player().getChildren(), IsEmpty()) << rest;
        EXPECT_EQ(data().getQueuedMessageCount(), 0u) << rest;
    }
    // No file was reported missing, so the names were turned down before any file was looked up.
    EXPECT_THAT(platform.missing, IsEmpty());
    EXPECT_THAT(platform.sounds, testing::Not(testing::Contains(testing::HasSubstr("face_"))));
}

}  // namespace
