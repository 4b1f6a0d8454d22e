/*
 * Works the emoticon picker as a player would, by handing its buttons and cells to the click
 * handlers, and checks what leaves it. Commands to the server are read from the host's sent lines,
 * and messages to the rest of the table from the notifications in heard. Lists arrive through
 * processKeyValue or are set directly, and posting a list notification makes an open tab show the
 * new state. Opening, scrolling and closing take time, so the tests wait before they look at the
 * result.
 */
#include "core/data/session/ProfileParam.h"
#include "core/data/table/EmoticonParam.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/MotionZipDownloadParam.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "core/widgets/TmControlButton.h"
#include "table/controls/ControlNotifications.h"
#include "table/scene/GameLayer.h"
#include "table/scene/GameScene.h"
#include "tests/table/emotes/EmotesFixture.h"

using namespace morvo;
using Tab = EmoticonsLayer::Tab;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Serial and wid differ on purpose, so that the line sent shows which of them was used. The
// descriptions are percent-encoded and have to be decoded before they are shown.
constexpr std::string_view kCampList =
    R"([{"serial":"301","wid":"1","description":"%E5%8A%A0%E6%B2%B9","can_use":1},)"
    R"({"serial":"302","wid":"2","description":"%E8%AE%9A%E6%9C%AA%E9%96%8B","can_use":0}])";
// 3599 is the last value that reads in minutes, and 190800 is exactly two days and five hours.
constexpr std::string_view kStoreList =
    R"([{"serial":"201","wid":"1","can_use":1,"expire":3599},{"serial":"202","wid":"2","can_use":0,"expire":0},)"
    R"({"serial":"203","wid":"3","can_use":1,"expire":190800}])";

class PickersTest : public emotes_test::EmotesTest {
protected:
    void SetUp() override {
        EmotesTest::SetUp();
        // These notifications are recorded in heard. The tests compare the whole list, so a
        // further one listened to here can change their results.
        listen(CloseEmoticonsLayer);
        listen(FaceCloseDone);
        listen(ShowShopByFilter);
        listen(OpenAimLayer);
    }

    EmoticonsScrollLayer& emoticonsOn(int page) {
        EmoticonsScrollLayer& tab = *openPicker(Tab::Emoticons).getEmoticonsTab();
        tab.getScrollView()->scrollToPage(page);
        // The scroll has to end first, because a button counts only while its own page is the
        // current one.
        wait(2);
        return tab;
    }

    // Sends the session status again with another verify value: 1 is below the VIP level, 2
    // reaches it. The doubled braces are fmt's way of writing a plain one.
    static void setVerifyFlag(int flag) {
        GameGlobal::dataModal->profileData->processKeyValue(
            SocketKey::SessionStatus, fmt::format(R"({{"fetch_ok":1,"userid":"me","verify":{}}})", flag));
    }

    /// The texts of the labels on a node and below it.
    static std::vector<std::string> textsOn(const Node& node) {
        std::vector<std::string> texts;
        // Goes depth first, a label before the texts below it, so the result follows the order of
        // the children.
        for (const Ref<Node>& child : node.getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) texts.push_back(label->getString());
            for (std::string& text : textsOn(*child)) texts.push_back(std::move(text));
        }
        return texts;
    }
};

TEST_F(PickersTest, RemainingTimeReadsInMinutesInTheLastHourElseInDaysAndHours) {
    // Parts are cut off and not rounded: 3599 seconds are 59 minutes and 59 seconds and read 59M.
    // At 3600 the form changes to days and hours, and from then on minutes and seconds are
    // dropped.
    EXPECT_EQ(EmoticonsScrollLayer::calculateExpireTime(3599), "59M");
    EXPECT_EQ(EmoticonsScrollLayer::calculateExpireTime(3600), "0D1H");
    EXPECT_EQ(EmoticonsScrollLayer::calculateExpireTime(90000), "1D1H");
    EXPECT_EQ(EmoticonsScrollLayer::calculateExpireTime(2 * 86400 + 5 * 3600 + 59), "2D5H");
}

TEST_F(PickersTest, APhraseIsSaidAsShownAndClosesThePicker) {
    EmoticonsLayer& layer = openPicker(Tab::Words);
    WordsScrollLayer& words = *layer.getWordsTab();
    ASSERT_EQ(words.getWords().size(), 10u);
    TableViewCell* first = words.getTableView()->cellAtIndex(0);
    // The table view may have no cell for an index, so the pointer is checked before it is used.
    ASSERT_NE(first, nullptr);
    // A highlight comes before the touch, as it does under a finger. It greys the text, and the
    // touch has to turn it black again.
    words.tableCellHighlight(*words.getTableView(), *first);
    EXPECT_EQ(static_cast<WordsCell*>(first)->getLabel()->getColor(), (Color{150, 150, 150}));
    words.tableCellTouched(*words.getTableView(), *first);
    EXPECT_THAT(host.sentLines(), ElementsAre("say 大家好，請多指教!"));
    EXPECT_EQ(static_cast<WordsCell*>(first)->getLabel()->getColor(), kBlack);
    wait(1);
    EXPECT_FALSE(layer.isOpen());
    EXPECT_FALSE(layer.isVisible());
    // The first notification tells that a choice closes the picker, the second that the closing
    // has finished.
    EXPECT_THAT(heard, ElementsAre("NotifyCloseEmoticonsLayer", "NotifyFaceCloseDone"));
}

TEST_F(PickersTest, BasicAndVipEmoticonsSendTheirPlaceOnThePage) {
    setVerifyFlag(1);
    EmoticonsScrollLayer& tab = emoticonsOn(EmoticonsScrollLayer::Basic);
    // Slot 3 of the page is sent as mood3: the number is the button's place, with no serial
    // involved.
    tab.controlButtonClick(*tab.getButton(EmoticonsScrollLayer::Basic, 3));
    EXPECT_THAT(host.sentLines(), ElementsAre("mood mood3"));

    // Below the VIP level every VIP emoticon is dim and only says why.
    EmoticonsScrollLayer& vip = emoticonsOn(EmoticonsScrollLayer::Vip);
    // Dim buttons have an opacity of 100 out of 255 but still take clicks, since a click has to
    // explain why they are dim.
    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(vip.getButton(EmoticonsScrollLayer::Vip, slot)->getOpacity(), 100);
    vip.controlButtonClick(*vip.getButton(EmoticonsScrollLayer::Vip, 3));
    // Still the one line from the basic page, so the VIP click has added nothing.
    EXPECT_THAT(host.sentLines(), ElementsAre("mood mood3"));
    ASSERT_NE(vip.getCantMessage(), nullptr);
    EXPECT_EQ(vip.getCantMessage()->getString(), "VIP限定表情,儲值後次月尊榮擁有!");
    // The message takes itself away, and getCantMessage must then give null again and not a
    // pointer to a removed label.
    wait(3);
    EXPECT_EQ(vip.getCantMessage(), nullptr);
}

TEST_F(PickersTest, VipEmoticonsOpenAtTheVipLevel) {
    setVerifyFlag(2);
    EmoticonsScrollLayer& vip = emoticonsOn(EmoticonsScrollLayer::Vip);
    vip.controlButtonClick(*vip.getButton(EmoticonsScrollLayer::Vip, 3));
    // The same slot as on the basic page, but under the vmood command.
    EXPECT_THAT(host.sentLines(), ElementsAre("vmood mood3"));
}

TEST_F(PickersTest, AButtonOfAnotherPageSendsNothing) {
    EmoticonsScrollLayer& tab = emoticonsOn(EmoticonsScrollLayer::Vip);
    // The button exists although its page is scrolled away, so the handler itself has to turn down
    // the click. The picker stays open as well.
    tab.controlButtonClick(*tab.getButton(EmoticonsScrollLayer::Basic, 4));
    EXPECT_THAT(host.sentLines(), IsEmpty());
    EXPECT_TRUE(picker->isOpen());
}

TEST_F(PickersTest, SpecialEmoticonsSendTheirWidOrSayHowToGetThem) {
    data().processKeyValue(SocketKey::TableCampMoodList, kCampList);
    EmoticonsScrollLayer& tab = emoticonsOn(EmoticonsScrollLayer::Special);
    ASSERT_NE(tab.getButton(EmoticonsScrollLayer::Special, 1), nullptr);
    // Two entries fill slots 0 and 1, and the next slot has no button.
    EXPECT_EQ(tab.getButton(EmoticonsScrollLayer::Special, 2), nullptr);
    tab.controlButtonClick(*tab.getButton(EmoticonsScrollLayer::Special, 1));
    EXPECT_THAT(host.sentLines(), IsEmpty());
    // The text is the entry's own description, decoded.
    EXPECT_EQ(tab.getCantMessage()->getString(), "讚未開");
    tab.controlButtonClick(*tab.getButton(EmoticonsScrollLayer::Special, 0));
    // Special emoticons go out by their wid, 1, and not by their serial, 301.
    EXPECT_THAT(host.sentLines(), ElementsAre("use_item_socket 1"));
}

TEST_F(PickersTest, StoreEmoticonsShowTheirTimeLeftAndSendTheirSerial) {
    data().processKeyValue(SocketKey::TableStoreMoodList, kStoreList);
    EmoticonsScrollLayer& tab = emoticonsOn(EmoticonsScrollLayer::Store);
    Node& page = *tab.getScrollView()->getPage(EmoticonsScrollLayer::Store);
    // Checks for a superset because the page may hold further texts, such as one on the emoticon
    // that cannot be used.
    EXPECT_THAT(textsOn(page), testing::IsSupersetOf({"59M", "2D5H", "想擁有更多愛心人表情符號?", "前往商城"}));
    // The dim one opens the shop instead.
    tab.controlButtonClick(*tab.getButton(EmoticonsScrollLayer::Store, 1));
    EXPECT_THAT(host.sentLines(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("NotifyShowShopByFilter U"));
    tab.controlButtonClick(*tab.getButton(EmoticonsScrollLayer::Store, 2));
    // Unlike the special ones, a store emoticon goes out by its serial: 203 and not its wid 3.
    EXPECT_THAT(host.sentLines(), ElementsAre("store_mood 203"));

    // An empty list leaves the line to the shop alone.
    GameGlobal::dataModal->profileData->profileParam->getStoreEmoticonArray().clear();
    post(GetStoreMoodList);
    // Reads through the page reference taken before the list changed, so a refresh has to refill
    // the page and not replace it.
    EXPECT_THAT(textsOn(page), ElementsAre("想擁有更多愛心人表情符號?", "前往商城"));
}

TEST_F(PickersTest, ATouchOutsideClosesOnceAndReachesTheTable) {
    EmoticonsLayer& layer = openPicker(Tab::Emoticons);
    const Touch outside{0, {2, 2}, {2, 2}, {2, 2}};
    // False means that the picker does not keep the touch, which then goes on to the table below.
    EXPECT_FALSE(layer.onTouchBegan(outside));
    // The touch has already started the closing, so this second request must not lead to a second
    // notification.
    layer.closeDialog();
    wait(1);
    EXPECT_THAT(heard, ElementsAre("NotifyFaceCloseDone"));
    // Hidden, it takes no touch at all.
    const Touch inside{1, screenCenter(), screenCenter(), screenCenter()};
    // The middle of the screen, a point that the open picker would cover.
    EXPECT_FALSE(layer.onTouchBegan(inside));
}

TEST_F(PickersTest, ItemsFillPagesOfTenWithSpinnersUntilTheirFilesArrive) {
    SuperMotionScrollLayer& items = *openPicker(Tab::Items).getItemsTab();
    EXPECT_TRUE(items.getEmptyPanel()->isVisible());

    // Only i0 and i10 have their files, so the other nine items of the first page have to wait
    // with spinners.
    unpack("i0");
    ownItems({{"i0", 1},
              {"i1", 2},
              {"i2", 2},
              {"i3", 2},
              {"i4", 2},
              {"i5", 2},
              {"i6", 2},
              {"i7", 2},
              {"i8", 2},
              {"i9", 2},
              {"i10", 5}});
    unpack("i10");
    post(GetMotionList);
    EXPECT_FALSE(items.getEmptyPanel()->isVisible());
    ASSERT_EQ(items.getScrollView()->getPageCount(), 2);
    Node& first = *items.getScrollView()->getPage(0);
    Node& second = *items.getScrollView()->getPage(1);
    ASSERT_NE(second.getChildByTag(10), nullptr);
    // The tag counts through the whole list while the place starts again on each page, so item 10
    // stands at place 0 of the second page.
    EXPECT_EQ(second.getChildByTag(10)->getPosition(), SuperMotionScrollLayer::getMotionButtonPositionByIndex(0));
    EXPECT_THAT(textsOn(first), testing::Contains("x1"));
    // Counts afresh at each call. Items are tagged with their index, so the spinners' tag 1000
    // stays apart from them in a list of this size.
    const auto spinners = [&first] {
        return std::ranges::count_if(first.getChildren(),
                                     [](const Ref<Node>& child) { return child->getTag() == 1000; });
    };
    EXPECT_EQ(spinners(), 9);

    // Each finished download turns one spinner of its page into its item.
    unpack("i3");
    // The files are written before the notification, as it is the moment at which the tab looks
    // for them.
    post(MotionZipDowoloadDone, Text::create("i3"));
    EXPECT_EQ(spinners(), 8);
    ASSERT_NE(first.getChildByTag(3), nullptr);
    post(MotionZipDowoloadDone, Text::create("i4"));
    // No files were unpacked for i4, so the notification alone must not turn its spinner into an
    // item.
    EXPECT_EQ(spinners(), 8);
}

TEST_F(PickersTest, AChosenItemOpensTheTargetChooserOnlyFromItsOwnPage) {
    unpack("rose");
    ownItems({{"rose", 3}});
    // Posted before the picker exists, so the tab has to read the owned items when it is built.
    post(GetMotionList);
    SuperMotionScrollLayer& items = *openPicker(Tab::Items).getItemsTab();
    auto* rose = items.getScrollView()->getPage(0)->getChildByTag<TmControlButton>(0);
    ASSERT_NE(rose, nullptr);
    items.controlButtonClick(*rose);
    EXPECT_THAT(heard, ElementsAre("NotifyCloseEmoticonsLayer", "NotifyOpenAimLayer rose"));
    // The list has shrunk meanwhile: the button stands for nothing.
    heard.clear();
    // Cleared without a notification, so the button stays on its page while its index 0 is already
    // past the end of the list.
    data().ownedMotions.clear();
    items.controlButtonClick(*rose);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
