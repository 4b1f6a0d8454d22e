/*
 * Opens the player card by posting a seat's record, feeds it the table's answers as JSON through
 * the game data, and checks its texts, its buttons and the lines sent to the host. Which buttons
 * show depends on whose card it is, the friend flag in the answer, the scene's tag and the
 * presence of a table controller. The fixture has no controller of its own, so the test of the
 * analysis switch makes one. Opening and closing slide the card, hence the waits of half a second.
 */
#include "core/app/SceneTag.h"
#include "core/data/table/GameDataNotifications.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/profile/PlayerProfileLayer.h"
#include "table/seats/SeatNotifications.h"
#include "tests/table/TableLinksFixture.h"
#include "tests/table/emotes/EmotesFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

class PlayerProfileLayerTest : public emotes_test::EmotesTest {
protected:
    void SetUp() override {
        EmotesTest::SetUp();
        engine::SpriteSheet::keepLoaded("game/cards.plist");
        card = scene().addChild(PlayerProfileLayer::create());
        // The raw literal keeps its backslash, and the requests expected below carry the same
        // bo\"b, so the two spellings have to change together.
        seatPlayers({{0, "me"}, {3, "ann"}, {5, R"(bo\"b)"}});
        listen(ShowShop);
    }

    void open(int seat) {
        post(ShowPlayerProfile, Ref<PlayerData>(&record(seat)));
        wait(0.5f);
    }

    /// The table's answer about a player.
    static void details(std::string_view account, int won, int played, Money bestWin, int friendFlag = 0) {
        Json::Value answer(Json::objectValue);
        answer["userid"] = std::string(account);
        answer["win"] = won;
        answer["totalround"] = played;
        answer["winmax"] = static_cast<Json::Int64>(bestWin);
        answer["best_card"] = "1T1J1Q1K11";
        answer["level"] = 12;
        answer["game_center_relation"]["isfriend"] = friendFlag;
        data().processKeyValue(SocketKey::TablePlayerProfile, Json::FastWriter().write(answer));
    }

    /// The labels of the card that show a text.
    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        collect(*card, shown);
        return shown;
    }
    static void collect(const Node& node, std::vector<std::string>& shown) {
        for (const Ref<Node>& child : node.getChildren()) {
            // A hidden node is skipped with everything under it, so a visible label inside a
            // hidden panel does not count as shown. The card's own visibility is not looked at.
            if (!child->isVisible()) continue;
            if (const auto* label = dynamic_cast<const Label*>(child.get()); label && !label->getString().empty())
                shown.push_back(label->getString());
            collect(*child, shown);
        }
    }

    PlayerProfileLayer* card = nullptr;
};

TEST_F(PlayerProfileLayerTest, ASeatOpensTheCardAndAsksForTheDetailsOnce) {
    EXPECT_FALSE(card->isVisible());
    open(5);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->getPosition(), visibleOrigin());
    // The account is written as JSON, whatever it holds.
    EXPECT_THAT(host.sentLines(), ElementsAre(R"(fetch_ingame_userinfo {"userid":"bo\"b"})"));
    open(3);
    // Three openings lead to two requests. No answer has arrived in between, so the card must
    // remember that it asked, not just what it received.
    open(5);
    EXPECT_THAT(host.sentLines(), ElementsAre(R"(fetch_ingame_userinfo {"userid":"bo\"b"})",
                                              R"(fetch_ingame_userinfo {"userid":"ann"})"));
    EXPECT_EQ(card->getPlayerData(), &record(5));
}

TEST_F(PlayerProfileLayerTest, TheRecordShowsItsWinRateBestWinAndBestHand) {
    open(3);
    details("ann", 3, 7, 25000);
    const std::vector<std::string> shown = texts();
    // 3 of 7 is 42.86 percent and shows as 42: the rate is cut off, not rounded.
    EXPECT_THAT(shown, testing::IsSupersetOf({"ann", "Lv.12", "3 / 7 (42%)", "$25,000"}));
    // Five cards of the best hand, no "no record".
    EXPECT_THAT(shown, testing::Not(testing::Contains("目前無記錄")));

    // With no rounds played the rate must come out as 0 without a division by zero. The answer
    // still carries the best hand, yet the "no record" text is expected twice.
    details("ann", 0, 0, 0);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"0/0 (0%)"}));
    EXPECT_EQ(std::ranges::count(texts(), std::string("目前無記錄")), 2);
}

TEST_F(PlayerProfileLayerTest, FriendAndGiftButtonsFollowWhoseCardItIs) {
    const float quarter = CodeUtility::nScreen_Bonus_Width / 4;
    // Another player: both; adding a friend sends its line and closes the card.
    open(5);
    EXPECT_TRUE(card->getAddFriendItem()->isVisible());
    EXPECT_TRUE(card->getSendGiftItem()->isVisible());
    // Opening the card has already sent the request for details, which would otherwise stand
    // before the line checked here.
    host.clear();
    card->otherMenuItemClick(*card->getAddFriendItem());
    EXPECT_THAT(host.sentLines(), ElementsAre(R"(add_friend {"userid":"bo\"b"})"));
    wait(0.5f);
    EXPECT_FALSE(card->isVisible());

    // A friend: the gift alone, centred; it opens the shop for that player.
    open(3);
    // The friend flag arrives when the card is already open, so the buttons have to be arranged
    // again on the answer.
    details("ann", 1, 2, 10, 1);
    EXPECT_FALSE(card->getAddFriendItem()->isVisible());
    EXPECT_EQ(card->getSendGiftItem()->getPosition().x, quarter + 74);
    card->otherMenuItemClick(*card->getSendGiftItem());
    EXPECT_THAT(heard, ElementsAre("NotifyShowShop ann"));

    // The own card: neither, and no analysis switch without a table controller.
    open(0);
    EXPECT_FALSE(card->getAddFriendItem()->isVisible());
    EXPECT_FALSE(card->getSendGiftItem()->isVisible());
    EXPECT_FALSE(card->getAnalysisItem()->isVisible());
}

TEST_F(PlayerProfileLayerTest, TheOwnCardSwitchesTheAnalysisAsTheTableReportsIt) {
    // A table controller has to exist before the own card opens, or the card shows no analysis
    // switch.
    table_test::FakeLinks table;
    setSceneTag(scene(), SceneTag::Game);
    listen(GameSimpleAlert);
    MenuButton& analysis = *card->getAnalysisItem();
    table.caStatus = -1;
    open(0);
    ASSERT_TRUE(analysis.isVisible());
    ASSERT_TRUE(analysis.isEnabled());
    host.clear();
    card->cardAnalyseButtonClick();
    EXPECT_THAT(host.sentLines(), ElementsAre("control_card_analysis 1"));
    // Held until the table answers: locked it stays disabled, on it offers to switch off.
    EXPECT_FALSE(analysis.isEnabled());
    // The status is changed before the notification, because the card reads it from the table when
    // the notification comes. Status -1 offers to switch on, 0 keeps the button disabled, and 1
    // offers to switch off.
    table.caStatus = 0;
    post(UpdateCardAnalyse);
    EXPECT_FALSE(analysis.isEnabled());
    table.caStatus = 1;
    post(UpdateCardAnalyse);
    ASSERT_TRUE(analysis.isEnabled());
    card->cardAnalyseButtonClick();
    EXPECT_THAT(host.sentLines(), ElementsAre("control_card_analysis 1", "control_card_analysis 0"));
    EXPECT_THAT(heard,
                ElementsAre("NotifyGameSimpleAlert 牌力分析已開啟", "NotifyGameSimpleAlert 牌力分析於下一回合關閉"));
    // Another player's card has no switch.
    open(3);
    EXPECT_FALSE(analysis.isVisible());
}

TEST_F(PlayerProfileLayerTest, AtTheBonusTableTheCardOnlyShows) {
    // The tag is set before the card opens, since the buttons are checked right after opening.
    // Accessory and medal are disabled, while the other three are hidden.
    setSceneTag(scene(), SceneTag::Bonus);
    open(3);
    EXPECT_FALSE(card->getAddFriendItem()->isVisible());
    EXPECT_FALSE(card->getSendGiftItem()->isVisible());
    EXPECT_FALSE(card->getAnalysisItem()->isVisible());
    EXPECT_FALSE(card->getAccessoryItem()->isEnabled());
    EXPECT_FALSE(card->getMedalItem()->isEnabled());
}

TEST_F(PlayerProfileLayerTest, ATouchOutsideClosesTheCardAndPassesOn) {
    open(3);
    const Point outside = visibleOrigin() + Point{visibleSize().width - 5, 5};
    // The card starts to close but returns false, so the same touch can still reach a seat below
    // it.
    EXPECT_FALSE(card->onTouchBegan({0, outside, outside, outside}));
    wait(0.5f);
    EXPECT_FALSE(card->isVisible());
    // Another seat opens it again, with that seat's player, sliding in once.
    open(5);
    EXPECT_TRUE(card->isVisible());
    post(CloseGameDialog);
    wait(0.5f);
    EXPECT_FALSE(card->isVisible());
    // Closing hides the card and keeps its player, so a closed card still refers to the record it
    // showed last.
    EXPECT_EQ(card->getPlayerData(), &record(5));
}

}  // namespace
