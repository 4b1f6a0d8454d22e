#pragma once

#include "core/Prelude.h"

namespace morvo {

/// Posted when the buy-in dialog has closed: the sit buttons take taps again.
inline constexpr Notification<> OpenSitLock{"NotifyOpenSitLock"};

/// One bobbing sit button, on the chair of its display position.
class SitBtnLayer : public Creatable<SitBtnLayer, Layer> {
public:
    bool init();

    int getDisplay() const { return display_; }
    void setSitBtnPos(int display);
    /// Bobs and shows, or stops and hides.
    void sitBtnAni(bool show);
    void sitBtnDown() const;

    MenuButton* getItem() const { return item_; }

private:
    int display_ = 0;
    Ref<Menu> menu_;
    Ref<MenuButton> item_;
};

/// The nine sit buttons of a ring table, shown on the free chairs while the own player watches, and the sit-down
/// check that opens the buy-in dialog.
class SitsLayer : public Creatable<SitsLayer, Layer> {
public:
    static constexpr int kSeats = 9;

    /// The live instance, or null.
    static SitsLayer* sitsLayer();

    bool init();
    ~SitsLayer() override;

    SitBtnLayer* getOneSeat(int display) const;
    void sitsAllVisible(bool visible);
    /// The own player is seated: the buttons go.
    void sitProcess();
    /// After each seat list: buttons on the free chairs while the own player is not seated.
    void checkStand(bool seated);
    /// The sit-down check for a tapped button.
    void receiveSitDown(int display);
    void openSitLock();

    bool getSitLock() const { return sitLock_; }

private:
    std::vector<Ref<SitBtnLayer>> buttons_;
    bool sitLock_ = false;
};

}  // namespace morvo
