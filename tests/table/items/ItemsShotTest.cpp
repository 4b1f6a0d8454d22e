/*
 * Renders the table's item layers to screenshots, with no table controller behind them. The set-up
 * unpacks two item archives and builds a game scene holding little more than chairs; each test
 * then seats accounts, adds the layers it needs and starts their animations by direct calls. What
 * a picture shows depends on the waits before it, because a shot itself also advances the
 * animations. Layers are stacked by explicit z orders counted up from INT_MIN, so the chairs stay
 * at the bottom.
 */
#include <climits>
#include <filesystem>

#include "core/app/SceneTag.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/data/table/PlayerData.h"
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/FileTools.h"
#include "core/toolbox/Screen.h"
#include "table/decor/ChairsLayer.h"
#include "table/items/AimLayer.h"
#include "table/items/GameTipsLayer.h"
#include "table/items/IdentityAnimation.h"
#include "table/items/ItemsLayer.h"
#include "table/items/SuperAnimationPlayer.h"
#include "table/seats/PlayersLayer.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;

namespace {

/// The chooser, thrown items and the seats' item effects over the table's chairs, without the controller.
class ItemsShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        // The data model makes the emotions' folder of the picture set when it starts.
        CodeUtility::s_szResourceFolder = "HD";
        PageShotTest::SetUp();
        for (const char* sheet : {"game/gameLayer.plist", "game/game_words.plist"}) SpriteSheet::keepLoaded(sheet);
        const std::string emotions = files().getWritablePath() + "emotions/HD/";
        files().setSearchPaths({emotions});
        GameGlobal::dataModal->gameData->processKeyValue(SocketKey::TableEnter, "15 0");
        GameGlobal::dataModal->gameData->cleanMessageQueue();
        // Copying makes no folders, so this relies on the emotions folder that the base set-up has
        // just made. With both archives unpacked here, the throws can start without a download.
        for (const char* serial : {"101", "102"}) {
            const std::string archive = fmt::format("{}{}.zip", emotions, serial);
            std::filesystem::copy_file(
                support::packageFolder() / fmt::format("content/morvo9/store/iapp/interactive/HD/{}.zip", serial),
                archive, std::filesystem::copy_options::overwrite_existing);
            CodeUtility::unzipToSameDirByFileName(archive.c_str());
        }
        stack = make<PageStackScene>();
        setSceneTag(*stack, SceneTag::Game);
        director().replaceScene(stack);
        wait(support::kFrame);
        tableLayer = Layer::create();
        stack->addChild(tableLayer, visibleOrigin(), INT_MIN);
        tableLayer->addChild(ChairsLayer::create(), INT_MIN);
    }

    void TearDown() override {
        // The fixture's references go before the scene is replaced, so they cannot keep the old
        // nodes alive past the base tear-down.
        tableLayer = nullptr;
        stack = nullptr;
        // Items still in the air let their animation files go with the scene.
        director().replaceScene(Scene::create());
        PageShotTest::TearDown();
        CodeUtility::s_szResourceFolder.clear();
    }

    // Seat 0 is the own player in these tests, and account and nickname share one text.
    void seat(int seat, std::string_view account) {
        PlayerData& record = *GameGlobal::dataModal->gameData->getPlayerDataByPos(seat);
        record.setAccount(account);
        record.setNickname(account);
        record.isMe = seat == 0;
        links.shown[seat] = true;
    }

    support::RecordingHost host;
    table_test::FakeLinks links;
    table_test::FakeTable table;
    Ref<Layer> tableLayer;
};

TEST_P(ItemsShotTest, TheChooserAndThrownItems) {
    for (int s : {0, 2, 5, 7}) seat(s, "P");
    Ref<SuperAnimationPlayer> player = SuperAnimationPlayer::create();
    tableLayer->addChild(player, 10);
    Ref<AimLayer> aim = AimLayer::create();
    tableLayer->addChild(aim, 10);
    aim->notifyOpenAimLayer("101");
    player->addSuperMotion("101", 7, 2);
    // Target -1 is the table top, not a seat.
    player->addSuperMotion("102", 5, -1);
    // A shot lets the items run on 0.6 s more: both are in the air.
    wait(0.1f);
    shoot("item-chooser-flight");
    // With the first shot at about 0.1 + 0.6 = 0.7 s, this one comes at about 1.3 s into the
    // throws.
    aim->showAimLayer(false);
    shoot("item-hits");
}

TEST_P(ItemsShotTest, AllInMarksFloatersTipsAndIdentities) {
    for (int s : {0, 1, 3, 4, 6, 8}) seat(s, "P");
    Ref<ItemsLayer> items = ItemsLayer::create();
    tableLayer->addChild(items, INT_MIN + 18);
    Ref<GameTipsLayer> tips = GameTipsLayer::create();
    tableLayer->addChild(tips, INT_MIN + 29);
    const char* identities[] = {"10002", "10003", "10005"};
    const int decorated[] = {4, 6, 8};
    for (int i = 0; i < 3; ++i) {
        Ref<IdentityAnimation> identity = IdentityAnimation::create();
        tableLayer->addChild(identity, PlayersLayer::getPlayerPosByNum(decorated[i]));
        identity->setIdentity(identities[i]);
    }
    items->allinMotionProcess(3);
    items->getExp(1, 120);
    items->getLvUp(1);
    tips->notifySendTips("6 12500 %E8%AC%9D%E8%AC%9D+dealer");
    wait(0.3f);
    shoot("items-floaters");
    // By the second shot more than 2.5 s have passed: the floating texts (gone by 1.1 s) and the
    // all-in mark (gone by 2.1 s) have left, and the wings (open by 2.05 s) are unfolded.
    wait(1.6f);
    shoot("items-tips-identities");
}

INSTANTIATE_TEST_SUITE_P(Screens, ItemsShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
