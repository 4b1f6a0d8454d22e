#pragma once

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/data/compete/RacePrizeParam.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/pagestack/PageStackScene.h"
#include "lobby/pages/LobbyLayer.h"

namespace morvo {

/// Set true on the device's first entry into the lobby.
inline const Setting<bool> LoginToLobby{"LoginToLobby", false};

/// The home page is on the stack: it looks for a message that it has to show on arrival.
inline constexpr Notification<> CheckLobbyDialog{"NotifyCheckLobbyDialog"};
/// The home page opens the shop of the profile card.
inline constexpr Notification<> OpenProfileShop{"NotifyOpenProfileShop"};

/// The scene between the login and the tables: a stack of sliding pages over the home page. It shows the game-wide
/// message box, turns the server's reports of an entered table into scene changes, sends quick play and reacts to
/// the host's connection events.
class LobbyScene : public Creatable<LobbyScene, PageStackScene>, public TargetNotifier {
public:
    static constexpr std::string_view kMusic = "Music/Background/Lobbymix.ogg";
    static constexpr std::string_view kSheet = "lobby/lobby.plist";
    /// How often a lost connection looks whether the app is in front again.
    static constexpr float kConnectionCheckSeconds = 0.1f;

    /// Null when it cannot be set up.
    static Ref<Scene> scene();

    /// Lobby pop-ups claim the back key on opening and give it up on closing; nothing without a lobby.
    static void addLobbyBackKeyEnableLayer(Layer& layer, bool add);

    ~LobbyScene() override;

    bool init();
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    void notifySocketResult(const char* result) override;

    /// The page that the home page is, once the lobby has entered.
    LobbyLayer* getHomePage() const { return homePage_; }
    bool isReturnedFromTable() const { return returnedFromTable_; }

protected:
    Ref<Layer> buildPage(PushLayer code) override;

private:
    void observeRequests();
    void buildHomePage();
    void noteFirstEntry();
    void listenToConnection(TargetNotifier* target);
    void checkNeedToDoSomething();

    /// Quick play at normal or at quick tables; a text payload is the blind that the poster chose.
    void goQuickPlay(Object* payload);
    void goQuickPlay_quick(Object* payload);
    void quickPlay(Object* payload, std::string_view command);
    void notifyToGame();
    void goBonus();
    void leaveForTable(std::string_view event, Ref<Scene> table);
    void notifyShowLobbyDialog(const LobbyDialogParam* param);
    void notifyWebViewAction(const Text* link);
    void notifyShowTournamentDialog(const RacePrizeParam* prize);
    void notifyShowSNGTournamentDialog(const RacePrizeParam* prize);
    void notifyShowSNGDialog();
    /// A result or sit-and-go dialog goes on the home page, wherever the stack stands.
    void addToHomePage(const Ref<Layer>& dialog);
    Ref<Layer> casinoPage(Ref<Layer> (*create)());

    void disconnect();
    bool lostConnectionStep();
    void disconnectButNoMessage();
    static void notifyBackToLogin();

    Weak<LobbyLayer> homePage_;
    bool returnedFromTable_ = false;
    SpriteSheet sheet_;
};

}  // namespace morvo
