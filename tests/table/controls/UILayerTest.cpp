#include <gmock/gmock.h>

#include "core/app/SceneTag.h"
#include "core/data/SocketKey.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/table/GameDataNotifications.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/chips/ChipsLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/RaiseLayer.h"
#include "table/controls/UIOptionLayer.h"
#include "table/seats/SeatNotifications.h"
#include "tests/table/controls/ControlsFixture.h"

using namespace morvo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class UILayerTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        showBar();
        host.clear();
    }

    /// The ticked pre-action boxes on screen.
    int tickedBoxes() const {
        int ticked = 0;
        // Counts over the whole tree of the bar, whatever state it is in.
        countTicked(*bar, ticked);
        return ticked;
    }

    int vibrations() const { return static_cast<int>(host.callsTo("vibration_").size()); }

private:
    static void countTicked(const Node& node, int& ticked) {
        // A hidden node hides its children too, so the whole branch is skipped. A tick left in a
        // menu that is not showing does not count.
        if (!node.isVisible()) return;
        // A ticked box is recognised by its sprite frame's name, so renaming the picture would
        // make the count drop to 0.
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
            sprite && sprite->getName() == "game_ui_box_down.png") {
            ++ticked;
        }
        for (const Ref<Node>& child : node.getChildren()) countTicked(*child, ticked);
    }
};

TEST_F(UILayerTest, EachStateShowsItsButtonsOrItsText) {
    // Gives the CustomText case its line; category 6 is the full house.
    bar->setScore("Ann", 6);
    const struct {
        MenuTags tag;
        std::vector<std::string> texts;
    } cases[] = {
        {MenuTags::TurnCheck, {"棄牌", "過牌", "加注"}},
        {MenuTags::TurnCall, {"棄牌", "跟注", "加注"}},
        {MenuTags::PreAction, {"棄牌", "過牌", "無條件跟注"}},
        {MenuTags::TurnAllInOnly, {"棄牌", "跟注", "All in"}},
        {MenuTags::Idle, {}},
        {MenuTags::HandStarting, {"本局即將開始"}},
        {MenuTags::WaitNextHand, {"請等待下一局"}},
        {MenuTags::ChooseSeat, {"請選擇座位"}},
        {MenuTags::CustomText, {"恭喜", "Ann", "以", "葫蘆", "獲勝"}},
    };
    // One bar goes through the states in turn, so each case also proves that the texts of the
    // state before are gone. CustomText comes last because the check after the loop expects its
    // line to stay.
    for (const auto& [tag, texts] : cases) {
        bar->menuSetting(tag);
        EXPECT_EQ(bar->getMenuC(), tag);
        EXPECT_EQ(shownTexts(*bar), texts) << static_cast<int>(tag);
    }
    // A value that is no state is kept, and changes nothing on screen.
    bar->menuSetting(static_cast<MenuTags>(5));
    EXPECT_EQ(static_cast<int>(bar->getMenuC()), 5);
    EXPECT_THAT(shownTexts(*bar), ElementsAre("恭喜", "Ann", "以", "葫蘆", "獲勝"));
}

TEST_F(UILayerTest, TurnFiguresPickTheButtonsAndTheAmountToCallWhileTheStackChanges) {
    bar->setRaiseInfo(5'000, 400, 0, 200);
    // Nothing to call means a check, even with 200 already in front.
    EXPECT_EQ(bar->getMenuC(), MenuTags::TurnCheck);
    EXPECT_THAT(shownTexts(*bar), ElementsAre("棄牌", "過牌", "加注"));

    bar->setRaiseInfo(5'000, 800, 200, 200);
    // The stack and the bet in front make 5,200, which reaches past the minimum of 800, so a raise
    // is on offer beside the call of 200.
    EXPECT_EQ(bar->getMenuC(), MenuTags::TurnCall);
    EXPECT_THAT(shownTexts(*bar), ElementsAre("棄牌", "跟注", "加注", "200"));
    // The amount stands wholly on the screen.
    const engine::Label* amount = support::shownLabel(*bar, "200");
    ASSERT_NE(amount, nullptr);
    // A label's bounding box is in its parent's coordinates, so it is the parent that converts it
    // to the world's.
    EXPECT_GE(amount->getParent()->convertToWorldSpace(amount->getBoundingBox().origin).y, 0);

    // The own stack drops under the minimum raise: call or all-in, the call at most the stack.
    post(MoneyChange, "150");
    // 150 in the stack and 200 in front make 350, short of the minimum of 800. The call shrinks
    // from 200 to 150.
    EXPECT_EQ(bar->getMenuC(), MenuTags::TurnAllInOnly);
    EXPECT_THAT(shownTexts(*bar), ElementsAre("棄牌", "跟注", "All in", "150"));

    // After the turn the bar no longer follows the stack.
    post(UnListenMoneyChange);
    // 90,000 would bring the raise button back if the bar were still listening.
    post(MoneyChange, "90000");
    EXPECT_EQ(bar->getMenuC(), MenuTags::TurnAllInOnly);
    bar->menuSetting(MenuTags::Idle);
    EXPECT_THAT(shownTexts(*bar), IsEmpty());
}

TEST_F(UILayerTest, BettingButtonsSendTheirCommands) {
    listen(GameSuccess);
    bar->setRaiseInfo(5'000, 400, 0, 0);
    tap(barButton(0));
    // No new figures are given after the fold, so the bar must still take this tap in the same
    // turn.
    tap(barButton(1));
    bar->setRaiseInfo(5'000, 800, 200, 0);
    tap(barButton(1));
    EXPECT_THAT(host.sentLines(), ElementsAre("fold", "check", "call"));
    // The three commands together post this notification exactly once.
    EXPECT_THAT(heard, ElementsAre("NotifyGameSuccess"));

    // All-in only: every tap on the third button is the all-in itself, and opens nothing.
    host.clear();
    // 300 chips are below both the 400 to call and the minimum of 800, so the third button is the
    // all-in and the call shows 300.
    bar->setRaiseInfo(300, 800, 400, 0);
    tap(barButton(2));
    tap(barButton(2));
    EXPECT_THAT(host.sentLines(), ElementsAre("allin", "allin"));
    EXPECT_FALSE(bar->getRaiseLayer()->isVisible());
    EXPECT_THAT(shownTexts(*bar), ElementsAre("棄牌", "跟注", "All in", "300"));
}

TEST_F(UILayerTest, RaiseButtonOpensThePanelWhoseOkStandsOnIt) {
    bar->setRaiseInfo(5'000, 800, 200, 0);
    tap(barButton(2));
    EXPECT_TRUE(bar->getRaiseLayer()->isVisible());
    // The panel's OK is on the raise button's place.
    tap(barButton(2));
    // The panel opens at the minimum, so confirming at once raises to 800.
    EXPECT_THAT(host.sentLines(), ElementsAre("raise 800"));
    EXPECT_FALSE(bar->getRaiseLayer()->isVisible());
    // The raise button is up again, so the next tap opens the panel again.
    tap(barButton(2));
    EXPECT_TRUE(bar->getRaiseLayer()->isVisible());
    // Any change of state closes it.
    bar->menuSetting(MenuTags::PreAction);
    EXPECT_FALSE(bar->getRaiseLayer()->isVisible());
}

TEST_F(UILayerTest, PreActionsExcludeEachOther) {
    bar->menuSetting(MenuTags::PreAction);
    tap(barButton(0));
    // Arming only notes the choice. The check at the end of the test confirms that none of these
    // taps sent a command.
    EXPECT_EQ(bar->getMenuWaitCmd(), UILayer::kWaitFold);
    tap(barButton(1));
    EXPECT_EQ(bar->getMenuWaitCmd(), UILayer::kWaitCheck);
    // Arming the check has to untick the fold box, so there is still one tick.
    EXPECT_EQ(tickedBoxes(), 1);
    tap(barButton(2));
    EXPECT_EQ(bar->getMenuWaitCmd(), UILayer::kWaitCall);
    EXPECT_EQ(tickedBoxes(), 1);
    // A second tap disarms.
    tap(barButton(2));
    EXPECT_EQ(bar->getMenuWaitCmd(), UILayer::kWaitNone);
    EXPECT_EQ(tickedBoxes(), 0);

    tap(barButton(0));
    // Clears the armed fold together with its tick, without a tap from the player.
    bar->cleanAllWait();
    EXPECT_EQ(bar->getMenuWaitCmd(), UILayer::kWaitNone);
    EXPECT_EQ(tickedBoxes(), 0);
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

TEST_F(UILayerTest, TheArmedPreActionIsCarriedOutWhenTheTurnComes) {
    const struct {
        int box;  // the bar button of the check box, or -1 for none
        Money toCall;
        std::vector<std::string> lines;
        int vibrations;
    } cases[] = {
        {0, 200, {"fold"}, 0},
        {1, 0, {"check"}, 0},
        // Never a check against a bet: the player decides.
        {1, 200, {}, 1},
        {2, 200, {"call"}, 0},
        {-1, 200, {}, 1},
    };
    for (const auto& [box, toCall, lines, vibrationCount] : cases) {
        host.clear();
        // Shows the check boxes again, with nothing armed since the case before.
        bar->menuSetting(MenuTags::PreAction);
        if (box >= 0) tap(barButton(box));
        // This is the moment the turn arrives, with toCall as the price of staying in. A fold and
        // a call go out at any price in these cases, a check only at 0. When nothing is sent the
        // device vibrates once to call the player.
        bar->carryOutPreAction(toCall);
        EXPECT_EQ(host.sentLines(), lines) << box << " " << toCall;
        EXPECT_EQ(vibrations(), vibrationCount) << box << " " << toCall;
        // Armed or not, carried out or not, the choice is used up by one turn.
        EXPECT_EQ(bar->getMenuWaitCmd(), UILayer::kWaitNone);
        EXPECT_EQ(tickedBoxes(), 0);
    }
}

TEST_F(UILayerTest, TutorialPlaysOnlyOnTheTurnsOfANewPlayer) {
    const std::vector<std::string> turn{"棄牌", "過牌", "加注", "下局再戰", "先跟再說", "好牌就加注!"};
    profile().setLevel(1);
    bar->menuSetting(MenuTags::TurnCheck);
    // Long enough for all three bubbles to have appeared one after another.
    wait(3.5f);
    EXPECT_EQ(shownTexts(*bar), turn);
    // No bubble stays behind the raise panel.
    tapAndSettle(barButton(2));
    // The bar stays in the same state here, so it is the opening of the panel that has to remove
    // the bubble, not a change of state.
    ASSERT_TRUE(bar->getRaiseLayer()->isVisible());
    EXPECT_THAT(shownTexts(*bar), Not(Contains("好牌就加注!")));
    bar->menuSetting(MenuTags::PreAction);
    EXPECT_THAT(shownTexts(*bar), ElementsAre("棄牌", "過牌", "無條件跟注"));
    bar->menuSetting(MenuTags::WaitNextHand);
    EXPECT_THAT(shownTexts(*bar), ElementsAre("請等待下一局"));

    // One level up the player no longer counts as new, and the same wait brings no bubbles.
    profile().setLevel(2);
    bar->menuSetting(MenuTags::TurnCheck);
    wait(3.5f);
    EXPECT_THAT(shownTexts(*bar), ElementsAre("棄牌", "過牌", "加注"));
}

TEST_F(UILayerTest, ResultLineNamesTheWinnerAndTheHand) {
    const struct {
        std::string name;
        int category;
        std::vector<std::string> texts;
    } cases[] = {
        {"Ann", 6, {"恭喜", "Ann", "以", "葫蘆", "獲勝"}},
        {"Ann", 9, {"恭喜", "Ann", "以", "同花大順", "獲勝"}},
        // No showdown.
        {"Ann", -1, {"恭喜", "Ann", "獲勝"}},
        // A split pot.
        {"", 1, {"同為", "一對", "平手"}},
        // A category that the server does not send names no hand.
        {"Ann", 10, {"恭喜", "Ann", "以", "獲勝"}},
    };
    // The line is already showing when the scores arrive, so setScore must rebuild it in place and
    // leave no text of the winner before.
    bar->menuSetting(MenuTags::CustomText);
    for (const auto& [name, category, texts] : cases) {
        bar->setScore(name, category);
        EXPECT_EQ(shownTexts(*bar), texts) << name << " " << category;
    }
}

TEST_F(UILayerTest, LeavingForTheLobbySendsAndCleansEvenWithoutAController) {
    listen(CloseOption);
    // Puts a message in the queue, so that the count of 0 below proves it was emptied.
    game().addNewQueueElement(SocketKey::TableSeats, "[]");
    post(GameBackToLobby);
    EXPECT_THAT(host.sentLines(), ElementsAre("toLobby"));
    EXPECT_THAT(heard, ElementsAre("NotifyCloseOption"));
    // The flag is cleared here although no controller exists to take part in leaving.
    EXPECT_FALSE(bar->getInGameFlag());
    EXPECT_EQ(game().getQueuedMessageCount(), 0u);
    // The scene change takes effect with the next frame.
    wait(support::kFrame);
    EXPECT_EQ(director().getRunningScene()->getTag(), static_cast<int>(SceneTag::Lobby));
}

TEST_F(UILayerTest, StandingUpGoesThroughTheController) {
    listen(CloseStand);
    listen(CloseOption);
    post(GameStandUp);
    post(SNGLeaveProcess);
    // Without a controller both requests are dropped, and no "stand" reaches the server.
    EXPECT_THAT(host.sentLines(), IsEmpty());

    // From here until the end of the test the bar finds a controller, which records each question
    // and order in asked.
    controls_test::StandInTable table;
    post(GameStandUp);
    EXPECT_THAT(host.sentLines(), ElementsAre("stand"));
    EXPECT_THAT(table.asked, ElementsAre("wasClickStand", "gameTips 0", "tipStatus 0"));
    EXPECT_THAT(heard, ElementsAre("NotifyCloseStand", "NotifyCloseOption"));

    // Leaving a sit-and-go stands up too, and keeps the option menu as it is.
    host.clear();
    table.asked.clear();
    heard.clear();
    post(SNGLeaveProcess);
    EXPECT_THAT(host.sentLines(), ElementsAre("stand"));
    // Unlike a plain stand-up, this one does not report wasClickStand and closes neither the stand
    // item nor the menu.
    EXPECT_THAT(table.asked, ElementsAre("gameTips 0", "tipStatus 0"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(UILayerTest, ChangingTableRejoinsAtTheSameBlindFromTheBlindLists) {
    game().setGameBlind(200);
    const struct {
        int page;
        // Pages 1 and 4 rejoin with the blind of 200; pages 0 and 2 send the command without a
        // blind.
        std::string line;
    } cases[] = {{1, "quickJoinP 200"}, {4, "quickJoinP 200"}, {0, "quickJoinP"}, {2, "quickJoinP"}};
    controls_test::StandInTable table;
    // Observed by hand rather than with listen, because the alert's text is what matters. A
    // missing text is recorded as "?".
    listener.observe(GameSimpleAlert, [this](Text* text) { heard.push_back(text ? text->value : "?"); });
    listen(CloseStand);
    listen(CloseReplace);
    for (const auto& [page, line] : cases) {
        host.clear();
        heard.clear();
        table.asked.clear();
        GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(page);
        // Each round queues a message of the old table, which must be gone once the change is
        // under way.
        game().addNewQueueElement(SocketKey::TableSeats, "[]");
        // Starts from a different state, so that HandStarting afterwards can only come from the
        // change of table.
        bar->menuSetting(MenuTags::CustomText);
        post(GameChangeRoom);
        EXPECT_THAT(host.sentLines(), ElementsAre(line)) << page;
        EXPECT_THAT(table.asked, ElementsAre("replaceProcess", "sitsAllNoVisible"));
        EXPECT_THAT(heard, ElementsAre("NotifyCloseStand", "NotifyCloseReplace", "正在更換房間"));
        EXPECT_EQ(game().getQueuedMessageCount(), 0u);
        EXPECT_EQ(bar->getMenuC(), MenuTags::HandStarting);
    }

    // Not while the controller is already moving.
    host.clear();
    // With a move in progress a second request must send nothing, or the player would join twice.
    table.replacing = true;
    post(GameChangeRoom);
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

TEST_F(UILayerTest, BackKeyAsksLikeTheOptionMenusBackItem) {
    listenForDialogs();
    post(GameSceneBackKey);
    // Dialog 15 is the one that the menu's back item shows when money is at stake. The key asks
    // and does not leave by itself.
    EXPECT_THAT(heard, ElementsAre("dialog 15"));
}

TEST_F(UILayerTest, EmoticonButtonAsksForFreshListsAndGreysWhileBarred) {
    tapAndSettle(faceButton());
    // The button waits for the picker to close before it can be pressed again.
    EXPECT_TRUE(bar->getEmoticonsLayer()->isOpen());
    bar->getEmoticonsLayer()->close();
    // Gives the picker time to finish closing, so the next tap finds the button ready.
    wait(1);
    bar->setIsCanFace(false);
    tap(faceButton());
    // The lines are counted over both taps, the second with emoticons barred, and the pair of list
    // requests is expected twice.
    EXPECT_THAT(host.sentLines(),
                ElementsAre("store_mood_backpack", "act_moods_backpack", "store_mood_backpack", "act_moods_backpack"));
}

TEST_F(UILayerTest, OptionButtonGivesWayToTheOptionMenuAndComesBack) {
    UIOptionLayer& menu = *bar->getOptionLayer();
    tapAndSettle(optionButton());
    EXPECT_TRUE(menu.isVisible());
    // Full width shows that the menu has finished opening and is not caught halfway.
    EXPECT_FLOAT_EQ(menu.getScaleX(), 1);
    // The close item.
    tapAndSettle(optionItem(0));
    EXPECT_FALSE(menu.isVisible());
    tapAndSettle(optionButton());
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(UILayerTest, TheBarIsTheTablesOneControlBar) {
    // The static accessor finds the bar that the fixture put on the table.
    EXPECT_EQ(UILayer::uiLayer(), bar.get());
    EXPECT_EQ(bar->getMenuC(), MenuTags::WaitNextHand);
    EXPECT_TRUE(bar->getIsCanFace());
    bar->removeFromParent();
    // The scene and the fixture each hold the bar, so both must let go before it is destroyed and
    // the accessor returns null.
    bar = nullptr;
    wait(support::kFrame);
    EXPECT_EQ(UILayer::uiLayer(), nullptr);
}

}  // namespace
