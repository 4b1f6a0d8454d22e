#pragma once

#include <array>
#include <string>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {

class SettingProfileLayer;
class SettingGameLayer;
class SettingIntroLayer;

/// The settings page: four tabs under the title band, the account form, the game options, the guides and the
/// problem report, which the host's web view shows over the paused game.
class SettingLayer : public Layer, public LayerPushProtocol {
public:
    enum Tab { kProfileTab, kGameTab, kGuidesTab, kReportTab, kTabCount };

    /// The host's web view that the report uses.
    static constexpr int kWebViewTag = 3;
    /// What the title band covers, which the web view leaves free.
    static constexpr float kBandHeight = 31;
    static constexpr std::string_view kReportPath = "/mobile/report_new.php?game=19&";

    static Ref<SettingLayer> create();
    bool init();

    /// Shows a tab as if its item had been tapped.
    void tapMenuClick(int tab);
    /// The back button: pops the page; the tabs stay off while it slides out.
    void popLayer();
    /// Fits the web view below the title band.
    static void refreshWebViewFrame();

    void viewWillDisappear() override;

    /// The report's address: the web host's report page, the host's parameters and the session key.
    static std::string reportAddress();

    Menu* getTabMenu() const { return tabMenu_; }
    MenuItem* getTabItem(int tab) const { return tabs_[static_cast<std::size_t>(tab)]; }
    SettingProfileLayer* getProfilePage() const { return profile_; }
    SettingGameLayer* getGamePage() const { return game_; }
    SettingIntroLayer* getGuidesPage() const { return guides_; }
    bool isReportLoaded() const { return webState_ == WebState::Loaded; }

private:
    /// Whether the report page is in the web view, or must be loaded again when its tab is next shown.
    enum class WebState { Stale = 1, Loaded = 3 };

    void addTabs(bool blackAccount);
    void loadReport();

    /// The account forms' pictures: the boxes and check marks.
    SpriteSheet sheet_;
    Ref<SettingProfileLayer> profile_;
    Ref<SettingGameLayer> game_;
    Ref<SettingIntroLayer> guides_;
    Ref<Menu> tabMenu_;
    std::array<Ref<MenuButton>, kTabCount> tabs_;
    WebState webState_ = WebState::Stale;
    /// Set while a pop that this page asked for has begun.
    bool leaving_ = false;
};

/// A dialog that the settings page holds: the page itself stands at the visible origin, so the dialog stands at the
/// page's own.
template <class Dialog>
Ref<Dialog> inPage(Ref<Dialog> dialog) {
    if (dialog) dialog->setPosition({});
    return dialog;
}

}  // namespace morvo
