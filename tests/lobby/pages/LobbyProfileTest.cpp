/*
 * Checks the profile badge on the home page and the detail card that slides up from it, mostly by
 * loading a session status, entering the lobby and reading the labels, sprites and buttons.
 * readStatus() fills the profile alone; the page picks the values up on entry or, when it is
 * already open, through a notification such as SessionStatusDone. Pictures take a second path: the
 * badge asks the host for a missing one, or bytes are handed to the profile, and the result shows
 * only after a notification or some frames.
 */
#include <json/json.h>

#include "core/data/shop/ShopPicDownloadParam.h"
#include "core/data/shop/ShopPictureRecord.h"
#include "core/toolbox/Screen.h"
#include "lobby/pages/LobbyLayer.h"
#include "lobby/pages/LobbyProfileNode.h"
#include "tests/lobby/LobbyFixture.h"
#include "tests/support/GraphicsTest.h"

using namespace morvo;
using testing::Contains;
using testing::ElementsAre;

namespace {

class LobbyProfileTest : public lobby_test::LobbyTest {
protected:
    /// The real package, so that the sheet's card pictures are there.
    StartOptions startOptions() override {
        StartOptions options = LobbyTest::startOptions();
        options.packageFolder = support::packageFolder();
        return options;
    }

    void SetUp() override {
        LobbyTest::SetUp();
        // Has to follow the base SetUp(), which starts the engine with the options above; the card
        // pictures are then looked up in the HD folder.
        files().setResolutionOrder({"HD"});
    }

    static void readStatus(const std::string& json) {
        Json::Value status;
        Json::Reader().parse(json, status);
        profile().readSessionProfile(status);
    }

    // Looked up at each call, so it points to the current badge even after a test has entered the
    // lobby again.
    LobbyProfileNode& badge() const { return *lobby->getHomePage()->getProfileBadge(); }
    LobbyProfileDetailNode& card() const { return *badge().getDetail(); }

    /// A touch on the card that travels that far before it lifts.
    void touchCard(Point travel) {
        // The spot is given in the card's own coordinates and lies beside its buttons, so the
        // touch reaches the card itself.
        const Point at = card().convertToWorldSpace({20, 60});
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Moved, at + travel);
        touch(TouchPhase::Ended, at + travel);
    }

    std::vector<std::string> shopDownloads() const {
        std::vector<std::string> addresses;
        for (const support::HostCall& call : host.callsTo("writeFileFromHttpURL_")) addresses.push_back(call.text(0));
        return addresses;
    }
};

TEST_F(LobbyProfileTest, TheBadgeShowsTheProfileAndCountsToNewCoins) {
    readStatus(R"({"nickname":"阿明","level":7,"expbar":60,"tmoney":"52000"})");
    enterLobby();
    EXPECT_EQ(badge().getNameLabel()->getString(), "阿明");
    EXPECT_EQ(badge().getLevelLabel()->getString(), "Lv.7");
    EXPECT_FLOAT_EQ(badge().getExpBar()->getPercentage(), 60);
    wait(BvNumberLabel::kCountSeconds + 0.1f);
    EXPECT_EQ(badge().getCoinsLabel()->getString(), "52,000");

    // The server's new balance counts up on the badge and stands at once on the card.
    GameGlobal::dataModal->profileData->processKeyValue(SocketKey::ProfileTMoney, "123456789");
    EXPECT_EQ(card().getCoinsLabel()->getString(), "123,456,789");
    // Read before a frame has run: the card already has the new balance while the badge is still
    // counting towards it.
    EXPECT_NE(badge().getCoinsLabel()->getString(), "123,456,789");
    wait(BvNumberLabel::kCountSeconds + 0.1f);
    EXPECT_EQ(badge().getCoinsLabel()->getString(), "123,456,789");
}

TEST_F(LobbyProfileTest, ATapSlidesTheCardUpAndATapBesideItsButtonsSlidesItDown) {
    enterLobby();
    // The card rests one full screen height below its place and slides between there and 0.
    const float below = -visibleSize().height;
    EXPECT_FALSE(card().isVisible());
    EXPECT_FLOAT_EQ(card().getPosition().y, below);
    badge().getOpenButton()->activate();
    EXPECT_TRUE(badge().isMoving());
    wait(LobbyProfileNode::kSlideSeconds + 0.1f);
    ASSERT_TRUE(badge().isShown());
    EXPECT_FLOAT_EQ(card().getPosition().y, 0);
    EXPECT_TRUE(card().getMenu()->isVisible());

    // A drag is no tap; a small wobble still is.
    touchCard({0, 12});
    wait(0.1f);
    EXPECT_TRUE(badge().isShown()) << "a 12-point drag";
    touchCard({5, 5});
    EXPECT_TRUE(badge().isMoving()) << "a 5-point tap";

    // During the slide-out a tap on the badge does nothing.
    badge().getOpenButton()->activate();
    wait(LobbyProfileNode::kSlideSeconds + 0.1f);
    EXPECT_FALSE(badge().isShown());
    EXPECT_FALSE(card().isVisible());
    EXPECT_FLOAT_EQ(card().getPosition().y, below);
}

TEST_F(LobbyProfileTest, TheCardsCloseButtonAndItsSlotsAskForTheirPages) {
    listen(CloseProfileDetial);
    listen(OpenProfileShop);
    enterLobby();
    card().getAccessorySlot()->activate();
    card().getMedalSlot()->activate();
    card().getCloseButton()->activate();
    // The photo button speaks to the host and not through a notification, which is why it is
    // missing from the heard list and looked for among the host's messages.
    card().getPhotoButton()->activate();
    EXPECT_THAT(heard, ElementsAre("NotifyOpenProfileShop", "NotifyOpenProfileShop", "CloseProfileDetial"));
    EXPECT_THAT(host.messages(),
                Contains(testing::Field(&support::PostedMessage::message, HostMessage::OpenChangePicActivity)));
}

TEST(LobbyProfileStatistics, WinsRoundsAndTheirShare) {
    struct Row {
        Money wins, rounds;
        std::string_view text;
    };
    // The share is cut, not rounded: 7 of 9 is 77.8 percent and shows 77. Zero or negative rounds
    // give all zeros, which also avoids a division by zero, and the last row needs more than 32
    // bits.
    for (const Row& row : {Row{0, 0, "0 / 0 (0%)"}, Row{7, 9, "7 / 9 (77%)"}, Row{3, -1, "0 / 0 (0%)"},
                           Row{1'000'000'000'000, 2'000'000'000'000, "1000000000000 / 2000000000000 (50%)"}}) {
        EXPECT_EQ(LobbyProfileDetailNode::statisticsText(row.wins, row.rounds), row.text) << row.wins;
    }
}

TEST_F(LobbyProfileTest, TheCardNamesTheMembershipAndCutsALongNickname) {
    struct Row {
        std::string status;
        std::string_view memberTitle, vip;
    };
    // The last two rows share verify 4, but with multi_gmoney 1 and verifying 6 the card no longer
    // names the black card and offers the upgrade again.
    for (const Row& row : {Row{R"({"verify":0,"verifying":6})", "訪客", "升級VIP"},
                           Row{R"({"verify":4,"verifying":0})", "黑卡會員", "維持VIP"},
                           Row{R"({"verify":4,"verifying":6,"multi_gmoney":1})", "認證會員", "升級VIP"}}) {
        readStatus(row.status);
        enterLobby();
        EXPECT_EQ(card().getMemberTitleLabel()->getString(), row.memberTitle) << row.status;
        EXPECT_EQ(card().getVipCaption()->getString(), row.vip) << row.status;
    }

    readStatus(R"({"nickname":"短名"})");
    enterLobby();
    EXPECT_FALSE(card().getMoreMark()->isVisible());
    readStatus(R"({"nickname":"一個非常非常非常長的暱稱"})");
    post(SessionStatusDone);
    // Makes sure that the name really is too wide in the font used; otherwise a missing mark would
    // say nothing.
    ASSERT_GT(card().getNameLabel()->getContentSize().width, LobbyProfileDetailNode::kNameWidth);
    EXPECT_TRUE(card().getMoreMark()->isVisible());
}

TEST_F(LobbyProfileTest, SocialAndRestrictedAccountsCannotEditTheirPhoto) {
    for (const LoginFlag flag : {LoginFlag::Account, LoginFlag::Guest, LoginFlag::Facebook, LoginFlag::Twitter}) {
        profile().setLoginFlag(flag);
        enterLobby();
        const bool editable = flag == LoginFlag::Account || flag == LoginFlag::Guest;
        EXPECT_EQ(card().getEditStrip()->isVisible(), editable) << static_cast<int>(flag);
        EXPECT_EQ(card().getPhotoButton()->isVisible(), editable) << static_cast<int>(flag);
    }
    // Back to an account that may edit, so only multi_gmoney can be what hides the strip.
    profile().setLoginFlag(LoginFlag::Account);
    readStatus(R"({"multi_gmoney":1})");
    enterLobby();
    EXPECT_FALSE(card().getEditStrip()->isVisible());
}

TEST_F(LobbyProfileTest, TheBestHandShowsTheCardsThatHavePictures) {
    enterLobby();
    EXPECT_EQ(card().getBestHand(), nullptr);
    // The card starts hidden, and its texts have to be visible to be counted.
    card().setVisible(true);
    EXPECT_EQ(std::ranges::count(shownTexts(card()), std::string("目前無記錄")), 2) << "no best win, no best hand";

    // The hand is read two characters at a time: 1T, 9Z, 1Q, 1K and 11. There is no picture for
    // 9Z, so four sprites remain.
    readStatus(R"({"best_win":"250000","best_card":"1T9Z1Q1K11"})");
    enterLobby();
    EXPECT_EQ(card().getBestWinLabel()->getString(), "$250,000");
    ASSERT_NE(card().getBestHand(), nullptr);
    std::vector<std::string> cards;
    for (const Ref<Node>& child : card().getBestHand()->getChildren()) {
        cards.push_back(dynamic_cast<Sprite&>(*child).getName());
    }
    EXPECT_THAT(cards, ElementsAre("lobby_card_1T.png", "lobby_card_1Q.png", "lobby_card_1K.png", "lobby_card_11.png"));
    // Child 1 is the third card of the hand, 1Q, so it stands two steps of 22 from the first place
    // and not one.
    EXPECT_FLOAT_EQ(card().getBestHand()->getChildren()[1]->getPosition().x,
                    CodeUtility::nScreen_Bonus_Width / 4 + 30 + 2 * 22)
        << "a card without a picture keeps its place empty";
}

TEST_F(LobbyProfileTest, AnItemPictureIsFetchedOnceMissingAndShownWhenItArrives) {
    readStatus(R"({"accessory":"ring_7","medal":"../../settings"})");
    enterLobby();
    EXPECT_EQ(card().getAccessorySlot()->getFaces().normal->getChildren()[0]->getChildren().size(), 1u)
        << "the empty slot with its gift";
    // The medal's name would lead out of the picture folder, so only ring_7 is asked for.
    EXPECT_THAT(shopDownloads(), ElementsAre(shopPictureAddress("ring_7"))) << "an unsafe name asks for nothing";

    const std::string png = support::encodePng(support::filledBitmap(40, 40, {}));
    // The file has to be there before the notification, which carries just the name and leaves the
    // slot to load the picture from its path.
    ASSERT_TRUE(files().write(shopPicturePath("ring_7"), png));
    post(ShopPicDownloadDone, "ring_7");
    const auto* picture =
        dynamic_cast<const Sprite*>(card().getAccessorySlot()->getFaces().normal->getChildren()[0].get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getName(), shopPicturePath("ring_7"));
    EXPECT_EQ(card().getAccessorySlot()->getContentSize(), (Size{30, 30}));
    EXPECT_EQ(card().getAccessorySlot()->getFaces().pressed->getOpacity(), 150);
}

TEST_F(LobbyProfileTest, APhotoThatArrivesWhileTheEngineIsPausedWaitsForItToRun) {
    enterLobby();
    EXPECT_EQ(badge().getPhoto()->getName(), "Tollumar.png");

    const std::string png = support::encodePng(support::filledBitmap(64, 64, {}));
    // The bytes arrive before the pause with no frame in between, so the photo stays the default
    // until the engine runs again.
    profile().notifyFileReadDone({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    director().pause();
    wait(0.2f);
    EXPECT_EQ(badge().getPhoto()->getName(), "Tollumar.png");
    director().resume();
    wait(2 * support::kFrame);
    // Checked first, because two null pointers would also pass the comparison with the cached
    // texture.
    EXPECT_NE(badge().getPhoto()->getTexture(), nullptr);
    EXPECT_EQ(badge().getPhoto()->getTexture(), textures().find("MyProfilePhoto").get());
    EXPECT_EQ(badge().getPhoto()->getBoundingBox().size, (Size{38, 38}));
    EXPECT_EQ(card().getPhoto()->getBoundingBox().size, (Size{56, 56}));

    // Bytes that are no picture give the default photo again.
    profile().notifyFileReadDone({reinterpret_cast<const std::uint8_t*>("not a picture"), 13});
    wait(2 * support::kFrame);
    EXPECT_EQ(badge().getPhoto()->getName(), "Tollumar.png");
    EXPECT_EQ(card().getPhoto()->getName(), "Tollumar.png");
}

TEST_F(LobbyProfileTest, AChosenTitleReplacesTheWornOne) {
    // The three escaped bytes are the UTF-8 form of 王.
    readStatus(R"({"name_title":"%E7%8E%8B"})");
    enterLobby();
    EXPECT_EQ(card().getTitleLabel()->getString(), "王") << "the server sends it URL-encoded";
    Ref<LvNameParam> title = LvNameParam::create();
    post(ChangeTitleName, title);
    EXPECT_EQ(card().getTitleLabel()->getString(), "王") << "an empty title changes nothing";
    title->setTitleStr("賭神");
    post(ChangeTitleName, title);
    EXPECT_EQ(card().getTitleLabel()->getString(), "賭神");
}

}  // namespace
