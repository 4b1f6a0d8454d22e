#pragma once

#include "core/Prelude.h"
#include "core/data/lobby/LobbyBannerParam.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {

/// Whether the host keeps the password of the account that signed in; when it is off, logging out makes it forget.
inline const Setting<bool> IsRecordPassword{"isRecordPassword", true};

/// What the back key at the home page opens: asks whether to return to the login screen, over one of the server's
/// logout adverts when it has sent any. The openings take the adverts in turn.
class LobbyBackDialogLayer : public Creatable<LobbyBackDialogLayer, ModalDialog> {
public:
    /// Asked before every other dialog.
    static constexpr int kTouchPriority = INT_MIN;
    static constexpr Opacity kDimOpacity = 200;
    /// Where the home page puts it.
    static constexpr int kZOrder = 1000;

    /// The advert that the next opening shows; it lasts for the whole run.
    static inline int logoutAdCont = 0;

    bool init();

    void onClickBackLogOut();
    void onClickRightButton();
    void onClickBackAdDone();
    /// The back key and the close button; the advert moves on.
    void closeDialog() override;

    /// Moves the advert index on, round the advert count; an index beyond the count stays.
    static void refreshAdImage();

    /// Whether the advert layout was built.
    bool isShowingAd() const { return advert_ != nullptr; }

private:
    bool checkExistAd();
    void checkNoExistAd();
    void addButtons(Point logOut, Point cancel);

    /// The advert at the index, or null when there is none there.
    static LobbyBannerParam* currentAd();

    Ref<LobbyBannerParam> advert_;
};

}  // namespace morvo
