#pragma once

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

class GameLayer;
class PlayerProfileLayer;
class PreShowDownLayer;
class UILayer;

/// The shop opens for the own player with an item filter.
inline constexpr Notification<Text> ShowShopByFilter{"NotifyShowShopByFilter"};
/// The offer of the hand-strength analysis opens.
inline constexpr Notification<> ShowCardAnalyseMessage{"NotifyShowCardAnalyseMessage"};

/// The scene of the poker table, ring and sit-and-go alike. It loads the table's sheets, builds the controller, the
/// control bar and the showdown overlay, opens the dialogs that the table asks for, lends the back key to its newest
/// dialog, and turns a lost connection into a return to the login.
class GameScene : public Creatable<GameScene, LayerPushScene>, public TargetNotifier {
public:
    static constexpr std::string_view kGrayProgram = "kBWShaderGrayProgram";
    /// How often a lost connection looks whether the app is in front again.
    static constexpr float kConnectionCheckSeconds = 0.1f;

    /// Null when it cannot be set up.
    static Ref<Scene> scene();

    /// The table's dialogs claim the back key on opening and give it up on closing; nothing without a table.
    static void addLobbyBackKeyEnableLayer(Layer& layer, bool add);

    ~GameScene() override;

    bool init();
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    void notifySocketResult(const char* result) override;
    void disconnect();
    void disconnectButNoMessage();
    /// The own profile and the emoticon and item lists are fetched again, as after a purchase.
    static void sendRefreshStatus();

    GameLayer* getGameLayer() const { return gameLayer_; }
    UILayer* getUILayer() const { return uiLayer_; }
    PreShowDownLayer* getPreShowDownLayer() const { return preShowDownLayer_; }

private:
    void observeRequests();
    void listenToConnection(TargetNotifier* target);
    void loadSheets();
    void buildLayers();
    /// Adds a pop-up at the visible origin.
    void addPopUp(const Ref<Node>& popUp, int zOrder);
    /// Leaves for the login once the app is in front again, checking every little while until then.
    void returnToLogin(std::string_view timer, bool tellPlayer);

    Weak<GameLayer> gameLayer_;
    Weak<UILayer> uiLayer_;
    Weak<PreShowDownLayer> preShowDownLayer_;
    Weak<PlayerProfileLayer> profileLayer_;
    std::vector<SpriteSheet> sheets_;
};

}  // namespace morvo
