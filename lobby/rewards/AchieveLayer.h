#pragma once

#include <array>
#include <cstdint>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {

class AchieveDetailLayer;
class BadgeNode;

/// The achievements page: four tabs, one per achievement type, each a list of the player's achievements with their
/// rewards and progress, and the claim of a completed one's reward. A tab's list is fetched when it is first opened.
class AchieveLayer : public Layer, public LayerPushProtocol {
public:
    static constexpr std::size_t kTabs = 4;

    static Ref<AchieveLayer> create();
    bool init();
    ~AchieveLayer() override;

    void tapMenuClick(MenuItem& sender);
    void popLayer();

    void viewDidAppear() override;
    void keyBackClicked() override { popLayer(); }

    void notifyRefreshStatus();
    void notifyPatchAchieveDone(const Text* refusal);
    void notifyRequestAchieveNumber();
    void notifyUpdateAchieveNumber(const Array* counts);

    /// The page of a tab, or null before the tab is first opened.
    AchieveDetailLayer* getTabPage(std::size_t tab) const { return tabPages_[tab]; }
    MenuItem* getTabButton(std::size_t tab) const { return tabButtons_[tab]; }
    BadgeNode* getBadge(std::size_t tab) const { return badges_[tab]; }
    Menu* getTabMenu() const { return tabMenu_; }

private:
    void buildTab(std::size_t tab);

    std::array<Ref<AchieveDetailLayer>, kTabs> tabPages_;
    std::array<Ref<MenuItem>, kTabs> tabButtons_;
    std::array<Ref<BadgeNode>, kTabs> badges_;
    Ref<Menu> tabMenu_;
};

}  // namespace morvo
