/*
 * Runs the poker table as a scene: it stacks the permanent layers, opens pop-ups on request and
 * leaves for the login when the connection is lost. init registers the live instance and the
 * observers, while sheets, shader and layers wait for onEnter. Most handlers in observeRequests
 * answer a notification with a layer added at a fixed depth. Connection events arrive through
 * notifySocketResult, because onEnter makes the scene the target of three model objects, and
 * onExit takes that back. Both kinds of disconnect end in returnToLogin.
 */
#include "table/scene/GameScene.h"

#include <climits>

#include "core/app/SceneTag.h"
#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/GetHost.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopData.h"
#include "core/data/shop/ShopMessageParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/settings/SettingEnvironmentLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopMessageLayer.h"
#include "lobby/tournaments/SNGRankDialogLayer.h"
#include "lobby/tournaments/TournamentDialogLayer.h"
#include "table/analysis/CardAnalysisMessageLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/RaiseLayer.h"
#include "table/controls/UILayer.h"
#include "table/controls/UIOptionLayer.h"
#include "table/decor/ChairsLayer.h"
#include "table/profile/PlayerProfileLayer.h"
#include "table/rewards/AchievementMessageLayer.h"
#include "table/scene/GameLayer.h"
#include "table/scratch/ScratchLayer.h"
#include "table/seats/SeatNotifications.h"
#include "table/showdown/PreShowDownLayer.h"
#include "table/sitting/BringMoneyLayer.h"

namespace morvo {
namespace {

// The layers of the table, bottom to top, and its pop-ups.
constexpr int kGameLayerZ = INT_MIN;
constexpr int kUILayerZ = INT_MIN + 1;
constexpr int kAchievementsZ = INT_MIN + 4;
constexpr int kPreShowDownZ = INT_MIN + 10;
constexpr int kScratchZ = INT_MIN + 10;
constexpr int kCardAnalysisOfferZ = INT_MIN + 20;
// INT_MIN + 2 puts the profile between the control bar at + 1 and the achievements at + 4,
// although it is declared after higher layers.
constexpr int kProfileZ = INT_MIN + 2;
// A plain 9, not an offset from INT_MIN, so lobby dialogs cover everything else in this list.
constexpr int kLobbyDialogZ = 9;
constexpr int kDealerHireZ = INT_MIN + 9;
constexpr int kShopZ = INT_MIN + 10;
constexpr int kToastZ = INT_MIN + 4;

constexpr std::array<std::string_view, 4> kSheets{"game/gameLayer.plist", "game/game_words.plist", "game/cards.plist",
                                                  "game/emoticons.plist"};
constexpr std::string_view kGrayShader = "Shaders/GrayColor.fsh";

constexpr std::string_view kLostConnectionTimer = "disconnect";
constexpr std::string_view kLoggedOutTimer = "disconnectButNoMessage";
constexpr float kRefreshDelay = 0.5f;

std::string commonText(std::string_view key) {
    return std::string(localized(key, Table::Common));
}

}  // namespace

Ref<Scene> GameScene::scene() {
    if (!GameGlobal::dataModal) return nullptr;
    return create();
}

void GameScene::addLobbyBackKeyEnableLayer(Layer& layer, bool add) {
    if (GameScene* table = liveInstance<GameScene>().get()) table->addBackKeyEnableLayer(layer, add);
}

GameScene::~GameScene() {
    liveInstance<GameScene>() = nullptr;
}

bool GameScene::init() {
    liveInstance<GameScene>() = this;
    setSceneTag(*this, SceneTag::Game);
    observeRequests();
    return true;
}

void GameScene::observeRequests() {
    observe(ShowShopByFilter, [this](Text* filter) {
        addPopUp(ShopLayer::create(ShopOpenType::TableSelf, ownProfile().getAccount(),
                                   filter ? filter->value : ShopItemFilter::None),
                 kShopZ);
    });
    observe(ShowShop, [this](Text* account) {
        const std::string& own = ownProfile().getAccount();
        // Only a view, so own or the account text has to last until the shop is created. No
        // account means the own player.
        const std::string_view buyer = account ? std::string_view(account->value) : std::string_view(own);
        const ShopOpenType type = buyer == own ? ShopOpenType::TableSelf : ShopOpenType::TablePlayer;
        addPopUp(ShopLayer::create(type, buyer, ShopItemFilter::None), kShopZ);
    });
    observe(ShowScratchLayer, [this] { addPopUp(ScratchLayer::create(), kScratchZ); });
    observe(ShowCardAnalyseMessage, [this] { addPopUp(CardAnalysisMessageLayer::create(), kCardAnalysisOfferZ); });
    observe(ShowLobbyDialog, [this](LobbyDialogParam* param) {
        if (!param) return;
        post(CloseGameDialog);
        addPopUp(LobbyDialogLayer::create(param->getDialogType(), param->getDialogString().c_str()), kLobbyDialogZ);
    });
    // Needs a rank of at least 1 and a game type above kVipTable; a rank of 0, for instance, opens
    // nothing.
    observe(ShowTournamentDialog, [this](RacePrizeParam* prize) {
        const GameData& table = *model().gameData;
        // A result without its prize record still opens, with empty prizes.
        if (table.getGetRaceRank() <= 0 || table.getGameType() <= GameData::kVipTable) return;
        addPopUp(TournamentDialogLayer::createWithRacePrizeParam(prize), TournamentDialogLayer::kZOrder);
    });
    // Checks neither rank nor game type but, unlike ShowTournamentDialog, needs the prize record.
    observe(ShowSNGTournamentDialog, [this](RacePrizeParam* prize) {
        if (prize) addPopUp(TournamentDialogLayer::createWithRacePrizeParam(prize), TournamentDialogLayer::kZOrder);
    });
    observe(ShowSNGendRankDialog, [this](Array* ranks) {
        if (!ranks) return;
        // The prize dialog is looked up by its tag and closed first, so the ranking does not open
        // on top of it.
        if (auto* prize = getChildByTag<TournamentDialogLayer>(TournamentDialogLayer::kTag)) {
            prize->forceCloseDialog();
        }
        addPopUp(SNGRankDialogLayer::createWithRankArray(*ranks), SNGRankDialogLayer::kZOrder);
    });
    // Code -1 ends here with neither toast nor refresh. A missing result shows no toast but still
    // refreshes, since only the message needs the record.
    observe(BuyShopDone, [this](ShopMessageParam* result) {
        if (result && result->getCode() == -1) return;
        if (result) ShopMessageLayer::showOn(*this, result->getMessage(), ShopMessageLayer::kPurchaseSeconds, kToastZ);
        scheduleOnce(kRefreshDelay, [](float) { sendRefreshStatus(); });
    });
    observe(GameSimpleAlert, [this](Text* text) {
        if (text) ShopMessageLayer::showOn(*this, text->value, ShopMessageLayer::kPurchaseSeconds, kToastZ);
    });
    observe(BackToLogin, [] {
        if (Ref<Scene> login = seams::createLoginScene()) director().replaceScene(login);
    });
    observe(ShowSettingEnvironmentLayer, [this] { addPopUp(SettingEnvironmentLayer::create(0), kDealerHireZ); });
    observe(ShowBringMoneyLayer, [this] { addPopUp(BringMoneyLayer::create(), BringMoneyLayer::kZOrder); });
}

// The layers come last, so that the sheets and the gray program are loaded by the time they are
// created.
void GameScene::onEnter() {
    LayerPushScene::onEnter();
    listenToConnection(this);
    model().gameData->setIsInGameScene(true);
    loadSheets();
    if (!shaders().find(kGrayProgram)) shaders().load(kGrayProgram, kGrayShader);
    buildLayers();
}

// Unused textures go first: run between the prefetch and the filling of sheets_, the purge could
// drop what was just loaded. The handles stay in sheets_ until onExit clears them.
void GameScene::loadSheets() {
    textures().removeUnused();
    SpriteSheet::prefetch(kSheets);
    for (std::string_view sheet : kSheets) sheets_.emplace_back(sheet);
}

// Depth decides what covers what, so GameLayer can be added last and still lie lowest. By the time
// it is created, getUILayer and getPreShowDownLayer already return their layers. The members are
// weak, because the scene owns the layers as its children.
void GameScene::buildLayers() {
    addChild(AchievementMessageLayer::create(), visibleOrigin(), kAchievementsZ);
    Ref<PlayerProfileLayer> profile = PlayerProfileLayer::create();
    profileLayer_ = addChild(profile, kProfileZ);
    Ref<PreShowDownLayer> preShowDown = PreShowDownLayer::create();
    preShowDownLayer_ = addChild(preShowDown, visibleOrigin(), kPreShowDownZ);
    Ref<UILayer> bar = UILayer::create();
    uiLayer_ = addChild(bar, visibleOrigin(), kUILayerZ);
    Ref<GameLayer> table = GameLayer::create();
    gameLayer_ = addChild(table, visibleOrigin(), kGameLayerZ);
}

// Detaches from the connection before anything is released, so that no event reaches a scene that
// is being left.
void GameScene::onExit() {
    listenToConnection(nullptr);
    model().gameData->setIsInGameScene(false);
    sheets_.clear();
    LayerPushScene::onExit();
}

void GameScene::listenToConnection(TargetNotifier* target) {
    model().getHost->target = target;
    model().dataProcess->target = target;
    model().profileData->target = target;
}

void GameScene::addPopUp(const Ref<Node>& popUp, int zOrder) {
    addChild(popUp, visibleOrigin(), zOrder);
}

void GameScene::keyBackClicked() {
    post(GameSceneBackKey);
}

// Any result first removes the loading view, even an unknown one. Null becomes an empty text,
// which matches no branch; building a string_view from a null pointer would be undefined.
void GameScene::notifySocketResult(const char* result) {
    CodeUtility::removeLoadingView();
    const std::string_view event = result ? result : "";
    if (event == "disconnect") {
        if (NativeInterface::checkInternetConnection() && NativeInterface::startReconnect()) {
            // Covers the table while the reconnect runs; the next result takes it away again.
            CodeUtility::addEmptyLoadingView(true);
        } else {
            disconnect();
        }
    } else if (event == "disconnect_logout") {
        disconnectButNoMessage();
    } else if (event == "reconnect_disconnect") {
        // A failed reconnect that arrives in the background waits for the app to come back, as a lost connection does.
        disconnect();
    }
}

void GameScene::disconnect() {
    returnToLogin(kLostConnectionTimer, true);
}

void GameScene::disconnectButNoMessage() {
    returnToLogin(kLoggedOutTimer, false);
}

void GameScene::returnToLogin(std::string_view timer, bool tellPlayer) {
    // The message box would go unseen while the app is in the background.
    if (director().isPaused()) {
        schedule(timer, kConnectionCheckSeconds,
                 [this, timer, tellPlayer](float) { returnToLogin(timer, tellPlayer); });
        return;
    }
    // Stopped before the message box, or further ticks could show it again while the scene lives.
    // A direct call in the foreground has no timer to stop.
    unschedule(timer);
    if (tellPlayer) {
        platform().showMessageBox(commonText("連線中斷，請檢查網路是否連線再重新連線。"), commonText("連線錯誤"),
                                  commonText("確認"));
    }
    if (Ref<Scene> login = seams::createLoginScene()) director().replaceScene(login);
}

void GameScene::sendRefreshStatus() {
    DataProcess::sendString("session_status [1]");
    DataProcess::sendString("store_mood_backpack");
    DataProcess::sendString("act_moods_backpack");
}

}  // namespace morvo
