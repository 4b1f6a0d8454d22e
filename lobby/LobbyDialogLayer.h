#pragma once

#include "core/Prelude.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/widgets/ModalDialog.h"
#include "lobby/LobbyDialogKind.h"

namespace morvo {

// What the box's buttons ask of the scene that shows it; the tables and the lobby listen.
inline constexpr Notification<> GoQuickPlay_quick{"GoQuickPlay_quick"};
inline constexpr Notification<> BackToLogin{"NotifyBackToLogin"};
inline constexpr Notification<> GameBackToLobby{"NotifyGameBackToLobby"};
inline constexpr Notification<> GameChangeRoom{"NotifyGameChangeRoom"};
inline constexpr Notification<> GameStandUp{"NotifyGameStandUp"};
inline constexpr Notification<> SNGLeaveProcess{"NotifySNGLeaveProcess"};
inline constexpr Notification<> BlackJackPopLayer{"NotifyBlackJackPopLayer"};
inline constexpr Notification<> BJChangeToBigTable{"NotifyBJChangeToBigTable"};
inline constexpr Notification<> BJChangeToSmallTable{"NotifyBJChangeToSmallTable"};
/// The table clears its dialogs: an open box closes.
inline constexpr Notification<> CloseGameDialog{"NotifyCloseGameDialog"};

/// The message box's backdrop on a dialog's panel of the base size: the framed body, the light behind the text, the
/// crest at `patternAt` and the host at the left.
void addMessageBoxBackdrop(Node& panel, Point patternAt);

/// The game-wide message box. Its type fixes the title, how the given text joins the fixed texts, the buttons and
/// what they do; the scene that runs adds it when "NotifyShowLobbyDialog" is posted.
class LobbyDialogLayer : public Creatable<LobbyDialogLayer, ModalDialog> {
public:
    /// Where the scenes put it, over their pages.
    static constexpr int kZOrder = 100;

    /// The text may be null or empty.
    bool init(LobbyDialogType type, const char* text);

    LobbyDialogType getDialogType() const { return type_; }

    void menuButtonLeftClick();
    void menuButtonRightClick();
    /// The close button and the back key.
    void closeDialog() override;

    void onExit() override;

private:
    void buildFrame();
    void buildTitle();
    void buildMessage(std::string_view text);
    void buildButtons();
    void buildJoined(std::string_view text);
    void buildMaintenance(std::string_view text);
    void buildPointsOffer();
    void buildCouponOffer();
    void addMessage(const Ref<Node>& message, Point at, Point anchorPoint);

    void run(DialogAction action);
    void finish();
    void coverWebView();
    void uncoverWebView();

    LobbyDialogType type_ = LobbyDialogType::Blank;
    DialogKind kind_;
    bool couponShown_ = false;
    bool coveredWebView_ = false;
};

}  // namespace morvo
