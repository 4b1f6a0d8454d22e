#pragma once

#include <array>

#include "core/widgets/ModalDialog.h"

namespace morvo {

/// The friend invitation: one tab shows the player's own code, its counts and the reward, and shares the server's
/// invitation text through the host; the other, while the server offers it, takes a friend's code.
class LobbyInviteDialogLayer : public Creatable<LobbyInviteDialogLayer, ModalDialog> {
public:
    static constexpr int kZOrder = 100;
    static constexpr int kTabCount = 2;
    static constexpr int kInviteTab = 0, kEnterCodeTab = 1;

    ~LobbyInviteDialogLayer() override;

    bool init();

    void menuTapClick(int tab);
    void menuLineShare();
    void menuFBShare();
    void menuSendInviteCode();
    /// The server's verdict on the friend's code.
    void notifyInviteEnterDone(const Number* accepted);
    /// Closes the page menus with the dialog.
    void closeDialog() override;

    MenuItem* getTab(int tab) const { return tabs_[static_cast<std::size_t>(tab)]; }
    Node* getPage(int tab) const { return pages_[static_cast<std::size_t>(tab)]; }
    Menu* getPageMenu(int tab) const { return pageMenus_[static_cast<std::size_t>(tab)]; }
    EditBox* getCodeBox() const { return codeBox_; }

private:
    void addTabs();
    void buildInvitePage(Node& page, Menu& menu);
    void buildEnterCodePage(Node& page, Menu& menu);

    std::array<MenuItem*, kTabCount> tabs_{};
    std::array<Node*, kTabCount> pages_{};
    std::array<Menu*, kTabCount> pageMenus_{};
    EditBox* codeBox_ = nullptr;
};

}  // namespace morvo
