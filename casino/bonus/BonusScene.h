#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

class BonusLayer;

/// The back key at the bonus table with no page open.
inline constexpr Notification<> BonusSceneBackKey{"NotifyBonusSceneBackKey"};

/// The scene of the bonus table. It loads the table's sheets, builds the controller and the profile card, opens the
/// message box and the shop when asked, lends the back key to its newest page, and turns a lost connection into a
/// return to the login.
class BonusScene : public Creatable<BonusScene, LayerPushScene>, public TargetNotifier {
public:
    /// How often a lost connection looks whether the app is in front again.
    static constexpr float kConnectionCheckSeconds = 0.1f;

    /// Null when it cannot be set up.
    static Ref<Scene> scene();
    /// The pages of the bonus table claim the back key on opening and give it up on closing; nothing without a table.
    static void addLobbyBackKeyEnableLayer(Layer& layer, bool add);
    static void returnToLobby();

    ~BonusScene() override;

    bool init();
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;

    void notifySocketResult(const char* result) override;
    void disconnect();

    BonusLayer* getBonusLayer() const { return bonusLayer_; }

private:
    void observeRequests();
    void listenToConnection(TargetNotifier* target);
    void addPopUp(const Ref<Node>& popUp, int zOrder);
    /// Leaves for the login once the app is in front again, checking every little while until then.
    void returnToLogin(std::string_view timer, bool tellPlayer);

    Weak<BonusLayer> bonusLayer_;
    std::vector<SpriteSheet> sheets_;
    /// A point exchange went through; its overlay stays until the session status brings the new coins.
    bool exchangeRefreshPending_ = false;
};

}  // namespace morvo
