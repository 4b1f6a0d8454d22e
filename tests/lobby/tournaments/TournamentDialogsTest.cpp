/*
 * Runs the sit-and-go and tournament dialogs on the lobby's home page, from the server's message
 * to the line that a button sends back. Messages go into `CompeteData` and `GameData`, the dialogs
 * open or are created from that state, and the tests read their labels and press their buttons.
 * Two records collect the results: `host` holds the lines sent to the server and `heard` the
 * notifications and message boxes. Setup steps fill both as well, so they are cleared before the
 * part under test.
 */
#include "core/data/compete/CompeteData.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/tournaments/SNGDialogLayer.h"
#include "lobby/tournaments/SNGRankDialogLayer.h"
#include "lobby/tournaments/TournamentDialogLayer.h"
#include "lobby/tournaments/TournamentRoomLayer.h"
#include "tests/lobby/LobbyFixture.h"

using namespace morvo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Levels of 2,000, 10,000 and 50,000 coins, the last for players of level 10 and more, the second too dear.
constexpr std::string_view kThreeLevels = R"({"fee":[
    {"fee":"2000","charge":"200","level":1,"available":1,"awards":[{"tmoney":6000},{"tmoney":3000},{"tmoney":1000}]},
    {"fee":"10000","charge":"1000","level":1,"available":0,"awards":[{"tmoney":30000},{"tmoney":15000},{"tmoney":5000}]},
    {"fee":"50000","charge":"5000","level":10,"available":1,"awards":[{"tmoney":150000},{"tmoney":75000},{"tmoney":25000}]}]})";

// Fees rise by 100 a level, so a count of 3 gives 100, 200 and 300. The doubled braces are format
// escapes for the JSON's own.
std::string levelsOfCount(int count) {
    std::string list = R"({"fee":[)";
    for (int i = 0; i < count; ++i) {
        list += fmt::format(R"({}{{"fee":"{}","charge":"10","level":1,"available":1}})", i ? "," : "", 100 * (i + 1));
    }
    return list + "]}";
}

class TournamentDialogsTest : public lobby_test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        listen(GameBackToLobby);
        listen(SNGRestartProcess);
        // Boxes go into `heard` as type and text, beside the notification names, so one matcher
        // checks both. A notification without a parameter adds nothing.
        listener.observe(ShowLobbyDialog, [this](LobbyDialogParam* param) {
            if (param)
                heard.push_back(
                    fmt::format("box {} {}", static_cast<int>(param->getDialogType()), param->getDialogString()));
        });
        enterLobby();
        // Level 8 is below the 10 that the third level asks for, and 20,000 coins cover the first
        // two levels but not the third.
        profile().setLevel(8);
        profile().setTMoney(20'000);
        host.clear();
    }

    static CompeteData& compete() { return *GameGlobal::dataModal->competeData; }
    static GameData& table() { return *GameGlobal::dataModal->gameData; }

    // Collects the dialogs of one type among the page's direct children, in child order. The
    // pointers are borrowed and stay valid only while something else holds the nodes.
    template <class Dialog>
    std::vector<Dialog*> onHomePage() const {
        std::vector<Dialog*> found;
        for (const Ref<Node>& child : lobby->getHomePage()->getChildren()) {
            if (auto* dialog = dynamic_cast<Dialog*>(child.get())) found.push_back(dialog);
        }
        return found;
    }

    SNGDialogLayer& openLevels(std::string_view list) {
        compete().processKeyValue(SocketKey::CompeteSitAndGoList, list);
        wait(ModalDialog::kOpenSeconds + support::kFrame);
        // An ASSERT would not compile here, because it returns without a value and this function
        // returns a reference.
        EXPECT_EQ(onHomePage<SNGDialogLayer>().size(), 1u);
        return *onHomePage<SNGDialogLayer>().front();
    }

    /// A sit-and-go table of these levels, joined at `joined`.
    void sitAndGoJoined(int joined) {
        // Feeding the list also opens an entry dialog, which is removed again so that later counts
        // and texts are not mixed with it. Clearing both records comes last, to drop what these
        // steps caused.
        compete().processKeyValue(SocketKey::CompeteSitAndGoList, kThreeLevels);
        for (SNGDialogLayer* dialog : onHomePage<SNGDialogLayer>()) dialog->removeFromParent();
        compete().setSNGJoinIndex(joined);
        table().processKeyValue(SocketKey::TableEnter, "15 4");
        host.clear();
        heard.clear();
    }

    static void press(MenuItem* button) {
        // A failed assertion leaves just this helper. The test itself goes on to its next line.
        ASSERT_NE(button, nullptr);
        button->activate();
    }

    /// The menu item that shows this text.
    static MenuItem* buttonReading(const Node& dialog, std::string_view text) {
        MenuItem* found = nullptr;
        // The walk does not stop at a match, so the check on `found` keeps the first item in tree
        // order. The cast drops const because the walk hands out const nodes and callers want an
        // item they can press.
        walk(dialog, [&](const Node& node) {
            if (auto* item = dynamic_cast<MenuItem*>(const_cast<Node*>(&node)); item && !found) {
                const std::vector<std::string> texts = shownTexts(*item);
                if (std::ranges::find(texts, text) != texts.end()) found = item;
            }
        });
        return found;
    }

    // Visits a node before its children. The visitor is passed down by reference and not
    // forwarded, so one callable with its captured state serves the whole tree.
    template <typename Visit>
    static void walk(const Node& node, Visit&& visit) {
        visit(node);
        for (const Ref<Node>& child : node.getChildren()) walk(*child, visit);
    }
};

TEST_F(TournamentDialogsTest, TheLevelListOpensOneEntryDialogOnTheSecondLevelAndPlusAndMinusStepALevelEach) {
    SNGDialogLayer& dialog = openLevels(kThreeLevels);
    EXPECT_EQ(dialog.getTag(), SNGDialogLayer::kTag);
    // Levels count from 0, so this is the second one.
    EXPECT_EQ(dialog.getChosenLevel(), 1);
    compete().processKeyValue(SocketKey::CompeteSitAndGoList, kThreeLevels);
    EXPECT_EQ(onHomePage<SNGDialogLayer>().size(), 1u) << "a second list opens no second dialog";

    dialog.menuItemAddClick();
    EXPECT_EQ(dialog.getChosenLevel(), 2);
    dialog.menuItemAddClick();
    EXPECT_EQ(dialog.getChosenLevel(), 2) << "the last level stays";
    // Plus on the last level still moves the thumb, to the very end of the track.
    EXPECT_FLOAT_EQ(dialog.getSlider()->getValue(), 1) << "and the thumb goes to the end of the track";
    // One minus from there must reach the level before, although the thumb stood beyond the last
    // level's own place.
    dialog.menuItemSubClick();
    EXPECT_EQ(dialog.getChosenLevel(), 1);
    dialog.menuItemSubClick();
    dialog.menuItemSubClick();
    EXPECT_EQ(dialog.getChosenLevel(), 0) << "minus from the first level does nothing";
    EXPECT_FLOAT_EQ(dialog.getSlider()->getValue(), 0);
}

TEST_F(TournamentDialogsTest, PlusAndMinusWalkEveryLevelOneByOneWhateverTheRounding) {
    // Levels are equal shares of the slider's track, and a share such as 1/7 has no exact float
    // value. A step that rounds down would stay on its level or skip one, which is why several
    // counts are tried.
    for (const int count : {3, 5, 6, 7, 9, 10, 12}) {
        SNGDialogLayer& dialog = openLevels(levelsOfCount(count));
        // The dialog opens on level 1, so one minus brings it to 0 before the climb.
        dialog.menuItemSubClick();
        for (int level = 1; level < count; ++level) {
            dialog.menuItemAddClick();
            EXPECT_EQ(dialog.getChosenLevel(), level) << "plus of " << count;
            // The chosen level and the one on display are read separately and must move together.
            EXPECT_EQ(dialog.getShownLevel(), level);
        }
        // The climb ended on count - 1, so the first minus has to give count - 2.
        for (int level = count - 2; level >= 0; --level) {
            dialog.menuItemSubClick();
            EXPECT_EQ(dialog.getChosenLevel(), level) << "minus of " << count;
        }
        // While a dialog is open a new list opens no other, so this one has to go before the next
        // count.
        dialog.removeFromParent();
        wait(support::kFrame);
    }
}

TEST_F(TournamentDialogsTest, ALevelShowsItsFeesAndPrizesAndOnlyTheButtonThatThePlayerCanUse) {
    SNGDialogLayer& dialog = openLevels(kThreeLevels);
    // Too few coins: the note and the buy button.
    EXPECT_EQ(dialog.getEntryFeeLabel()->getString(), "10,000");
    // The fee and the service charge have their own labels and are not added up.
    EXPECT_EQ(dialog.getServiceFeeLabel()->getString(), "1,000");
    EXPECT_THAT(shownTexts(*dialog.getPrizeRow()),
                ElementsAre("第一名", "30,000", "第二名", "15,000", "第三名", "5,000"));
    // The list marks this level as not available. The profile's 20,000 coins would cover its
    // 11,000, so the dialog goes by the server's flag.
    EXPECT_TRUE(dialog.getNotEnoughNote()->isVisible() && dialog.getBuyMoneyButton()->isVisible());
    EXPECT_FALSE(dialog.getJoinButton()->isVisible() || dialog.getLevelLocked()->isVisible());

    // A level for players of level 10, for a level-8 player.
    dialog.menuItemAddClick();
    // This level is marked available but asks for level 10. It would also cost 55,000, more than
    // the player has, yet the lock alone is shown: the level comes before the coins.
    EXPECT_TRUE(dialog.getLevelLocked()->isVisible());
    EXPECT_EQ(dialog.getLevelLockedLabel()->getString(), "等級10不足");
    EXPECT_FALSE(dialog.getJoinButton()->isVisible() || dialog.getBuyMoneyButton()->isVisible() ||
                 dialog.getNotEnoughNote()->isVisible());

    dialog.menuItemSubClick();
    dialog.menuItemSubClick();
    ASSERT_TRUE(dialog.getJoinButton()->isVisible());
    press(dialog.getJoinButton());
    // The command carries the bare fee, without the charge of 200 and without a thousands
    // separator.
    EXPECT_THAT(host.sentLines(), ElementsAre("joinSitAndGoP 2000"));
    // Joining also stores the sit-and-go page as the one for the lobby to open.
    EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage(), CompeteData::kSitAndGoLobbyPage);
    wait(ModalDialog::kCloseSeconds + support::kFrame);
    EXPECT_THAT(onHomePage<SNGDialogLayer>(), IsEmpty());
}

TEST_F(TournamentDialogsTest, AnEmptyLevelListStillOpensTheFrameWhoseCloseButtonClosesIt) {
    SNGDialogLayer& dialog = openLevels(R"({"fee":[]})");
    // With no levels there is nothing to slide through or join, so both getters give null and
    // callers have to check them.
    EXPECT_EQ(dialog.getSlider(), nullptr);
    EXPECT_EQ(dialog.getJoinButton(), nullptr);
    // Index 0 lies outside an empty list. The refresh must leave the labels blank instead of
    // reading a level.
    dialog.refreshSNGInfo(0);
    EXPECT_EQ(dialog.getEntryFeeLabel()->getString(), "");
    dialog.keyBackClicked();
    wait(ModalDialog::kCloseSeconds + support::kFrame);
    EXPECT_THAT(onHomePage<SNGDialogLayer>(), IsEmpty());
}

TEST_F(TournamentDialogsTest, TheRankingPlaysTheSameLevelAgainOnlyWhenTheCoinsPayForItAndTheListHoldsIt) {
    // Builds the seven texts in the order the dialog reads them: the place, three names, then
    // three prizes.
    const auto ranking = [](std::string_view place) {
        Ref<Array> texts = Array::create();
        for (std::string_view text :
             {place, std::string_view("Ann"), std::string_view("Bo"), std::string_view("Cy"),
              std::string_view("$6,000"), std::string_view("$3,000"), std::string_view("$1,000")}) {
            texts->items.emplace_back(Text::create(text));
        }
        return SNGRankDialogLayer::createWithRankArray(*texts);
    };
    sitAndGoJoined(0);
    Ref<SNGRankDialogLayer> again = ranking("7");
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->getReplay());
    EXPECT_THAT(shownTexts(*again), Contains(" 7th "));
    // `Contains` compares whole texts, so "$6,000" cannot satisfy this check.
    EXPECT_THAT(shownTexts(*again), Contains("6")) << "the players to beat";
    EXPECT_THAT(shownTexts(*again), Contains("$6,000"));
    again->menuButtonRightClick();
    EXPECT_THAT(heard, ElementsAre("NotifySNGRestartProcess"));
    // Playing again joins level 0, whose price of 2,200 the 20,000 coins cover, and names it by
    // its fee.
    EXPECT_THAT(host.sentLines(), ElementsAre("joinSitAndGoP 2000"));

    // Level 1 costs 11,000, one coin more than the player gets here, and the list ends at index 2,
    // so 3 is outside it. Both turn the same right button into the way back to the lobby.
    for (const int joined : {1, 3}) {
        sitAndGoJoined(joined);  // too dear, and beyond the list
        profile().setTMoney(10'999);
        Ref<SNGRankDialogLayer> leave = ranking("4");
        EXPECT_FALSE(leave->getReplay()) << joined;
        EXPECT_THAT(shownTexts(*leave), Contains("返回大廳"));
        leave->menuButtonRightClick();
        EXPECT_THAT(heard, ElementsAre("NotifyGameBackToLobby")) << joined;
        EXPECT_THAT(host.sentLines(), IsEmpty());
    }
    // With fewer texts the result is null and not a half-filled dialog, so callers must check it.
    Ref<Array> short_ = Array::create();
    short_->items.emplace_back(Text::create("4"));
    EXPECT_FALSE(SNGRankDialogLayer::createWithRankArray(*short_)) << "it needs all seven texts";
}

TEST_F(TournamentDialogsTest, ASitAndGoResultOffersTheNextLevelTheSameOneOrOnlyTheLobby) {
    struct Case {
        int rank;
        int joined;
        Money coins;
        std::vector<std::string> buttons;
        std::string right;
    };
    // Place 2 at level 0 can pay 11,000, so the right button joins the next level by its fee of
    // 10,000. The list marks that level as not available, but here the profile's coins decide.
    // Place 1 on the highest level gets the same one again for 55,000. Place 5 holds 5,000 of the
    // 11,000 it needs and is left with the lobby.
    for (const Case& c : {
             Case{2, 0, 20'000, {"繼續參賽", "進階挑戰"}, "joinSitAndGoP 10000"},
             Case{1, 2, 99'999, {"返回大廳", "繼續參賽"}, "joinSitAndGoP 50000"}, Case{5, 1, 5'000, {"返回大廳"}, ""},
             Case{2, 5, 99'999, {"返回大廳"}, ""},  // a level that the list does not hold
         }) {
        sitAndGoJoined(c.joined);
        profile().setTMoney(c.coins);
        Ref<RacePrizeParam> prize = RacePrizeParam::create();
        prize->setSngRank(c.rank);
        prize->setPrizeTmoney(c.rank <= 3 ? 3'000 : 0);
        Ref<TournamentDialogLayer> dialog = TournamentDialogLayer::createWithRacePrizeParam(prize.get());
        ASSERT_TRUE(dialog);
        // `std::ssize` gives a signed size, which compares cleanly with the dialog's int count.
        EXPECT_EQ(dialog->getButtonCount(), std::ssize(c.buttons)) << c.rank << " " << c.joined;
        for (const std::string& caption : c.buttons) {
            EXPECT_NE(buttonReading(*dialog, caption), nullptr) << caption << " for place " << c.rank;
        }
        // The first three places show their prize, and lower ones a line of encouragement.
        EXPECT_THAT(shownTexts(*dialog), Contains(c.rank <= 3 ? "德撲幣 3,000" : "請再接再厲"));
        // A dialog with the lobby button alone has no join command to check.
        if (c.right.empty()) continue;
        dialog->menuButtonRightClick();
        EXPECT_THAT(heard, ElementsAre("NotifySNGRestartProcess"));
        EXPECT_THAT(host.sentLines(), ElementsAre(c.right));
    }
}

TEST_F(TournamentDialogsTest, ATournamentResultWithoutItsPrizeRecordStillOpensWithEmptyPrizes) {
    table().processKeyValue(SocketKey::TableEnter, "15 3");
    // No prize message comes before or after the rank, so the dialog has to open from the place
    // alone and show zeros.
    table().processKeyValue(SocketKey::TableRaceRank, R"({"rank":2})");
    wait(support::kFrame);
    ASSERT_EQ(onHomePage<TournamentDialogLayer>().size(), 1u);
    TournamentDialogLayer& dialog = *onHomePage<TournamentDialogLayer>().front();
    EXPECT_THAT(shownTexts(dialog), Contains(" 2nd "));
    EXPECT_THAT(shownTexts(dialog), Contains("鑽石x0,德撲幣 0"));
    dialog.keyBackClicked();
    EXPECT_TRUE(dialog.isClosing());
    EXPECT_THAT(heard, ElementsAre("NotifyGameBackToLobby")) << "the back key leaves a tournament's table";

    // At a ring table, or without a place, nothing opens.
    table().processKeyValue(SocketKey::TableEnter, "15 1");
    table().processKeyValue(SocketKey::TableRaceRank, R"({"rank":2})");
    table().processKeyValue(SocketKey::TableEnter, "15 2");
    table().processKeyValue(SocketKey::TableRaceRank, R"({"rank":0})");
    // The one dialog counted is the earlier one. It is closing, but no time has passed since, so
    // it is still a child of the page.
    EXPECT_EQ(onHomePage<TournamentDialogLayer>().size(), 1u);
}

TEST_F(TournamentDialogsTest, ATournamentResultsOnlyButtonStandsUnderItsOwnTextColumn) {
    // A lost place is written further left than a won prize; the button follows the text that it closes.
    const auto xOfLabel = [](const Node& dialog, std::string_view text) {
        std::optional<float> x;
        walk(dialog, [&](const Node& node) {
            // The text must match in full, and the result stays empty if no label has it.
            if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getString() == text) {
                x = label->getPosition().x;
            }
        });
        return x;
    };
    table().processKeyValue(SocketKey::TableEnter, "15 2");
    // At this kind of table place 2 already counts as lost, whereas the "15 3" table of the test
    // before shows prizes for it. The two places therefore give both text columns.
    for (const auto& [place, text] : {std::pair{2, "請再接再厲"}, std::pair{1, "鑽石x0,德撲幣 0"}}) {
        table().processKeyValue(SocketKey::TableRaceRank, fmt::format(R"({{"rank":{}}})", place));
        // Without a prize record the dialog takes the place from the table data, so the rank
        // message has to be processed first.
        Ref<TournamentDialogLayer> dialog = TournamentDialogLayer::createWithRacePrizeParam(nullptr);
        ASSERT_TRUE(dialog);
        const MenuItem* back = buttonReading(*dialog, "返回大廳");
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(xOfLabel(*dialog, text)) << text;
        EXPECT_FLOAT_EQ(back->getPosition().x, *xOfLabel(*dialog, text)) << "place " << place;
    }
}

TEST_F(TournamentDialogsTest, ThePageShowsTheFirstTwoTournamentsAndJoinsOrTellsWhatIsMissing) {
    // Creating the page sends the request for the list at once, before any reply exists.
    Ref<TournamentRoomLayer> page = TournamentRoomLayer::create();
    EXPECT_THAT(host.sentLines(), ElementsAre("get_compete_ios"));
    host.clear();
    // The second tournament fails the coin check alone, as its other flags are 1. The third must
    // find no card, since the page has room for two.
    compete().processKeyValue(SocketKey::CompeteTournamentList, R"([
        {"can_join":1,"gametype":0,"join_key":"daily","require_level":1,"compete_time_info":["%E6%AF%8F%E6%97%A5"],
         "reward_info":[{"tmoney":300,"diamond":1},{"tmoney":200,"diamond":0}]},
        {"can_join":0,"gametype":1,"join_key":"rich","require_tmoney":"90000",
         "require_check":{"level":1,"tmoney":0,"diamond":1,"diamond_class":1}},
        {"can_join":1,"join_key":"third"}])");
    ASSERT_NE(page->getJoinItem(0), nullptr);
    ASSERT_NE(page->getJoinItem(1), nullptr);
    // The time text arrives percent-encoded and has to be decoded before it is shown.
    EXPECT_THAT(shownTexts(*page->getCards()), Contains("每日"));
    // The first tournament lists two rewards, so no caption for a third place may appear.
    EXPECT_THAT(shownTexts(*page->getCards()), Not(Contains("第三名")));

    press(page->getJoinItem(1));
    // The amount comes as the string "90000" and is shown with a separator. Too few coins open
    // this box, and nothing goes to the server.
    EXPECT_THAT(heard, ElementsAre("box 6 90,000")) << "the coins that the tournament asks for";
    EXPECT_THAT(host.sentLines(), IsEmpty());
    press(page->getJoinItem(0));
    // A tournament is joined by its `join_key`, unlike a sit-and-go level, which is joined by its
    // fee.
    EXPECT_THAT(host.sentLines(), ElementsAre("joinCompeteP daily"));
    EXPECT_EQ(GameGlobal::dataModal->lobbyInfo->getToLobbyOpenPage(), static_cast<int>(LobbyOpenPage::Tournaments));
}

}  // namespace
