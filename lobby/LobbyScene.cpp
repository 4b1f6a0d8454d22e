/*
 * Runs the lobby: it builds the home page, opens a page that was requested before entry, answers
 * notifications and socket results, and hands over to a table or the login. init only records
 * where the player came from and registers observers; onEnter builds the home page before anything
 * that stands on it and then attaches the connection objects. onExit takes back what reaches
 * beyond the scene, such as the music, web views, the engine pause and those connection targets.
 * General message boxes go over whichever page is on top, while tournament dialogs go to the home
 * page. A lost connection ends at the login, but not while the app is in the background.
 */
#include "lobby/LobbyScene.h"

#include <fmt/format.h>

#include "core/app/SceneTag.h"
#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/bridge/Entries.h"
#include "core/bridge/GetHost.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/lobby/BannerMode.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "lobby/BannerAction.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/WebViewLink.h"
#include "lobby/pages/CasinoGate.h"
#include "lobby/pages/RoomLayer.h"
#include "lobby/rewards/AchieveLayer.h"
#include "lobby/rewards/EventLayer.h"
#include "lobby/settings/SettingLayer.h"
#include "lobby/shop/PurchaseLayer.h"
#include "lobby/tournaments/SNGDialogLayer.h"
#include "lobby/tournaments/TournamentDialogLayer.h"
#include "lobby/tournaments/TournamentRoomLayer.h"
#include "login/RegisterConvertLayer.h"
#include "login/RegisterLicenceLayer.h"
#include "login/VerifyLayer.h"

namespace morvo {
namespace {

// Names of two scheduled steps, not socket events, although the first reads like one. They differ
// so that a logout can cancel the waiting connection check without touching its own wait.
constexpr std::string_view kConnectionCheck = "disconnect";
constexpr std::string_view kSilentReturn = "disconnectButNoMessage";

/// The server's verification states of a trial account.
constexpr int kTrialVerifying = 6, kTrialVerified = 7;

std::string text(std::string_view key) {
    // Copied into a string because the loading overlay takes a C string, and a view does not
    // promise a terminating zero.
    return std::string(localized(key, Table::Common));
}

}  // namespace

Ref<Scene> LobbyScene::scene() {
    // onEnter and the handlers use dataModal without a check, so no lobby is made before it
    // exists.
    if (!GameGlobal::dataModal) return nullptr;
    return create();
}

void LobbyScene::addLobbyBackKeyEnableLayer(Layer& layer, bool add) {
    // Does nothing while no lobby is alive, so a layer may call it from any scene.
    if (LobbyScene* lobby = liveInstance<LobbyScene>().get()) lobby->addBackKeyEnableLayer(layer, add);
}

LobbyScene::~LobbyScene() {
    liveInstance<LobbyScene>() = nullptr;
}

bool LobbyScene::init() {
    setSceneTag(*this, SceneTag::Lobby);
    // Has to be read here, while the scene being left is still the running one; in onEnter it
    // would no longer tell where the player came from.
    const SceneTag leaving = runningSceneTag();
    returnedFromTable_ = leaving == SceneTag::Game || leaving == SceneTag::Bonus;
    liveInstance<LobbyScene>() = this;
    observeRequests();
    return true;
}

// Called from init, before there is a home page. The handlers that add dialogs therefore check for
// a missing page and drop the request.
void LobbyScene::observeRequests() {
    observe(GoQuickPlay, [this](Object* blind) { goQuickPlay(blind); });
    observe(GoQuickPlay_quick, [this](Object* blind) { goQuickPlay_quick(blind); });
    observe(ToGame, [this] { notifyToGame(); });
    observe(GoBonus, [this] { goBonus(); });
    observe(ShowLobbyDialog, [this](LobbyDialogParam* param) { notifyShowLobbyDialog(param); });
    observe(ShowTournamentDialog, [this](RacePrizeParam* prize) { notifyShowTournamentDialog(prize); });
    observe(ShowSNGTournamentDialog, [this](RacePrizeParam* prize) { notifyShowSNGTournamentDialog(prize); });
    observe(GetSNGCompeteDone, [this] { notifyShowSNGDialog(); });
    observe(BackToLogin, [] { notifyBackToLogin(); });
    observe(WebViewAction, [this](Text* link) { notifyWebViewAction(link); });
}

void LobbyScene::onEnter() {
    PageStackScene::onEnter();
    MusicUtility::playBackgroundMusic(kMusic.data(), true, true);
    // Unused textures go before the lobby's sheet is loaded, so that memory is free for it and the
    // new sheet cannot be among those dropped.
    textures().removeUnused();
    sheet_ = SpriteSheet(kSheet);
    noteFirstEntry();
    buildHomePage();
    // Comes after the home page is built, because a message box posted in answer is dropped when
    // there is no page to carry it.
    post(CheckLobbyDialog);
    // Attached before the first command below is sent, so that the reply finds a listener.
    listenToConnection(this);
    LobbyInfo& lobby = *GameGlobal::dataModal->lobbyInfo;
    lobby.startGetOnlineNumber();
    lobby.startGetLobbyCommand();
    lobby.needToShowRating();
    setBackKeyEnabled(true);
    DataProcess::sendString("!EXTRA");
    // Pushes onto the stack, so the home page must already be at its bottom.
    checkNeedToDoSomething();

    std::string udid;
    NativeInterface::getUUID(udid);
    analytics::logEvent("user_info", {{"udid", udid}});
    analytics::logEvent("lobby");
}

void LobbyScene::noteFirstEntry() {
    // The flag outlasts the scene, so coming back from a table does not mark the player as a first
    // trial again. States 6 and 7 set the mark; leaveForTable logs it once and clears it.
    if (LoginToLobby.get()) return;
    LoginToLobby.set(true);
    const int verifying = ownProfile().getVerifyFlag2();
    if (verifying == kTrialVerifying || verifying == kTrialVerified) ownProfile().setIsFirstTrial(true);
}

void LobbyScene::buildHomePage() {
    Ref<LobbyLayer> home = LobbyLayer::create();
    // Kept apart from the stack's top page, which changes with each push, because the tournament
    // dialogs belong to the home page whichever page is showing.
    homePage_ = home.get();
    setFirstPage(home);
}

// The three objects outlive the scene. onExit passes null, so that none of them reports to a lobby
// that has gone.
void LobbyScene::listenToConnection(TargetNotifier* target) {
    GameGlobal::dataModal->getHost->target = target;
    GameGlobal::dataModal->dataProcess->target = target;
    GameGlobal::dataModal->profileData->target = target;
}

void LobbyScene::checkNeedToDoSomething() {
    LobbyInfo& lobby = *GameGlobal::dataModal->lobbyInfo;
    switch (static_cast<LobbyOpenPage>(lobby.getToLobbyOpenPage())) {
    case LobbyOpenPage::Tournaments: pushToLayerByLayer(TournamentRoomLayer::create(), true, false); break;
    case LobbyOpenPage::Purchase: pushToLayerByFlag(PushLayer::Purchase, true, false); break;
    case LobbyOpenPage::Rooms: pushToLayerByLayer(RoomLayer::create(false), true, false); break;
    case LobbyOpenPage::QuickRooms: pushToLayerByLayer(RoomLayer::create(true), true, false); break;
    default: break;
    }
    // The request is used up even when its value names no page, so the next entry starts at the
    // home page. A top-up asked for at a table, for example, opens the shop once and not on every
    // return.
    lobby.setToLobbyOpenPage(static_cast<int>(LobbyOpenPage::None));
    // Sent only when the scene that was left was the game or the bonus table, not after the login.
    if (returnedFromTable_) DataProcess::sendString("session_status [1]");
}

void LobbyScene::onExit() {
    MusicUtility::playBackgroundMusic(kMusic.data(), false, true);
    NativeInterface::webViewRemove();
    NativeInterface::setPurchaseWebViewVisibility(false);
    PurchaseLayer::resetOldAccountName();
    // A web view may have paused the engine; the next scene must run.
    CodeUtility::removePauseActionByNode(nullptr);
    setBackKeyEnabled(false);
    // Undoes the call in onEnter before the base class takes the scene down.
    listenToConnection(nullptr);
    GameGlobal::dataModal->lobbyInfo->stopGetOnlineNumber();
    GameGlobal::dataModal->lobbyInfo->resetAllValue();
    sheet_ = {};
    PageStackScene::onExit();
}

void LobbyScene::keyBackClicked() {
    // Presses during a slide are ignored, so that one slide finishes before the next page is
    // popped.
    if (!isSlideIdle()) return;
    // With two pages the key pops the upper one; with one page only the home page is left, which
    // must stay.
    if (getPageCount() > 1) return pushToLayerByFlag(PushLayer::Pop, false, true);
    // With only the home page, the back key asks whether to leave.
    if (LobbyLayer* home = homePage_.get()) home->showBackAd();
}

// Null means that there is nothing to push. That is also the result when the request is answered
// by a post, as for ProfileShop, or when the casino gate refuses.
Ref<Layer> LobbyScene::buildPage(PushLayer code) {
    switch (code) {
    case PushLayer::ProfileShop: post(OpenProfileShop); return nullptr;
    case PushLayer::Settings: return SettingLayer::create();
    case PushLayer::Purchase: return PurchaseLayer::createWithURL({});
    // Rewards: the achievements and the events.
    case PushLayer::Achievements: return AchieveLayer::create();
    case PushLayer::Events: return EventLayer::create(ownProfile().getEventUrl().c_str());
    case PushLayer::VegasLobby: return casinoPage(seams::createVegasLobbyLayer);
    case PushLayer::BlackJack: return casinoPage(seams::createBlackJackLayer);
    case PushLayer::Tournaments: return TournamentRoomLayer::create();
    case PushLayer::RegisterConvert: return RegisterConvertLayer::create();
    case PushLayer::RegisterLicence: return RegisterLicenceLayer::create();
    case PushLayer::Verify: return VerifyLayer::create();
    case PushLayer::VerifyCode: return VerifyCodeLayer::create();
    default:
        // The pops are the page stack's own; any other code names no page of the lobby.
        return nullptr;
    }
}

Ref<Layer> LobbyScene::casinoPage(Ref<Layer> (*create)()) {
    // The page is created only after the gate has passed, so a refusal costs no loading. The
    // amount is given twice, as a number and as a text, and the two have to be changed together.
    return passCasinoGate(kCasinoMinimumCoins, "1萬", Table::Slots) ? create() : nullptr;
}

void LobbyScene::goQuickPlay(Object* payload) {
    quickPlay(payload, "quickJoin_casualP");
}

void LobbyScene::goQuickPlay_quick(Object* payload) {
    quickPlay(payload, "quickJoin_fastP");
}

void LobbyScene::quickPlay(Object* payload, std::string_view command) {
    const ProfileParam& profile = ownProfile();
    const Money minimum = profile.getPlayMinMoney();
    // Having exactly the minimum is not enough: with a minimum of 1000, a player with 1000 is
    // refused and one with 1001 goes on. The refusal box gets the formatted minimum as its text.
    if (minimum >= profile.getTMoney()) {
        post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::NotEnoughChipsToSit,
                                                       CodeUtility::getCurrencyString(minimum).c_str()));
        return;
    }
    // The cast gives null for a missing payload as well as for one of another type, so both go on
    // to the bare command. A Text of 200 sends "quickJoin_fastP 200" for the quick variant.
    if (const auto* blind = dynamic_cast<const Text*>(payload)) {
        return DataProcess::sendString(fmt::format("{} {}", command, blind->value));
    }
    // Quick play from the home page itself: nothing is to reopen when the player comes back.
    if (!payload) GameGlobal::dataModal->lobbyInfo->setToLobbyOpenPage(static_cast<int>(LobbyOpenPage::None));
    // A payload that is not a Text also ends here, but leaves the requested page as it was.
    DataProcess::sendString(command);
}

void LobbyScene::notifyToGame() {
    // Cleared before the game scene is created in the call below, so that it does not start from
    // the values of an earlier table.
    GameGlobal::dataModal->gameData->setGameBlind(0);
    GameGlobal::dataModal->gameData->setAutoBringInMoney(0);
    leaveForTable("lobbyplay", seams::createGameScene());
}

void LobbyScene::goBonus() {
    leaveForTable("lobbyplayBonus", seams::createBonusScene());
}

// The table arrives already built. If it is null, the loading overlay still goes and the player
// stays in the lobby.
void LobbyScene::leaveForTable(std::string_view event, Ref<Scene> table) {
    analytics::logEvent(event);
    ProfileParam& profile = ownProfile();
    // The first-trial event is logged for the first table only, because the mark is cleared right
    // after it.
    if (profile.getIsFirstTrial()) {
        analytics::logEvent("lobbyquickplay", {{"playable", "NO"}});
        profile.setIsFirstTrial(false);
    }
    CodeUtility::removeLoadingView();
    if (table) director().replaceScene(std::move(table));
}

void LobbyScene::notifyShowLobbyDialog(const LobbyDialogParam* param) {
    if (!param) return;
    Ref<LobbyDialogLayer> box = LobbyDialogLayer::create(param->getDialogType(), param->getDialogString().c_str());
    Layer* top = getTopPage();
    if (!box || !top) return;
    // Over the home page the box belongs to the page; over another page, to that page's container.
    Node* parent = top->getTag() == LobbyLayer::kTag ? static_cast<Node*>(top) : top->getParent();
    addAtVisibleOrigin(*parent, box, LobbyDialogLayer::kZOrder);
}

void LobbyScene::notifyShowTournamentDialog(const RacePrizeParam* prize) {
    const GameData& table = *GameGlobal::dataModal->gameData;
    // A rank of 0 or less means no result to show, and table types up to and including kVipTable
    // are left out as well.
    if (table.getGetRaceRank() <= 0 || table.getGameType() <= GameData::kVipTable) return;
    addToHomePage(TournamentDialogLayer::createWithRacePrizeParam(prize));
}

void LobbyScene::notifyShowSNGTournamentDialog(const RacePrizeParam* prize) {
    // Here the prize alone decides; neither the rank nor the table type in gameData is looked at.
    if (prize) addToHomePage(TournamentDialogLayer::createWithRacePrizeParam(prize));
}

void LobbyScene::notifyShowSNGDialog() {
    LobbyLayer* home = homePage_.get();
    // A repeated notification while the dialog is open must not stack a second one on it, so the
    // tag is looked up first.
    if (!home || home->getChildByTag(SNGDialogLayer::kTag)) return;
    addToHomePage(SNGDialogLayer::create());
}

// Accepts a null dialog, so callers can pass the result of a create call directly. The order is
// that of the message box, so whichever is added later stands on top.
void LobbyScene::addToHomePage(const Ref<Layer>& dialog) {
    LobbyLayer* home = homePage_.get();
    if (!home || !dialog) return;
    addAtVisibleOrigin(*home, dialog, LobbyDialogLayer::kZOrder);
}

void LobbyScene::notifyWebViewAction(const Text* link) {
    if (!link) return;
    // A link that does not parse is ignored, and nothing is run.
    if (const std::optional<WebViewLink> action = parseWebViewAction(link->value)) {
        runBannerMode(static_cast<BannerMode>(action->code), action->url, BannerSource::WebView);
    }
}

void LobbyScene::notifySocketResult(const char* result) {
    // Done for every result, known or not, so that no wait stays on screen; the reconnect case
    // then puts up its own overlay. A null result counts as an empty one and does nothing else.
    CodeUtility::removeLoadingView();
    const std::string_view event = result ? result : "";
    if (event == "disconnect") {
        // The reconnect is started only when the internet check succeeds. If either fails, the
        // player is sent to the login through disconnect.
        if (NativeInterface::checkInternetConnection() && NativeInterface::startReconnect()) {
            CodeUtility::addLoadingViewByString(text("網路已中斷連線，將嘗試重新連線。").c_str(), true);
        } else {
            disconnect();
        }
    } else if (event == "disconnect_logout") {
        disconnectButNoMessage();
    } else if (event == "reconnect_disconnect") {
        // In the background the step waits for the app to come back, as a lost connection does.
        if (!lostConnectionStep()) disconnect();
    }
}

void LobbyScene::disconnect() {
    // The first check comes one interval later, not at once. It repeats until lostConnectionStep
    // has shown its alert, so a stay in the background only delays it.
    schedule(kConnectionCheck, kConnectionCheckSeconds, [this](float) {
        if (lostConnectionStep()) unschedule(kConnectionCheck);
    });
}

// Returns true once the alert is up and the login has been requested, and false when the caller
// has to try again later.
bool LobbyScene::lostConnectionStep() {
    // The alert would go unseen while the app is in the background.
    if (director().isPaused()) return false;
    platform().showMessageBox(text("連線中斷，請檢查網路是否連線再重新連線。"), text("連線錯誤"), text("確認"));
    notifyBackToLogin();
    return true;
}

void LobbyScene::disconnectButNoMessage() {
    // A logout that arrives in the background is carried out once the app runs again.
    if (director().isPaused()) {
        schedule(kSilentReturn, kConnectionCheckSeconds, [this](float) {
            if (director().isPaused()) return;
            // The wait is cancelled before the method calls itself; the second call finds the app
            // running and goes on to the login.
            unschedule(kSilentReturn);
            disconnectButNoMessage();
        });
        return;
    }
    // A check left over from a lost connection would otherwise still show its alert after a logout
    // that is meant to be silent.
    unschedule(kConnectionCheck);
    notifyBackToLogin();
}

void LobbyScene::notifyBackToLogin() {
    // Needs nothing from the lobby object. If no login scene can be made, the current scene stays.
    if (Ref<Scene> login = seams::createLoginScene()) director().replaceScene(login);
}

}  // namespace morvo
