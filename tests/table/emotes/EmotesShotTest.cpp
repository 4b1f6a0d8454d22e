/*
 * Builds a full table with nine seated players and takes named pictures of emoticons, bubbles, the
 * picker's tabs and the profile card on a set of screens. SetUp feeds the shared data with JSON,
 * stacks the layers in a scene and fills the seats; the tests then play, open or post something,
 * wait for the wanted moment and call shoot. The test bodies state no expectations of their own,
 * so their result is the pictures. TearDown takes the scene away before the links and data that
 * its layers work with.
 */
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/Screen.h"
#include "table/emotes/EmoticonAnimationPlayer.h"
#include "table/emotes/EmoticonsLayer.h"
#include "table/emotes/GameMessageLayer.h"
#include "table/profile/PlayerProfileLayer.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatNotifications.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"
#include "tests/table/seats/SeatsFixture.h"

using namespace morvo;

namespace {

// Nine players, so every seat is taken. Some nicknames are percent-encoded UTF-8 and others plain
// Latin, and the chips run from 0 to 12345678, so that short and long texts both appear. The first
// userid is the one the session status names as the own player.
constexpr std::string_view kSeats = R"([
    {"userid":"me","nick":"%E7%8E%8B%E5%B0%8F%E6%98%8E","chips":125400},
    {"userid":"p1","nick":"LuckySeven","chips":98000},{"userid":"p2","nick":"Ann","chips":1250},
    {"userid":"p3","nick":"%E5%BE%B7%E5%B7%9E%E4%B9%8B%E7%8E%8B","chips":3400000},
    {"userid":"p4","nick":"Bob","chips":0},{"userid":"p5","nick":"Mila","chips":45210},
    {"userid":"p6","nick":"ChipLeader99","chips":12345678},{"userid":"p7","nick":"Zoe","chips":777},
    {"userid":"p8","nick":"Kai","chips":64000}])";

/// The table's seats with emoticons, bubbles, the picker and the profile card over them.
class EmotesShotTest : public support::ScreenShotTest {
protected:
    void SetUp() override {
        ScreenShotTest::SetUp();
        // The sheets are kept loaded before any layer is created, so that sprites can find their
        // frames by name.
        for (const char* sheet :
             {"common/common_word.plist", "game/gameLayer.plist", "game/emoticons.plist", "game/cards.plist"})
            SpriteSheet::keepLoaded(sheet);
        // Everything below reaches its data through dataModal, so this has to come before the
        // first processKeyValue.
        GameGlobal::initDataModal();
        // With verify at 2 the picker's VIP emoticons are open; at 1 they would be dim.
        GameGlobal::dataModal->profileData->processKeyValue(SocketKey::SessionStatus,
                                                            R"({"fetch_ok":1,"userid":"me","tmoney":1000,"verify":2})");
        GameData& data = *GameGlobal::dataModal->gameData;
        data.processKeyValue(SocketKey::TableCampMoodList,
                             R"([{"serial":"301","wid":"1","can_use":1},{"serial":"302","wid":"2","can_use":0}])");
        // The times left show both forms of the text: 1800 seconds read as 30M and 200000 as 2D7H.
        // The third emoticon cannot be used and is there for the dim look.
        data.processKeyValue(SocketKey::TableStoreMoodList,
                             R"([{"serial":"201","can_use":1,"expire":1800},{"serial":"202","can_use":1,)"
                             R"("expire":200000},{"serial":"203","can_use":0,"expire":0}])");
        links = std::make_unique<seats_test::FakeLinks>();
        Ref<Scene> scene = Scene::create();
        table = scene->addChild(Layer::create(), visibleOrigin());
        Ref<Sprite> backdrop = Sprite::create("background/game_bg.jpg");
        backdrop->scaleToSize(visibleSize());
        backdrop->setColor(Color{0, 90, 158});
        table->addChild(backdrop, screenCenter());
        table->addChild(Sprite::create("background/table_basic.png"), screenCenter() + Point{0, 10});
        // The last argument is the drawing order within the table: seats at the bottom, emoticons
        // and bubbles over them, the picker on top.
        seats = table->addChild(PlayersLayer::create(), 1);
        emoticons = table->addChild(EmoticonAnimationPlayer::create(), 10);
        bubbles = table->addChild(GameMessageLayer::create(), 10);
        picker = table->addChild(EmoticonsLayer::create(), 20);
        // The card is a child of the scene and not of the table, so its order is weighed against
        // the whole table and it covers the picker as well.
        card = scene->addChild(PlayerProfileLayer::create(), 30);
        director().replaceScene(scene);
        wait(support::kFrame);
        // The own position and the seats' first adjustment are settled before the players arrive.
        // The own player is also the first in the list.
        links->myPos = 0;
        seats->firstAdjPlayerPos(0);
        data.processKeyValue(SocketKey::TableSeats, kSeats);
        // The line before only stores the players; this call puts them on the seats, and the
        // second that follows lets them settle.
        seats->setPlayerDatas();
        wait(1);
    }

    void TearDown() override {
        // The links and the data go only after the new scene has had a frame to take over, because
        // the old layers may still use them until then.
        director().replaceScene(Scene::create());
        wait(support::kFrame);
        links.reset();
        GameGlobal::destoryDataModal();
        ScreenShotTest::TearDown();
    }

    // The page counts for the emoticons tab alone and is ignored for the others. The wait lets the
    // picker's opening and the scrolling finish, so that the picture shows both at rest.
    void openTab(EmoticonsLayer::Tab tab, int page = 0) {
        picker->show();
        picker->tapMenuClick(*picker->getTabButton(tab));
        if (tab == EmoticonsLayer::Tab::Emoticons) picker->getEmoticonsTab()->getScrollView()->scrollToPage(page);
        wait(2);
    }

    support::RecordingHost host;
    std::unique_ptr<seats_test::FakeLinks> links;
    // The scene owns these nodes, so the pointers must not be used once TearDown has replaced it.
    Layer* table = nullptr;
    PlayersLayer* seats = nullptr;
    EmoticonAnimationPlayer* emoticons = nullptr;
    GameMessageLayer* bubbles = nullptr;
    EmoticonsLayer* picker = nullptr;
    PlayerProfileLayer* card = nullptr;
};

TEST_P(EmotesShotTest, EmoticonsAndBubblesAtTheSeats) {
    // One emoticon of each of the four kinds, at seats 2, 4, 6 and 8. The bubbles take the
    // remaining five seats, so no seat shows both.
    emoticons->playFace("2", 2, SocketKey::TableMood);
    emoticons->playFace("0", 6, SocketKey::TableVipMood);
    emoticons->playFace("301", 4, SocketKey::TableCampMood);
    emoticons->playFace("201", 8, SocketKey::TableStoreMood);
    bubbles->showMessage("大家好，請多指教!", 0);
    bubbles->showMessage("快快快，快睡著了", 1);
    bubbles->showMessage("好膽賣走，來玩把大的~ 誰怕誰，放馬過來! 嘿嘿！我贏了", 3);
    bubbles->showMessage("再會啦，拜拜", 5);
    bubbles->showMessage("嘿嘿！我贏了", 7);
    // Late enough for everything to have appeared and early enough that no emoticon has ended and
    // no bubble has closed.
    wait(0.4f);
    shoot("emotes-at-seats");
}

TEST_P(EmotesShotTest, ThePickersTabs) {
    // SetUp gives the player no items, so this tab shows its empty state.
    openTab(EmoticonsLayer::Tab::Items);
    shoot("picker-items-empty");
    openTab(EmoticonsLayer::Tab::Emoticons, 0);
    shoot("picker-basic");
    // Pages 2 and 3 show the camp and store emoticons that SetUp sent as lists.
    openTab(EmoticonsLayer::Tab::Emoticons, 2);
    shoot("picker-special");
    openTab(EmoticonsLayer::Tab::Emoticons, 3);
    shoot("picker-store");
    openTab(EmoticonsLayer::Tab::Words);
    shoot("picker-phrases");
}

TEST_P(EmotesShotTest, TheProfileCard) {
    GameData& data = *GameGlobal::dataModal->gameData;
    // The userid belongs to the player at position 3, the same one that is handed to the card
    // below. The figures are stored first, so that the card finds them when it opens.
    data.processKeyValue(SocketKey::TablePlayerProfile,
                         R"({"userid":"p3","title":["","德州新星"],"level":18,"win":342,"totalround":1208,)"
                         R"("winmax":"2500000","best_card":"1T1J1Q1K11","diamond":1520})");
    post(ShowPlayerProfile, Ref<PlayerData>(data.getPlayerDataByPos(3)));
    wait(1);
    shoot("profile-card");
}

// Runs each test above once for every entry of kShotScreens, with shotScreenName naming the runs.
INSTANTIATE_TEST_SUITE_P(Screens, EmotesShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
