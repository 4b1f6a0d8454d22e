/*
 * Sets up the bonus table when the scene is entered and answers the requests that reach it while
 * it lives. init registers the scene and its observers; onEnter loads the sheets, adds the table
 * and the profile card and starts listening to the connection, and onExit stops listening and lets
 * the sheets go. Connection results arrive in notifySocketResult, which either shows a reconnect
 * notice or leads to returnToLogin.
 */
#include "casino/bonus/BonusScene.h"

#include <array>

#include "casino/bonus/BonusLayer.h"
#include "core/app/SceneTag.h"
#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/GetHost.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/shop/PointToMoneyLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "table/profile/PlayerProfileLayer.h"
#include "table/scene/GameScene.h"

namespace morvo {
namespace {

// The emoticon picker's panels and the profile card's pictures come with the poker table's sheet.
constexpr std::array<std::string_view, 4> kSheets{"game/bonus.plist", "game/cards.plist", "game/emoticons.plist",
                                                  "game/gameLayer.plist"};

constexpr int kProfileZ = 100;
// Far above the profile card, so a shop or dialog opened from it is not covered.
constexpr int kPopUpZ = 100000;
constexpr std::string_view kLostConnectionTimer = "disconnect";
constexpr std::string_view kLoggedOutTimer = "disconnectButNoMessage";

std::string commonText(std::string_view key) {
    return std::string(localized(key, Table::Common));
}

}  // namespace

Ref<Scene> BonusScene::scene() {
    // The scene works on the data model throughout, so without one there is nothing to create.
    if (!GameGlobal::dataModal) return nullptr;
    return create();
}

void BonusScene::addLobbyBackKeyEnableLayer(Layer& layer, bool add) {
    if (BonusScene* table = liveInstance<BonusScene>().get()) table->addBackKeyEnableLayer(layer, add);
}

void BonusScene::returnToLobby() {
    // If no lobby scene can be made, the table stays on screen.
    if (Ref<Scene> lobby = seams::createLobbyScene()) director().replaceScene(lobby);
}

BonusScene::~BonusScene() {
    liveInstance<BonusScene>() = nullptr;
}

bool BonusScene::init() {
    liveInstance<BonusScene>() = this;
    setSceneTag(*this, SceneTag::Bonus);
    observeRequests();
    return true;
}

void BonusScene::observeRequests() {
    observe(ShowShopByFilter, [this](Text* filter) {
        addPopUp(ShopLayer::create(ShopOpenType::TableSelf, ownProfile().getAccount(),
                                   filter ? filter->value : ShopItemFilter::None),
                 kPopUpZ);
    });
    // The points offer of a shortage is answered here too, so that its overlay goes instead of timing out.
    observe(gpoint2gmoneyDone, [this](Text* refusal) {
        // The loading view is left up after an accepted exchange; the next session status takes it
        // down.
        if (takePointExchangeAnswer(refusal)) exchangeRefreshPending_ = true;
    });
    observe(SessionStatusDone, [this] {
        // The flag is cleared as it is read, so later session statuses do not remove a loading
        // view that belongs to something else.
        if (std::exchange(exchangeRefreshPending_, false)) CodeUtility::removeLoadingView();
    });
    observe(ShowLobbyDialog, [this](LobbyDialogParam* param) {
        if (!param) return;
        addPopUp(LobbyDialogLayer::create(param->getDialogType(), param->getDialogString().c_str()), kPopUpZ);
    });
    observe(BackToLogin, [] {
        if (Ref<Scene> login = seams::createLoginScene()) director().replaceScene(login);
    });
}

void BonusScene::onEnter() {
    LayerPushScene::onEnter();
    textures().removeUnused();
    // The sheets must be in before BonusLayer is created, because its pictures are looked up by
    // frame name. sheets_ holds them until onExit.
    SpriteSheet::prefetch(kSheets);
    for (std::string_view sheet : kSheets) sheets_.emplace_back(sheet);
    Ref<BonusLayer> table = BonusLayer::create();
    bonusLayer_ = addChild(table, visibleOrigin());
    addChild(PlayerProfileLayer::create(), kProfileZ);
    // Comes last, so the table already stands when the first connection result arrives.
    listenToConnection(this);
}

void BonusScene::onExit() {
    listenToConnection(nullptr);
    sheets_.clear();
    LayerPushScene::onExit();
}

// Both connection objects report to the same target. onExit passes null, so that neither calls
// into a scene that has been left.
void BonusScene::listenToConnection(TargetNotifier* target) {
    model().dataProcess->target = target;
    model().getHost->target = target;
}

void BonusScene::addPopUp(const Ref<Node>& popUp, int zOrder) {
    addChild(popUp, visibleOrigin(), zOrder);
}

void BonusScene::keyBackClicked() {
    post(BonusSceneBackKey);
}

void BonusScene::notifySocketResult(const char* result) {
    // Any result ends the current wait, so the old loading view goes before a reconnect puts up
    // its own. A null result does no more than this.
    CodeUtility::removeLoadingView();
    const std::string_view event = result ? result : "";
    if (event == "disconnect") {
        // A reconnect is started only if the internet check passes; if either call fails, the
        // player goes to the login with a message.
        if (NativeInterface::checkInternetConnection() && NativeInterface::startReconnect()) {
            CodeUtility::addLoadingViewByString(commonText("網路已中斷連線，將嘗試重新連線。").c_str(), true);
        } else {
            disconnect();
        }
    } else if (event == "disconnect_logout") {
        // Signed out elsewhere: back to the login without a word.
        returnToLogin(kLoggedOutTimer, false);
    } else if (event == "reconnect_disconnect") {
        disconnect();
    }
}

void BonusScene::disconnect() {
    returnToLogin(kLostConnectionTimer, true);
}

void BonusScene::returnToLogin(std::string_view timer, bool tellPlayer) {
    // The message box would go unseen while the app is in the background.
    if (director().isPaused()) {
        // The method calls itself again every 0.1 seconds until the app is no longer paused. The
        // lambda may keep the timer's name as a view because both names passed in are constants
        // that live as long as the program.
        schedule(timer, kConnectionCheckSeconds,
                 [this, timer, tellPlayer](float) { returnToLogin(timer, tellPlayer); });
        return;
    }
    // Stopped before the message box and the scene change, so both happen once. Without a wait
    // before it there is simply no timer to stop.
    unschedule(timer);
    if (tellPlayer) {
        platform().showMessageBox(commonText("連線中斷，請檢查網路是否連線再重新連線。"), commonText("連線錯誤"),
                                  commonText("確認"));
    }
    if (Ref<Scene> login = seams::createLoginScene()) director().replaceScene(login);
}

}  // namespace morvo
